/*
 * Paints the intro's title picture and the window icon with Qt. The title picture converts a
 * starfield canvas to a Qt image, then draws a yellow wire globe and the outlined title word over
 * it. The icon paints an apple, a stem and a leaf on a 64-unit grid scaled to the requested size.
 */
#include "intro_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "qt_bridge.h"
#include "starfield.h"

namespace orch::assets {

namespace {

constexpr double kPi = std::numbers::pi;

// A globe of meridians and parallels, tipped towards the viewer.
void WireGlobe(QPainter& p, QPointF centre, double radius) {
  const double tilt = 0.35;  // how far the poles lean: 0 side view
  QPen pen(QColor(255, 220, 40));
  pen.setWidthF(1.3);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  for (int lat = -60; lat <= 60; lat += 30) {  // parallels: flattened ellipses
    double a = lat * kPi / 180;
    // A parallel at latitude a sits sin(a) of the radius above the centre, foreshortened by
    // cos(tilt); its ellipse is radius * cos(a) wide and sin(tilt) of that tall, so at 30 degrees
    // rx is about 67.5 and the half-height about 23.
    double y = centre.y() - radius * std::sin(a) * std::cos(tilt);
    double rx = radius * std::cos(a);
    p.drawEllipse(QPointF(centre.x(), y), rx, rx * std::sin(tilt));
  }
  for (int lon = 0; lon < 180; lon += 30) {  // meridians: ellipses turned about the axis
    // Meridians run from 0 to 150 degrees; at 90 the width is 0 and the ellipse shrinks to the
    // vertical axis.
    double rx = radius * std::abs(std::cos(lon * kPi / 180));
    p.drawEllipse(centre, rx, radius);
  }
}

}  // namespace

QImage MakeTitlePicture() {
  QImage image = ToQImage(MakeStarfield(320, 240));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  WireGlobe(p, QPointF(160, 146), 78);

  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(44);
  QPainterPath title;
  title.addText(0, 0, font, "ORCHARDIA");
  QRectF box = title.boundingRect();
  // This only ever shrinks: a title wider than 296 pixels is scaled to fit with 12 pixels on
  // either side, and a narrower one keeps its size.
  double scale = std::min(1.0, 296 / box.width());
  QTransform place;
  // Moves the scaled path's centre to (160, 70).
  place.translate(160 - box.center().x() * scale, 70 - box.center().y() * scale);
  place.scale(scale, scale);
  title = place.map(title);
  QPen dark(QColor(0, 30, 10));
  dark.setWidthF(6);
  dark.setJoinStyle(Qt::RoundJoin);
  p.strokePath(title, dark);  // keeps the letters clear of the globe's lines
  // The fill covers the inner half of the dark stroke and leaves a dark rim outside the letters;
  // the thinner green stroke then outlines them.
  p.fillPath(title, QColor(10, 70, 30));
  QPen green(QColor(70, 255, 100));
  green.setWidthF(2.2);
  green.setJoinStyle(Qt::RoundJoin);
  p.strokePath(title, green);
  return image;
}

QImage MakeIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);  // drawn on a 64-pixel grid
  QPen outline(QColor(40, 10, 10));
  outline.setWidthF(2.5);
  // The apple: two overlapping lobes.
  QPainterPath apple;
  apple.addEllipse(QPointF(24, 38), 18, 20);
  apple.addEllipse(QPointF(40, 38), 18, 20);
  apple.setFillRule(Qt::WindingFill);
  // Simplifying the union of the two lobes removes their overlapping edges, so the outline follows
  // only the outer shape.
  apple = apple.simplified();
  QRadialGradient shine(QPointF(24, 30), 34);
  shine.setColorAt(0, QColor(255, 110, 100));
  shine.setColorAt(0.5, QColor(220, 30, 40));
  shine.setColorAt(1, QColor(140, 10, 20));
  p.setPen(outline);
  p.setBrush(shine);
  p.drawPath(apple);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 220, 200));
  // A translucent highlight on the upper left of the apple.
  p.drawEllipse(QPointF(20, 30), 4, 6);
  // Stem and leaf.
  QPen stem(QColor(100, 60, 20));
  stem.setWidthF(4);
  stem.setCapStyle(Qt::RoundCap);
  p.setPen(stem);
  p.drawLine(QPointF(32, 20), QPointF(35, 6));
  QPainterPath leaf;
  leaf.moveTo(36, 12);
  leaf.cubicTo(42, 2, 54, 2, 58, 8);
  leaf.cubicTo(52, 16, 42, 17, 36, 12);
  p.setPen(QPen(QColor(20, 70, 20), 2));
  p.setBrush(QColor(70, 180, 60));
  p.drawPath(leaf);
  return image;
}

}  // namespace orch::assets
