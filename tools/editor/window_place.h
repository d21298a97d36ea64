#pragma once
// Where the editor's window opens: where the author left it last time, or,
// the first time, at its own size where the screen has room for it and
// smaller where it has not, always within the screen's available area.
#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

namespace orch::editor {

// The size the editor asks for where there is room.
inline constexpr QSize kEditorWantedSize{1500, 900};

// Room kept for the window manager's frame round the window, whose size is
// known only once the window is shown.
inline constexpr QSize kEditorFrameRoom{16, 48};

// The first place on a screen whose available area is given: the inside
// size of the window, and where its frame's top left corner goes so that
// window and frame lie in the middle of the area.
struct EditorPlace {
  QSize inside;
  QPoint frameTopLeft;
};
EditorPlace FirstEditorPlace(const QRect& available);

// Puts the window where it was kept in the settings, kept within the
// screen's available area; false (leaving the window as it is) when none was
// kept or the kept one cannot be read.
bool RestoreEditorPlace(const QSettings& settings, QWidget& window);

// Keeps the window's size and place in the settings.
void KeepEditorPlace(QSettings& settings, const QWidget& window);

}  // namespace orch::editor
