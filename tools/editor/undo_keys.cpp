/*
 * Installs an event filter, parented to the box so it goes when the box does. The filter ignores
 * ShortcutOverride events for undo, redo and Ctrl+Y, so the box does not claim the key and the
 * window's shortcut receives it.
 */
#include "editor/undo_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QWidget>

namespace orch::editor {
namespace {

class UndoKeysThrough : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Y with no other modifier is let through whatever the platform's Redo sequence is.
    const bool ctrlY = key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier;
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) || ctrlY) {
      event->ignore();  // not the box's: the window's shortcut takes it
      // Returning true keeps the override event from the box itself.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void LetUndoKeysThrough(QWidget* box) { box->installEventFilter(new UndoKeysThrough(box)); }

}  // namespace orch::editor
