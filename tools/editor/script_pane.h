#pragma once
// The scripts of the level: a list of them, the command lines of the chosen
// one in a text pane that the compiler checks as the author types (each
// problem with its line and column), and the command words to insert. A
// script holding a character the game's 8-bit text cannot carry stays out of
// the level until it is mended, and no other script opens meanwhile.
#include <QWidget>

#include "editor/level_document.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orch::editor {

class ScriptPane : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptPane(LevelDocument* doc, QWidget* parent = nullptr);

  // Shows script n, making it (as an undoable step) when the level has none.
  void openScript(int number);
  int currentScript() const { return current_; }

  QPlainTextEdit* editor() const { return editor_; }
  QListWidget* problems() const { return problems_; }
  QListWidget* commands() const { return commands_; }

 signals:
  void scriptShown(int number);

 private:
  void reloadList();
  void showCurrent();
  void textEdited();
  void showProblems();
  void insertCommand(const QString& word);
  bool mayLeave();
  QStringList editorLines() const;

  LevelDocument* doc_;
  int current_ = 0;
  bool loading_ = false;
  QComboBox* list_;
  QPushButton* add_;
  QPushButton* remove_;
  QPlainTextEdit* editor_;
  QListWidget* problems_;
  QLabel* verdict_;
  QListWidget* commands_;
};

}  // namespace orch::editor
