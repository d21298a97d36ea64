#pragma once
// A shown editor on the program's own folder whose message boxes are noted
// instead of shown, for the widget tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <QToolBar>
#include <memory>

#include "editor/editor_window.h"

namespace orch::test {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    editor::EditorSetup setup;
    setup.programDir = ORCH_PROGRAM_DIR;
    window = std::make_unique<editor::EditorWindow>(setup);
    window->showError = [this](const QString& text) { errors << text; };
    window->showNote = [this](const QString& text) { notes << text; };
    window->show();
  }

  // Chooses a tool of the tool bar by its name.
  void UseTool(const QString& name) {
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
      for (QAction* action : bar->actions()) {
        if (action->text() == name) {
          action->trigger();
          return;
        }
      }
    }
    FAIL() << "no tool " << name.toStdString();
  }

  const editor::LevelData& level() { return window->document()->level(); }

  std::unique_ptr<editor::EditorWindow> window;
  QStringList errors;
  QStringList notes;
};

}  // namespace orch::test
