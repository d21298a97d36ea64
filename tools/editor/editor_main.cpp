// orchardia-editor: draws, tests and proves levels. It lives beside the game
// and finds the game's pictures, fonts and music as the game does.
//
//   orchardia-editor [<level source or level file>]
//   orchardia-editor --help | --version
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>

#include <cstdio>

#include "editor/editor_command_line.h"
#include "editor/editor_window.h"
#include "editor/window_place.h"
#include "frontend/program_folders.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  const orch::editor::EditorCommandLine commandLine = orch::editor::ReadEditorCommandLine(arguments);
  if (commandLine.action != orch::editor::EditorCommandLine::Action::Edit) {
    std::fputs(commandLine.out.c_str(), stdout);
    std::fputs(commandLine.err.c_str(), stderr);
    return commandLine.exitCode;
  }

  // Qt sees the program's name only: the arguments are the editor's.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("Orchardia level editor");
  const QString binDir = QCoreApplication::applicationDirPath();
  orch::editor::EditorSetup setup;
  setup.programDir = QString::fromStdString(orch::FindProgramDir(binDir.toStdString()));
  setup.gamePath = binDir + "/orchardia";
  setup.recorderPath = binDir + "/orch-record-solution";
  orch::editor::EditorWindow window(setup);
  // The window opens where the author left it, or, the first time, within
  // the screen's free area; it is kept when the editor ends.
  QSettings places(QSettings::NativeFormat, QSettings::UserScope, "Orchardia", "Editor");
  if (!orch::editor::RestoreEditorPlace(places, window)) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const orch::editor::EditorPlace place = orch::editor::FirstEditorPlace(screen->availableGeometry());
      window.resize(place.inside);
      window.move(place.frameTopLeft);
    }
  }
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { orch::editor::KeepEditorPlace(places, window); });
  if (!commandLine.file.isEmpty()) window.openPath(commandLine.file);
  window.show();
  return QApplication::exec();
}
