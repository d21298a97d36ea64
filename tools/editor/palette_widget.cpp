/*
 * Lists one entry per palette code with its label and a 32-pixel icon from the tile pictures,
 * keeping the code in the item's user data; choosing an entry emits codeChosen, refresh redraws
 * the icons, and showCode marks a code's entry without emitting.
 */
#include "editor/palette_widget.h"

#include <QPixmap>
#include <QSignalBlocker>

#include "editor/tile_names.h"

namespace orch::editor {

PaletteWidget::PaletteWidget(TilePictures* pictures, QWidget* parent) : QListWidget(parent), pictures_(pictures) {
  setIconSize(QSize(32, 32));
  setUniformItemSizes(true);
  setMinimumWidth(230);
  for (int16_t code : PaletteCodes()) {
    auto* item = new QListWidgetItem(QString::fromStdString(CodeLabel(code)), this);
    // The code is kept under Qt::UserRole, so refresh, showCode and the signal read it back and do
    // not depend on row order.
    item->setData(Qt::UserRole, code);
    item->setToolTip(item->text());
  }
  refresh();
  connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) emit codeChosen(static_cast<int16_t>(item->data(Qt::UserRole).toInt()));
  });
}

void PaletteWidget::refresh() {
  for (int i = 0; i < count(); ++i) {
    const int code = item(i)->data(Qt::UserRole).toInt();
    item(i)->setIcon(QIcon(QPixmap::fromImage(pictures_->picture(code).scaled(32, 32))));
  }
}

void PaletteWidget::showCode(int16_t code) {
  // With signals blocked, setCurrentRow does not fire currentItemChanged, so codeChosen stays
  // silent.
  const QSignalBlocker block(this);
  for (int i = 0; i < count(); ++i) {
    if (item(i)->data(Qt::UserRole).toInt() == code) {
      setCurrentRow(i);
      return;
    }
  }
  // A code with no entry leaves the list with nothing selected.
  clearSelection();
}

}  // namespace orch::editor
