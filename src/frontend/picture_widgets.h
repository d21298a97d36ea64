#pragma once
// The small widgets the launcher is made of: a label that can be clicked, a
// menu picture that reports the pointer, and a panel that shows a picture on
// a back colour.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "frontend/plain_label.h"

namespace orch {

class ClickLabel : public PlainLabel {
  Q_OBJECT
 public:
  using PlainLabel::PlainLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// One entry of the menu bar: its picture stretched to the control.
class MenuPicture : public PlainLabel {
  Q_OBJECT
 public:
  MenuPicture(int index, QWidget* parent);
  int index() const { return index_; }
 signals:
  void pointerOver(int index);
  void clicked(int index);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
};

// A borderless picture box: the back colour, and the picture at its top left
// at its own size.
class PicturePanel : public QWidget {
 public:
  PicturePanel(QWidget* parent, const QColor& back, const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_;
  QPixmap picture_;
};

}  // namespace orch
