#pragma once
// The level being edited: its data, the file it belongs to, and the undo
// stack that every edit goes through. Views read the level and listen for
// the signals; they change it only through the edit methods.
#include <QObject>
#include <QUndoStack>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/paint_tools.h"

namespace orch::editor {

// The seven text fields of a level.
enum class TextField { Note, Text1, Text2, Tileset, Music, Note2, Font };

std::string& FieldOf(LevelData& level, TextField field);
const std::string& FieldOf(const LevelData& level, TextField field);

using ScriptLines = std::optional<std::vector<std::string>>;  // nullopt: no such script

class LevelDocument : public QObject {
  Q_OBJECT

 public:
  explicit LevelDocument(QObject* parent = nullptr);

  const LevelData& level() const { return level_; }
  QUndoStack* undoStack() { return &stack_; }
  // The level source this document saves to; empty for a level never saved
  // (or opened from a level file, which is saved as a source beside it).
  const std::string& path() const { return path_; }
  // Changed since the last save: an edit on the undo stack, or text held
  // back from the level (see unstorable()).
  bool modified() const { return !stack_.isClean() || !unstorable_.empty(); }

  // A script whose text holds a character the game's 8-bit text cannot
  // carry stays out of the level as it was; the script pane names it here
  // ("script 7, line 2, column 8: ...") until it is mended, and while it
  // does nothing is saved. Empty when there is none.
  const std::string& unstorable() const { return unstorable_; }
  void setUnstorable(const std::string& problem);

  // The scripts the level had when it was opened or last saved at path and
  // has no more: a save there removes their script files, so a play-test
  // never runs a script the author took out. Empty for any other path.
  std::vector<int> scriptsRemovedSinceSave(const std::string& path) const;

  // A fresh start: the level, where it came from, an empty undo stack.
  void reset(const LevelData& level, const std::string& path);
  // The level is now what path holds.
  void markSaved(const std::string& path);

  // Edits: each pushes one undoable command. Cell edits with the same stroke
  // (above 0) merge into one, so a pencil stroke is undone at once. False
  // when nothing would change.
  bool editCells(const std::vector<CellChange>& changes, const QString& text, int stroke = 0);
  bool setField(TextField field, const std::string& value);
  bool setScript(int number, const ScriptLines& lines);

  // For the commands only: write without an undo entry.
  void writeCells(const std::vector<CellChange>& changes, bool forward);
  void writeField(TextField field, const std::string& value);
  void writeScript(int number, const ScriptLines& lines);

 signals:
  void cellsChanged();
  void fieldsChanged();
  void scriptsChanged(int number);  // -1: all of them
  void modifiedChanged(bool modified);
  void pathChanged();
  void levelReplaced();

 private:
  LevelData level_;
  std::string path_;
  std::string unstorable_;
  std::set<int> savedScripts_;  // the scripts as last opened or saved at path_
  QUndoStack stack_;
};

}  // namespace orch::editor
