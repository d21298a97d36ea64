#include "editor/tile_pictures.h"

#include <QColor>
#include <QPainter>

namespace orch::editor {

QColor RoleColour(int code) {
  if (code == 0 || (code >= 3 && code <= 7) || code == 57) return QColor(96, 150, 70);
  if (code == 1) return QColor(120, 90, 60);
  if (code == 2) return QColor(40, 90, 170);
  if (code >= 8 && code <= 12) return QColor(250, 230, 80);
  if (code >= 13 && code <= 47) return QColor(220, 60, 60);
  if (code >= 48 && code <= 56) return QColor(170, 110, 40);
  if (code == 58) return QColor(250, 200, 40);
  if (code >= 59 && code <= 77) return QColor(130, 130, 140);
  if (code >= 78 && code <= 80) return QColor(200, 60, 200);
  return QColor(40, 110, 50);
}

bool TilePictures::load(const QString& programDir, const QString& tileset) {
  sheet_ = QImage(programDir + "/gfx/" + tileset + ".bmp").convertToFormat(QImage::Format_RGB32);
  return !sheet_.isNull();
}

QImage TilePictures::picture(int code) const {
  if (code >= 0 && !sheet_.isNull() && (code + 1) * 16 <= sheet_.width() && sheet_.height() >= 16) {
    return sheet_.copy(code * 16, 0, 16, 16);
  }
  QImage flat(16, 16, QImage::Format_RGB32);
  flat.fill(RoleColour(code));
  return flat;
}

}  // namespace orch::editor
