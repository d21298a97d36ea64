#pragma once
// The palette: every tile code with its picture and role name. Choosing an
// entry makes it the value the tools paint on the tiles layer.
#include <QListWidget>

#include "editor/tile_pictures.h"

namespace orch::editor {

class PaletteWidget : public QListWidget {
  Q_OBJECT

 public:
  PaletteWidget(TilePictures* pictures, QWidget* parent = nullptr);
  // Draws the pictures again (the tileset changed).
  void refresh();
  // Marks the entry of a code as chosen, without telling anyone.
  void showCode(int16_t code);

 signals:
  void codeChosen(int16_t code);

 private:
  TilePictures* pictures_;
};

}  // namespace orch::editor
