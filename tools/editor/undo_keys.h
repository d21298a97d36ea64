#pragma once
// The text boxes of the editor keep no undo of their own: every edit in them
// is a step of the level. This lets the undo and redo keys pass through such
// a box to the window's Undo and Redo instead of the box claiming them.
class QWidget;

namespace orch::editor {

void LetUndoKeysThrough(QWidget* box);

}  // namespace orch::editor
