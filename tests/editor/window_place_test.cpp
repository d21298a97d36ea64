// Where the editor's window opens: within the screen's free area the first
// time, and where the author left it after that.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

#include "editor/window_place.h"
#include "frontend/qt_app.h"

namespace orch::editor {
namespace {

// Each case gives a screen's free area and the inner size and frame corner FirstEditorPlace must
// choose. The figures fit a frame room of 16 x 48 with the window centred. For full HD that is
// (1920 - 1500 - 16) / 2 = 202 and (1040 - 900 - 48) / 2 = 46. Where the area is too small for
// 1500 x 900, the inside shrinks to the area less that room.
TEST(EditorWindowPlace, TheFirstPlaceFitsTheFreeAreaWithRoomForTheFrame) {
  struct Case {
    const char* screen;
    QRect available;
    QSize inside;
    QPoint frameTopLeft;
  };
  for (const Case& c : std::vector<Case>{
           {"full HD less a panel below", QRect(0, 0, 1920, 1040), QSize(1500, 900), QPoint(202, 46)},
           {"a 1366 x 768 laptop with a bar on top", QRect(0, 27, 1366, 741), QSize(1350, 693), QPoint(0, 27)},
           {"just room for the frame", QRect(0, 0, 1516, 948), QSize(1500, 900), QPoint(0, 0)},
           {"a second screen to the right", QRect(1920, 0, 1280, 1024), QSize(1264, 900), QPoint(1920, 38)},
           {"a small screen", QRect(0, 0, 800, 600), QSize(784, 552), QPoint(0, 0)},
       }) {
    SCOPED_TRACE(c.screen);
    const EditorPlace place = FirstEditorPlace(c.available);
    EXPECT_EQ(place.inside, c.inside);
    EXPECT_EQ(place.frameTopLeft, c.frameTopLeft);
    // The whole framed window, the inner size plus kEditorFrameRoom, must lie inside the free
    // area, also on the second screen that starts at x 1920.
    EXPECT_TRUE(c.available.contains(QRect(place.frameTopLeft, place.inside + kEditorFrameRoom)));
  }
}

// Restoring with nothing kept, and restoring from a spoiled value, both report false and leave the
// widget's size as it was.
TEST(EditorWindowPlace, TheLastSizeAndPlaceAreKeptAndNothingKeptChangesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // An INI file in a temporary directory, removed with the QTemporaryDir, so the test reads and
  // writes no settings but its own.
  QSettings settings(dir.filePath("Editor.conf"), QSettings::IniFormat);

  QWidget fresh;
  fresh.resize(500, 400);
  EXPECT_FALSE(RestoreEditorPlace(settings, fresh));
  EXPECT_EQ(fresh.size(), QSize(500, 400));

  QWidget left;
  left.setGeometry(QRect(40, 30, 620, 410));
  left.show();
  KeepEditorPlace(settings, left);
  // Written out to the file, so that the second QSettings object on the same path finds the kept
  // place there.
  settings.sync();

  QSettings reread(dir.filePath("Editor.conf"), QSettings::IniFormat);
  QWidget next;
  next.resize(500, 400);
  ASSERT_TRUE(RestoreEditorPlace(reread, next));
  EXPECT_EQ(next.geometry(), QRect(40, 30, 620, 410));

  // The place is read from this key, so bytes that are no saved geometry must make
  // RestoreEditorPlace refuse.
  reread.setValue("window/geometry", QByteArray("not a place"));
  QWidget spoiled;
  spoiled.resize(500, 400);
  EXPECT_FALSE(RestoreEditorPlace(reread, spoiled));
  EXPECT_EQ(spoiled.size(), QSize(500, 400));
}

}  // namespace
}  // namespace orch::editor
