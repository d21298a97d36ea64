#pragma once
// The pictures of a tileset as the editor draws them: code n is the 16 x 16
// square at x = 16 n of the tileset bitmap. A code the tileset has no
// picture for (or a tileset that cannot be read) is drawn as a flat square
// in the colour of its role.
#include <QImage>
#include <QString>

namespace orch::editor {

class TilePictures {
 public:
  // Reads <program folder>/gfx/<tileset>.bmp; false when it cannot.
  bool load(const QString& programDir, const QString& tileset);
  QImage picture(int code) const;
  bool loaded() const { return !sheet_.isNull(); }

 private:
  QImage sheet_;
};

QColor RoleColour(int code);

}  // namespace orch::editor
