/*
 * Paints the launcher's two backdrops and its menu words with Qt. Each backdrop is a vertical sky
 * gradient, scattered stars, a radial glow and two layers of hill and tree row. The layers are
 * painted back to front so nearer ones cover farther ones. Tree placement and star positions come
 * from Noise keyed on position and a salt. A menu picture is a gradient button with a bevel and a
 * centred word with a drop shadow.
 */
#include "launcher_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"

namespace orch::assets {

namespace {

// A row of round-crowned fruit trees along a horizon line.
void TreeRow(QPainter& p, int width, double baseY, double size, QColor crown, QColor trunk, int salt) {
  p.setPen(Qt::NoPen);
  // Trees are 1.6 sizes apart, starting one size left of the picture and running past its right
  // edge, so partial trees fill both borders.
  for (double x = -size; x < width + size; x += size * 1.6) {
    // Each tree's shift and scale come from Noise keyed on its x and the row's salt.
    double jitter = (Noise(static_cast<int>(x), salt, 31) - 0.5) * size * 0.5;
    double s = size * (0.85 + 0.3 * Noise(static_cast<int>(x), salt, 32));
    double cx = x + jitter;
    p.setBrush(trunk);
    // The trunk is 0.6 of the tree's size tall, reaching up into the crown; the crown is one large
    // ellipse with two smaller side lobes.
    p.drawRect(QRectF(cx - s * 0.08, baseY - s * 0.6, s * 0.16, s * 0.6));
    p.setBrush(crown);
    p.drawEllipse(QPointF(cx, baseY - s * 0.85), s * 0.55, s * 0.45);
    p.drawEllipse(QPointF(cx - s * 0.3, baseY - s * 0.7), s * 0.35, s * 0.3);
    p.drawEllipse(QPointF(cx + s * 0.3, baseY - s * 0.72), s * 0.35, s * 0.3);
  }
}

void Hill(QPainter& p, int width, int height, double top, double wave, QColor colour, int salt) {
  QPainterPath path;
  // The outline starts at the bottom left, follows the ridge every 4 pixels and returns along the
  // bottom, so the fill covers everything below the ridge; the ridge stays within 1.5 * wave of
  // top.
  path.moveTo(0, height);
  for (int x = 0; x <= width; x += 4) {
    double y = top + wave * std::sin(x / 70.0 + salt) + wave * 0.5 * std::sin(x / 23.0 + salt * 2);
    path.lineTo(x, y);
  }
  path.lineTo(width, height);
  path.closeSubpath();
  p.fillPath(path, colour);
}

void Stars(QPainter& p, int width, int height, int count, int alpha) {
  for (int i = 0; i < count; ++i) {
    // Star i's position and brightness come from Noise keyed on i, with a different pair of salts
    // for each; stars land only within the top `height` rows.
    double x = Noise(i, 7, 41) * width, y = Noise(i, 8, 42) * height;
    int a = static_cast<int>(alpha * (0.4 + 0.6 * Noise(i, 9, 43)));
    p.setPen(QColor(220, 230, 255, a));
    p.drawPoint(QPointF(x, y));
  }
}

}  // namespace

QImage MakePanelBackdrop() {
  const int w = 480, h = 256;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(8, 14, 34));
  sky.setColorAt(0.7, QColor(18, 34, 52));
  sky.setColorAt(1, QColor(16, 36, 34));
  p.fillRect(image.rect(), sky);
  // Stars appear only in the top 170 of the 256 rows, above the hills.
  Stars(p, w, 170, 120, 150);
  QRadialGradient moon(QPointF(400, 52), 60);
  moon.setColorAt(0, QColor(200, 210, 230, 90));
  moon.setColorAt(1, QColor(200, 210, 230, 0));
  // The glow fills the whole picture, but its gradient is fully transparent beyond 60 pixels from
  // the moon.
  p.fillRect(image.rect(), moon);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 180, 200));
  p.drawEllipse(QPointF(400, 52), 14, 14);
  // The farther hill and trees are drawn first, then the nearer, darker and larger ones over them.
  Hill(p, w, h, 185, 8, QColor(18, 40, 36), 1);
  TreeRow(p, w, 200, 34, QColor(14, 36, 28), QColor(20, 26, 22), 1);
  Hill(p, w, h, 214, 5, QColor(12, 28, 24), 2);
  TreeRow(p, w, 236, 46, QColor(10, 26, 20), QColor(14, 18, 16), 2);
  return image;
}

QImage MakeWindowBackdrop() {
  const int w = 500, h = 300;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(40, 30, 80));
  sky.setColorAt(0.45, QColor(150, 70, 90));
  sky.setColorAt(0.7, QColor(240, 150, 70));
  sky.setColorAt(1, QColor(250, 200, 110));
  p.fillRect(image.rect(), sky);
  Stars(p, w, 80, 50, 120);
  QRadialGradient sun(QPointF(250, 226), 90);
  sun.setColorAt(0, QColor(255, 230, 150, 220));
  sun.setColorAt(1, QColor(255, 200, 120, 0));
  p.fillRect(image.rect(), sun);
  Hill(p, w, h, 222, 10, QColor(70, 40, 70), 3);
  TreeRow(p, w, 246, 40, QColor(50, 30, 60), QColor(40, 24, 40), 3);
  Hill(p, w, h, 262, 6, QColor(34, 22, 44), 4);
  TreeRow(p, w, 292, 56, QColor(26, 16, 34), QColor(20, 12, 26), 4);
  return image;
}

QImage MakeMenuPicture(const QString& word, bool highlighted) {
  const int w = 83, h = 25;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient ground(0, 0, 0, h);
  if (highlighted) {
    ground.setColorAt(0, QColor(255, 178, 60));
    ground.setColorAt(1, QColor(220, 100, 10));
  } else {
    ground.setColorAt(0, QColor(60, 110, 220));
    ground.setColorAt(1, QColor(20, 50, 150));
  }
  p.fillRect(image.rect(), ground);
  p.setPen(highlighted ? QColor(255, 220, 150) : QColor(130, 170, 250));
  // Light edges on the top and left and dark ones on the bottom and right give a raised bevel.
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(highlighted ? QColor(150, 60, 0) : QColor(10, 26, 90));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(highlighted ? QColor(120, 50, 0) : QColor(8, 20, 70));
  p.drawText(QRect(1, 1, w, h), Qt::AlignCenter, word);  // drop shadow
  p.setPen(Qt::white);
  // The white word is drawn last, one pixel up and left of its shadow.
  p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, word);
  return image;
}

}  // namespace orch::assets
