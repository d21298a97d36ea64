/*
 * Three undo-command kinds, for cells, text fields and scripts. Each holds the document pointer
 * and the values for both directions, and undo and redo only call the document's matching write
 * method, so LevelDocument applies every change itself. QUndoStack offers mergeWith only to the
 * command on top with the same id() and never when that id is -1. For that reason a CellsCommand
 * with stroke 0 or less never merges.
 */
#include "editor/edit_commands.h"

#include <algorithm>

namespace orch::editor {

CellsCommand::CellsCommand(LevelDocument* doc, std::vector<CellChange> changes, const QString& text, int stroke)
    : QUndoCommand(text), doc_(doc), changes_(std::move(changes)), stroke_(stroke) {}

// One change list serves both directions; the flag tells writeCells which side of each change to
// write.
void CellsCommand::undo() { doc_->writeCells(changes_, false); }
void CellsCommand::redo() { doc_->writeCells(changes_, true); }

bool CellsCommand::mergeWith(const QUndoCommand* other) {
  // The static_cast holds because each id here belongs to one class: 1 cells, 2 fields, 3 scripts.
  const auto* more = static_cast<const CellsCommand*>(other);
  // All stroked cell commands share id 1, so the stroke number is what keeps two separate strokes
  // as two undo steps.
  if (more->stroke_ != stroke_) return false;
  // A cell painted twice in one stroke keeps its first "before".
  for (const CellChange& c : more->changes_) {
    // Linear search per incoming change. If a stroke paints A, then B, then A again, the third
    // change updates A's `after` and keeps A's first `before`.
    auto same = std::find_if(changes_.begin(), changes_.end(), [&c](const CellChange& mine) {
      return mine.layer == c.layer && mine.cell == c.cell;
    });
    if (same != changes_.end()) {
      same->after = c.after;
    } else {
      changes_.push_back(c);
    }
  }
  return true;
}

FieldCommand::FieldCommand(LevelDocument* doc, TextField field, std::string before, std::string after)
    : QUndoCommand(QStringLiteral("Change a level text")),
      doc_(doc),
      field_(field),
      before_(std::move(before)),
      after_(std::move(after)) {}

void FieldCommand::undo() { doc_->writeField(field_, before_); }
void FieldCommand::redo() { doc_->writeField(field_, after_); }

bool FieldCommand::mergeWith(const QUndoCommand* other) {
  const auto* more = static_cast<const FieldCommand*>(other);
  if (more->field_ != field_) return false;
  // The first command's `before_` stays, so one undo restores the text as it was before the whole
  // run of typing.
  after_ = more->after_;
  return true;
}

ScriptCommand::ScriptCommand(LevelDocument* doc, int number, ScriptLines before, ScriptLines after)
    : QUndoCommand(QStringLiteral("Edit script %1").arg(number)),
      doc_(doc),
      number_(number),
      before_(std::move(before)),
      after_(std::move(after)) {}

void ScriptCommand::undo() { doc_->writeScript(number_, before_); }
void ScriptCommand::redo() { doc_->writeScript(number_, after_); }

bool ScriptCommand::mergeWith(const QUndoCommand* other) {
  const auto* more = static_cast<const ScriptCommand*>(other);
  // Typing merges; adding or removing a whole script stays its own step.
  if (more->number_ != number_ || !before_ || !after_ || !more->after_) return false;
  after_ = more->after_;
  return true;
}

}  // namespace orch::editor
