/*
 * Gives the launcher its clickable labels, its menu pictures that report their index, and its
 * panels that draw a back colour with a picture on top.
 */
#include "frontend/picture_widgets.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orch {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Clicks on release, and only when the left button is let go inside the label, so dragging out
  // of it cancels.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

MenuPicture::MenuPicture(int index, QWidget* parent) : PlainLabel(QString(), parent), index_(index) {
  setScaledContents(true);
  setMouseTracking(true);
}

void MenuPicture::enterEvent(QEnterEvent* event) {
  PlainLabel::enterEvent(event);
  // Mouse tracking is on, so pointerOver fires on entry and on every move, even with no button
  // held.
  emit pointerOver(index_);
}

void MenuPicture::mouseMoveEvent(QMouseEvent* event) {
  PlainLabel::mouseMoveEvent(event);
  emit pointerOver(index_);
}

void MenuPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(index_);
}

PicturePanel::PicturePanel(QWidget* parent, const QColor& back, const QPixmap& picture)
    : QWidget(parent), back_(back), picture_(picture) {}

void PicturePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The back colour fills the whole panel, then the picture is drawn at its own size from the
  // top-left.
  painter.fillRect(rect(), back_);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

}  // namespace orch
