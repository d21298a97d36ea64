/*
 * Builds the fonts, palettes and pictures that the launcher and the intro draw with. Font sizes
 * are given in points and converted to pixels at 96 per inch. Pictures are found through
 * ProgramPath, and a path that cannot be resolved yields a null picture rather than a failure.
 * When a shipped menu bitmap is absent, the menu entry is drawn as a coloured tile with its word.
 */
#include "frontend/launcher_look.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

#include "game/failure.h"
#include "game/paths.h"

namespace orch {
namespace {

// Points become pixels at 96 per 72, rounded: 9 points gives 12 pixels, and 7.5 gives 10.
int Pixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont Font(const QString& family, double points, int weight, bool italic) {
  QFont font(family);
  font.setPixelSize(Pixels(points));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  return font;
}

// A GameFailure from ProgramPath becomes an empty path, which both picture loaders turn into a
// null picture.
QString PicturePath(const char* piece) {
  try {
    return QString::fromStdString(ProgramPath(piece));
  } catch (const GameFailure&) {
    return {};
  }
}

}  // namespace

QFont ArialFont(double points, bool bold, bool italic) {
  return Font("Liberation Sans", points, bold ? QFont::Bold : QFont::Normal, italic);
}

QFont ArialNarrowFont(double points, bool bold) {
  return Font("Liberation Sans Narrow", points, bold ? QFont::Bold : QFont::Normal, false);
}

QFont ArialBlackFont(double points) { return Font("DejaVu Sans", points, QFont::Bold, false); }

QFont NimrodFont(double points, bool bold) {
  return Font("FreeSerif", points, bold ? QFont::Bold : QFont::Normal, false);
}

// The old dialog font was a little narrower than its stand-in; one pixel less
// keeps every label clear of the box beside it.
QFont DialogFont() { return ArialFont(7.5, false); }

// Sets both WindowText and Text, so labels and edit fields take the same colour.
void SetTextColour(QWidget* widget, const QColor& text) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  widget->setPalette(p);
}

void SetBoxColours(QWidget* widget, const QColor& text, const QColor& base) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, base);
  widget->setPalette(p);
}

QPixmap ProgramPicture(const char* piece) {
  QString path = PicturePath(piece);
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QImage ProgramImage(const char* piece) {
  QString path = PicturePath(piece);
  return path.isEmpty() ? QImage() : QImage(path);
}

// i indexes three six-entry tables, so it must lie in 0..5.
QPixmap MenuLook(int i, bool highlighted) {
  static const char* kOff[] = {"\\gfx\\menu_off_0.bmp", "\\gfx\\menu_off_1.bmp", "\\gfx\\menu_off_2.bmp",
                               "\\gfx\\menu_off_3.bmp", "\\gfx\\menu_off_4.bmp", "\\gfx\\menu_off_5.bmp"};
  static const char* kOn[] = {"\\gfx\\menu_on_0.bmp", "\\gfx\\menu_on_1.bmp", "\\gfx\\menu_on_2.bmp",
                              "\\gfx\\menu_on_3.bmp", "\\gfx\\menu_on_4.bmp", "\\gfx\\menu_on_5.bmp"};
  static const char* kWords[] = {"New", "Open", "Save", "Options", "About", "Quit"};
  QPixmap picture = ProgramPicture(highlighted ? kOn[i] : kOff[i]);
  if (!picture.isNull()) return picture;
  // The drawn tile matches the menu slot at 83 x 25: orange when highlighted, dark blue otherwise.
  QPixmap drawn(83, 25);
  drawn.fill(highlighted ? QColor(255, 140, 0) : QColor(0, 0, 192));
  QPainter painter(&drawn);
  painter.setPen(Qt::white);
  painter.setFont(ArialFont(10, true));
  painter.drawText(drawn.rect(), Qt::AlignCenter, kWords[i]);
  return drawn;
}

}  // namespace orch
