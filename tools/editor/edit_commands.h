#pragma once
// The undoable edits of a level: one command kind per kind of edit. Cell
// edits of one pencil stroke merge; typing into a text field or a script
// merges while it stays in the same field or script.
#include <QUndoCommand>
#include <string>
#include <vector>

#include "editor/level_document.h"

namespace orch::editor {

class CellsCommand : public QUndoCommand {
 public:
  CellsCommand(LevelDocument* doc, std::vector<CellChange> changes, const QString& text, int stroke);
  void undo() override;
  void redo() override;
  int id() const override { return stroke_ > 0 ? 1 : -1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  LevelDocument* doc_;
  std::vector<CellChange> changes_;
  int stroke_;
};

class FieldCommand : public QUndoCommand {
 public:
  FieldCommand(LevelDocument* doc, TextField field, std::string before, std::string after);
  void undo() override;
  void redo() override;
  int id() const override { return 2; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  LevelDocument* doc_;
  TextField field_;
  std::string before_;
  std::string after_;
};

class ScriptCommand : public QUndoCommand {
 public:
  ScriptCommand(LevelDocument* doc, int number, ScriptLines before, ScriptLines after);
  void undo() override;
  void redo() override;
  int id() const override { return 3; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  LevelDocument* doc_;
  int number_;
  ScriptLines before_;
  ScriptLines after_;
};

}  // namespace orch::editor
