/*
 * Cuts 16 x 16 tile pictures out of the tileset bitmap, converted to RGB32 when loaded. A code
 * beyond the sheet gets a flat square whose colour comes from the levels library's RGB value for
 * the code.
 */
#include "editor/tile_pictures.h"

#include <QColor>
#include <QPainter>

#include "levels/role_colour.h"

namespace orch::editor {

QColor RoleColour(int code) { return QColor(static_cast<QRgb>(orch::levels::RoleColourRgb(code))); }

bool TilePictures::load(const QString& programDir, const QString& tileset) {
  sheet_ = QImage(programDir + "/gfx/" + tileset + ".bmp").convertToFormat(QImage::Format_RGB32);
  return !sheet_.isNull();
}

QImage TilePictures::picture(int code) const {
  // Code n needs the sheet to reach x = 16 (n + 1). A 160-pixel-wide sheet has pictures for codes
  // 0 to 9, and code 10 is drawn flat.
  if (code >= 0 && !sheet_.isNull() && (code + 1) * 16 <= sheet_.width() && sheet_.height() >= 16) {
    return sheet_.copy(code * 16, 0, 16, 16);
  }
  QImage flat(16, 16, QImage::Format_RGB32);
  flat.fill(RoleColour(code));
  return flat;
}

}  // namespace orch::editor
