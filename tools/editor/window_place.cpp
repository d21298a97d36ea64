/*
 * Picks the editor window's first geometry from the screen's available area, and keeps or restores
 * it through QSettings under one key.
 */
#include "editor/window_place.h"

#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace orch::editor {
namespace {

constexpr const char* kPlaceKey = "window/geometry";

}  // namespace

EditorPlace FirstEditorPlace(const QRect& available) {
  // On 1920 x 1080, inside is 1500 x 900 and outer 1516 x 948, at offset (202, 66). On 1280 x 800,
  // room is 1264 x 752, which becomes the inside size, and the offset is (0, 0).
  const QSize room = available.size() - kEditorFrameRoom;
  // Never below 1 x 1, even on an area smaller than the frame room.
  const QSize inside(std::max(1, std::min(kEditorWantedSize.width(), room.width())),
                     std::max(1, std::min(kEditorWantedSize.height(), room.height())));
  const QSize outer = inside + kEditorFrameRoom;
  const QPoint offset(std::max(0, (available.width() - outer.width()) / 2),
                      std::max(0, (available.height() - outer.height()) / 2));
  return EditorPlace{inside, available.topLeft() + offset};
}

bool RestoreEditorPlace(const QSettings& settings, QWidget& window) {
  const QByteArray kept = settings.value(kPlaceKey).toByteArray();
  // An empty value means nothing was kept; unreadable data shows as restoreGeometry returning
  // false.
  return !kept.isEmpty() && window.restoreGeometry(kept);
}

void KeepEditorPlace(QSettings& settings, const QWidget& window) {
  settings.setValue(kPlaceKey, window.saveGeometry());
}

}  // namespace orch::editor
