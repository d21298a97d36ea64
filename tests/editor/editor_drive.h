#pragma once
// Driving the editor's widgets in tests: typing, dragging, pointing.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <vector>

namespace orch::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void MoveTo(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Presses at from, moves through the points with the button held, releases
// at the last.
inline void Drag(QWidget* widget, QPoint from, const std::vector<QPoint>& through) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  QPoint last = from;
  for (QPoint p : through) {
    SendMouse(widget, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    last = p;
  }
  SendMouse(widget, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
}

// Types the text key by key; "\n" presses Return.
inline void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    const int key = c == QChar(u'\n') ? int(Qt::Key_Return) : c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    const QString typed = c == '\n' ? QStringLiteral("\r") : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &release);
  }
}

// Activates (as a double click does) the entry whose text starts with the
// given words; false when there is none.
inline bool Activate(QListWidget* list, const QString& start) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text().startsWith(start)) {
      emit list->itemActivated(list->item(i));
      return true;
    }
  }
  return false;
}

}  // namespace orch::test
