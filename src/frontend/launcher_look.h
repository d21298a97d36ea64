#pragma once
// The launcher's and the intro's fonts, colours and pictures.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

namespace orch {

// The fonts of the old desktop and what stands in for them here. Sizes are
// in points at 96 dots per inch, turned into pixels so the layout never
// depends on the screen.
QFont ArialFont(double points, bool bold, bool italic = false);        // Liberation Sans
QFont ArialNarrowFont(double points, bool bold);                       // Liberation Sans Narrow
QFont ArialBlackFont(double points);                                   // a heavy bold sans
QFont NimrodFont(double points, bool bold);                            // a plain serif
QFont DialogFont();                                                    // the default for labels

// Text colour (and, for boxes, the colour under the text) of a control.
void SetTextColour(QWidget* widget, const QColor& text);
void SetBoxColours(QWidget* widget, const QColor& text, const QColor& base);

// A picture below the program directory ("\gfx\backdrop1.jpg"); a null
// picture when it is missing or unreadable, without a word.
QPixmap ProgramPicture(const char* piece);
QImage ProgramImage(const char* piece);

// Menu entry i (0 New ... 5 Quit), normal or highlighted: the shipped
// picture, or the same look drawn here while the picture is missing.
QPixmap MenuLook(int i, bool highlighted);

}  // namespace orch
