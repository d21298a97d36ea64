/*
 * Holds the edited level, its save path and an undo stack. The public edit methods compare against
 * the current level and push a command only when something would change; the commands write back
 * through writeCells, writeField and writeScript, and each of these emits its matching signal.
 * modified() combines the stack's clean flag with any held-back unstorable text. The script
 * numbers kept at the last open or save let a save remove the files of scripts the author deleted.
 */
#include "editor/level_document.h"

#include "editor/edit_commands.h"

namespace orch::editor {

// Font breaks out of the switch to the final return, so every enumerator has a field.
std::string& FieldOf(LevelData& level, TextField field) {
  switch (field) {
    case TextField::Note: return level.note;
    case TextField::Text1: return level.text1;
    case TextField::Text2: return level.text2;
    case TextField::Tileset: return level.tileset;
    case TextField::Music: return level.music;
    case TextField::Note2: return level.note2;
    case TextField::Font: break;
  }
  return level.font;
}

const std::string& FieldOf(const LevelData& level, TextField field) {
  return FieldOf(const_cast<LevelData&>(level), field);
}

LevelDocument::LevelDocument(QObject* parent) : QObject(parent) {
  // The stack's clean-state changes become modifiedChanged, carrying modified(), which also counts
  // the unstorable text.
  connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool) { emit modifiedChanged(modified()); });
}

namespace {

std::set<int> ScriptNumbers(const LevelData& level) {
  std::set<int> numbers;
  for (const auto& entry : level.scripts) numbers.insert(entry.first);
  return numbers;
}

}  // namespace

void LevelDocument::reset(const LevelData& level, const std::string& path) {
  level_ = level;
  path_ = path;
  // A never-saved level remembers no scripts, so its first save removes nothing.
  savedScripts_ = path.empty() ? std::set<int>{} : ScriptNumbers(level);
  unstorable_.clear();
  stack_.clear();
  stack_.setClean();
  emit levelReplaced();
  emit cellsChanged();
  emit fieldsChanged();
  emit scriptsChanged(-1);
  emit pathChanged();
  // Emitted directly because clearing an already clean stack sends no cleanChanged.
  emit modifiedChanged(false);
}

void LevelDocument::markSaved(const std::string& path) {
  path_ = path;
  savedScripts_ = ScriptNumbers(level_);
  stack_.setClean();
  emit pathChanged();
}

std::vector<int> LevelDocument::scriptsRemovedSinceSave(const std::string& path) const {
  std::vector<int> removed;
  if (path_.empty() || path != path_) return removed;
  for (int number : savedScripts_) {
    if (!level_.scripts.count(number)) removed.push_back(number);
  }
  return removed;
}

void LevelDocument::setUnstorable(const std::string& problem) {
  if (problem == unstorable_) return;
  const bool was = modified();
  unstorable_ = problem;
  // Only a flip of modified() is signalled: with edits already on the stack, setting a problem
  // changes nothing visible.
  if (modified() != was) emit modifiedChanged(modified());
}

bool LevelDocument::editCells(const std::vector<CellChange>& changes, const QString& text, int stroke) {
  if (changes.empty()) return false;
  // QUndoStack::push runs the command's redo at once, so the cells change here.
  stack_.push(new CellsCommand(this, changes, text, stroke));
  return true;
}

bool LevelDocument::setField(TextField field, const std::string& value) {
  const std::string& now = FieldOf(level_, field);
  if (now == value) return false;
  stack_.push(new FieldCommand(this, field, now, value));
  return true;
}

bool LevelDocument::setScript(int number, const ScriptLines& lines) {
  auto it = level_.scripts.find(number);
  ScriptLines now = it == level_.scripts.end() ? ScriptLines{} : ScriptLines{it->second};
  if (now == lines) return false;
  stack_.push(new ScriptCommand(this, number, now, lines));
  return true;
}

void LevelDocument::writeCells(const std::vector<CellChange>& changes, bool forward) {
  if (forward) {
    for (const CellChange& c : changes) LayerOf(level_, c.layer)[c.cell.column][c.cell.row] = c.after;
  } else {
    // Undo walks backwards so a cell changed twice ends at its first value: changes 0→5 then 5→7
    // undo to 5, then to 0.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
      LayerOf(level_, it->layer)[it->cell.column][it->cell.row] = it->before;
    }
  }
  emit cellsChanged();
}

void LevelDocument::writeField(TextField field, const std::string& value) {
  FieldOf(level_, field) = value;
  emit fieldsChanged();
}

void LevelDocument::writeScript(int number, const ScriptLines& lines) {
  if (lines) {
    level_.scripts[number] = *lines;
  } else {
    level_.scripts.erase(number);
  }
  emit scriptsChanged(number);
}

}  // namespace orch::editor
