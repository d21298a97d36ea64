// The editor's widgets on Qt's offscreen platform, driven as an author
// drives them: painting with the mouse, linking a key and its doors,
// typing a script with an error, the level's texts, the prompt on close.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/editor_window.h"
#include "editor/level_io.h"
#include "editor/palette_widget.h"
#include "editor/properties_pane.h"
#include "editor/script_pane.h"
#include "editor_drive.h"
#include "editor_fixture.h"
#include "frontend/qt_app.h"
#include "levels/file_io.h"
#include "levels/level_source.h"

namespace orch::editor {
namespace {

namespace fs = std::filesystem;
using test::Click;
using test::ClickEntry;

using EditorWidgets = test::EditorFixture;

TEST_F(EditorWidgets, PaintingACellWithThePaletteAndUndoingIt) {
  MapView* map = window->map();
  // ClickEntry selects the palette entry whose text starts with "2 water"; the following click
  // paints value 2.
  ASSERT_TRUE(ClickEntry(window->palette(), "2 water"));
  Click(map, map->centreOf({5, 6}));
  EXPECT_EQ(level().tiles[5][6], 2);
  EXPECT_TRUE(window->isWindowModified());
  // A drag paints a stroke, undone in one step.
  test::Drag(map, map->centreOf({10, 3}), {map->centreOf({11, 3}), map->centreOf({12, 3})});
  EXPECT_EQ(level().tiles[12][3], 2);
  // A single undo clears (10, 3) as well, which shows the three cells of the drag went in as one
  // step.
  window->document()->undoStack()->undo();
  EXPECT_EQ(level().tiles[10][3], 0);
  // A pointer that jumps cells between two events still paints the cells
  // between, in the same stroke.
  test::Drag(map, map->centreOf({10, 8}), {map->centreOf({16, 8})});
  for (int x = 10; x <= 16; ++x) EXPECT_EQ(level().tiles[x][8], 2) << x;
  window->document()->undoStack()->undo();
  // That undo removed the jumped stroke only; the earlier drag is still undone and the single
  // click at (5, 6) remains.
  EXPECT_EQ(level().tiles[13][8], 0);
  EXPECT_EQ(level().tiles[12][3], 0);
  EXPECT_EQ(level().tiles[5][6], 2);
  window->document()->undoStack()->undo();
  EXPECT_EQ(level().tiles[5][6], 0);
  // With the stack back at its starting step, the window is expected to show the level unmodified
  // again.
  EXPECT_FALSE(window->isWindowModified());
  // The status bar names the tile under the pointer with its role.
  test::MoveTo(map, map->centreOf({1, 1}));
  // The message is "column c, row r: " followed by the palette-style text of the value there; the
  // fresh level has 5 at (1, 1).
  EXPECT_EQ(window->statusBar()->currentMessage(), "column 1, row 1: 5 player start (flowers)");
}

TEST_F(EditorWidgets, RectangleFillAndPickThroughTheMouse) {
  MapView* map = window->map();
  ASSERT_TRUE(ClickEntry(window->palette(), "1 wall"));
  UseTool("Rectangle");
  // Dragging corner (4, 4) to (8, 6) fills the rectangle between them; column 9 on row 5 is
  // checked to stay 0.
  test::Drag(map, map->centreOf({4, 4}), {map->centreOf({8, 6})});
  for (int x = 4; x <= 8; ++x) EXPECT_EQ(level().tiles[x][5], 1);
  EXPECT_EQ(level().tiles[9][5], 0);
  UseTool("Fill");
  ASSERT_TRUE(ClickEntry(window->palette(), "2 water"));
  Click(map, map->centreOf({4, 4}));
  EXPECT_EQ(level().tiles[8][6], 2);
  // The fill starts on a cell of the rectangle, and the test expects it to reach (8, 6) but leave
  // the border cell (0, 0) at 1.
  EXPECT_EQ(level().tiles[0][0], 1) << "the fill ran into the border wall";
  UseTool("Pick");
  Click(map, map->centreOf({1, 1}));
  // Pick copies the value under the click into the map's current value and selects the matching
  // palette entry.
  EXPECT_EQ(map->value(), 5);
  EXPECT_EQ(window->palette()->currentItem()->text(), "5 player start (flowers)");
}

TEST_F(EditorWidgets, TheKeyboardMovesACellCursorAndPaints) {
  MapView* map = window->map();
  auto press = [map](Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(map, &event);
    }
  };
  // The cursor starts at (0, 0), so three Rights and two Downs put it at (3, 2).
  press(Qt::Key_Left);  // the cursor stays in the map
  press(Qt::Key_Right, 3);
  press(Qt::Key_Down, 2);
  EXPECT_EQ(map->cursor(), (MapCell{3, 2}));
  press(Qt::Key_Space);
  // Space paints the cursor's cell with the current value, 1 in a fresh editor.
  EXPECT_EQ(level().tiles[3][2], 1);
  UseTool("Rectangle");
  press(Qt::Key_Right, 2);
  // Space with Rectangle sets the first corner at (5, 2); Return at (8, 4) then paints 4 columns
  // by 3 rows, 12 cells.
  press(Qt::Key_Space);
  EXPECT_EQ(level().tiles[5][2], 0) << "the first corner paints nothing yet";
  press(Qt::Key_Right, 3);
  press(Qt::Key_Down, 2);
  press(Qt::Key_Return);
  for (int x = 5; x <= 8; ++x) {
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(level().tiles[x][y], 1) << x << "," << y;
  }
  EXPECT_EQ(level().tiles[4][2], 0);
  EXPECT_EQ(level().tiles[9][4], 0);
  // One step for the pencil cell and one for the whole rectangle.
  EXPECT_EQ(window->document()->undoStack()->count(), 2);
}

TEST_F(EditorWidgets, LinkingAKeyWithTwoDoors) {
  LevelData start = level();
  start.tiles[3][3] = 58;
  start.tiles[8][3] = 48;
  start.tiles[9][3] = 48;
  // The test places 58 at (3, 3) and 48 at (8, 3) and (9, 3), the cells it then clicks as the key
  // and its doors.
  window->document()->reset(start, "");
  MapView* map = window->map();
  UseTool("Link key and doors");
  Click(map, map->centreOf({8, 3}));
  EXPECT_EQ(level().links[8][3], 0) << "a door before its key links nothing";
  Click(map, map->centreOf({3, 3}));
  Click(map, map->centreOf({8, 3}));
  // Key and first door both get link number 1.
  EXPECT_EQ(level().links[3][3], 1);
  EXPECT_EQ(level().links[8][3], 1);
  Click(map, map->centreOf({9, 3}));
  EXPECT_EQ(level().links[9][3], 1);
  // Clicking a linked door again unlinks it; each click is one undo step.
  Click(map, map->centreOf({8, 3}));
  EXPECT_EQ(level().links[8][3], 0);
  window->document()->undoStack()->undo();
  EXPECT_EQ(level().links[8][3], 1);
  // Two more undos take back the (9, 3) link and then the first link, which set the key's link and
  // the door's in the same step.
  window->document()->undoStack()->undo();
  window->document()->undoStack()->undo();
  EXPECT_EQ(level().links[3][3], 0);
  EXPECT_EQ(level().links[8][3], 0);
}

TEST_F(EditorWidgets, AScriptWithAnErrorIsReportedAsItIsTypedAndCannotBeSaved) {
  LevelData start = level();
  start.triggers[4][4] = 7;
  window->document()->reset(start, "");
  MapView* map = window->map();
  UseTool("Pick");
  // Pick on the trigger cell holding 7 opens script 7 in the script pane.
  Click(map, map->centreOf({4, 4}));
  ScriptPane* pane = window->scripts();
  EXPECT_EQ(pane->currentScript(), 7);
  test::Type(pane->editor(), "SET_V 3\nJUMP! 4\nSET_S HELLO\n");
  // Lines are stored as typed, the faulty one included; the error does not block the edit.
  EXPECT_EQ(level().scripts.at(7), (std::vector<std::string>{"SET_V 3", "JUMP! 4", "SET_S HELLO"}));
  const QStringList problems = test::Entries(pane->problems());
  ASSERT_EQ(problems.size(), 2) << problems.join(" | ").toStdString();
  EXPECT_TRUE(problems[0].startsWith("line 2, column 1: unknown command word \"JUMP!\"")) << problems[0].toStdString();
  EXPECT_TRUE(problems[1].startsWith("warning: line 3, column 7: SET_S stores a number as text"))
      << problems[1].toStdString();

  // Activating a problem puts the cursor on it.
  emit pane->problems()->itemActivated(pane->problems()->item(1));
  EXPECT_EQ(pane->editor()->textCursor().blockNumber(), 2);
  EXPECT_EQ(pane->editor()->textCursor().positionInBlock(), 6);

  QTemporaryDir dir;
  const QString path = dir.filePath("trigger.level");
  window->askSavePath = [&] { return path; };
  EXPECT_FALSE(window->save());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("script 7, line 2, column 1: unknown command word")) << errors[0].toStdString();
  // The refused save leaves the folder empty: no level and no script file written.
  EXPECT_TRUE(fs::is_empty(dir.path().toStdString()));

  // Mended, the script saves with the level.
  QTextCursor cursor(pane->editor()->document()->findBlockByNumber(1));
  cursor.select(QTextCursor::BlockUnderCursor);
  cursor.removeSelectedText();
  EXPECT_TRUE(test::Entries(pane->problems()).filter("line 2").size() == 1);  // the warning, now on line 2
  EXPECT_TRUE(window->save());
  // A save writes each script as scripts/<number>.ORS beside the level file.
  EXPECT_TRUE(fs::exists(dir.filePath("scripts/7.ORS").toStdString()));
  EXPECT_FALSE(window->isWindowModified());
}

// A script taken out of the level leaves no script file behind at the next
// save, so a play-test cannot run it; a save elsewhere touches nothing of
// the old folder, and an undone removal writes the file again.
TEST_F(EditorWidgets, ARemovedScriptsFileGoesAtTheNextSave) {
  LevelData start = level();
  start.scripts[7] = {"SET_V 3"};
  start.scripts[8] = {"SET_V 4"};
  QTemporaryDir dir, elsewhere;
  const std::string path = dir.filePath("two.level").toStdString();
  // SaveLevel writes the level and both scripts, so 7.ORS and 8.ORS exist before the editor opens
  // it.
  SaveLevel(start, path);
  window->openPath(QString::fromStdString(path));
  const fs::path seven = dir.filePath("scripts/7.ORS").toStdString();
  const fs::path eight = dir.filePath("scripts/8.ORS").toStdString();
  ASSERT_TRUE(fs::exists(seven));

  window->scripts()->openScript(7);
  QPushButton* remove = nullptr;
  for (QPushButton* button : window->scripts()->findChildren<QPushButton*>()) {
    if (button->text() == "Remove") remove = button;
  }
  ASSERT_NE(remove, nullptr);
  // The Remove button is found by its text and clicked with script 7 open.
  remove->click();
  ASSERT_FALSE(level().scripts.count(7));

  // Another level of the other folder runs a script 7 of its own there.
  const fs::path theirSeven = elsewhere.filePath("scripts/7.ORS").toStdString();
  fs::create_directories(theirSeven.parent_path());
  { std::ofstream(theirSeven, std::ios::binary) << "1\r\nSET_V 9\r\n"; }
  window->askSavePath = [&] { return elsewhere.filePath("copy.level"); };
  // Saving as into another folder must leave both the old folder's 7.ORS and the other folder's
  // own 7.ORS as they were.
  EXPECT_TRUE(window->saveAs());
  EXPECT_TRUE(fs::exists(seven)) << "a save elsewhere removed a file of the old folder";
  ASSERT_TRUE(fs::exists(theirSeven)) << "a save elsewhere removed another level's script there";
  // The other level's script keeps its exact bytes.
  EXPECT_EQ(levels::ReadWholeFile(theirSeven), "1\r\nSET_V 9\r\n");

  window->openPath(QString::fromStdString(path));
  window->scripts()->openScript(7);
  remove->click();
  EXPECT_TRUE(window->save());
  // A save in the original folder removes 7.ORS, now that the level lacks script 7, and keeps
  // 8.ORS.
  EXPECT_FALSE(fs::exists(seven));
  EXPECT_TRUE(fs::exists(eight));
  window->document()->undoStack()->undo();
  EXPECT_TRUE(window->save());
  // Undoing the removal brings script 7 back, and the next save writes its file again.
  EXPECT_TRUE(fs::exists(seven));
  EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

TEST_F(EditorWidgets, TheCommandListInsertsAWordAtTheStartOfTheLine) {
  ScriptPane* pane = window->scripts();
  pane->openScript(3);
  test::Type(pane->editor(), "12");
  ASSERT_TRUE(test::Activate(pane->commands(), "SET_V"));
  // The test expects the word, with a trailing blank, on a line of its own before the typed 12.
  EXPECT_EQ(level().scripts.at(3), (std::vector<std::string>{"SET_V ", "12"}));
}

// The script pane and the property lines keep no undo of their own: the
// level's undo and redo keys work while they have the focus.
TEST_F(EditorWidgets, UndoAndRedoKeysReachTheLevelWhileATextBoxHasTheFocus) {
  window->scripts()->openScript(3);
  window->activateWindow();
  // The window must be active so the key sequences reach the focused box and its shortcuts.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Box {
    const char* name;
    QWidget* widget;
    std::function<std::string()> text;
  } boxes[] = {
      {"script", window->scripts()->editor(),
       [this] { return level().scripts.at(3).empty() ? std::string() : level().scripts.at(3).front(); }},
      {"text1", window->properties()->field(TextField::Text1), [this] { return level().text1; }},
  };
  const struct {
    QKeySequence keys;
    bool undo;
  } presses[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z), true},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false},
                 {QKeySequence(Qt::CTRL | Qt::Key_Z), true},
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), false}};
  for (const Box& box : boxes) {
    box.widget->setFocus();
    QUndoStack* stack = window->document()->undoStack();
    const std::string before = box.text();
    const int stepBefore = stack->index();
    test::Type(box.widget, "9");
    const std::string typed = box.text();
    // Typing one character must change the level, so the undo checks below are not comparing two
    // equal texts.
    ASSERT_NE(typed, before) << box.name;
    // The level's own steps go back and forth: no new edit that merely
    // types the old text again.
    for (const auto& press : presses) {
      QTest::keySequence(box.widget, press.keys);
      const std::string after = press.keys.toString().toStdString();
      EXPECT_EQ(box.text(), press.undo ? before : typed) << box.name << " after " << after;
      // If stepBefore is n, typing makes n + 1, each undo must give n and each redo n + 1, never a
      // new step past that.
      EXPECT_EQ(stack->index(), press.undo ? stepBefore : stepBefore + 1) << box.name << " after " << after;
    }
  }
}

TEST_F(EditorWidgets, TheHudLinesWarnOfCharactersTheFontLacks) {
  PropertiesPane* props = window->properties();
  QLineEdit* text1 = props->field(TextField::Text1);
  text1->selectAll();
  // selectAll first, so the typed text replaces the field's old contents.
  test::Type(text1, "Hi, <b>you</b>!");
  EXPECT_EQ(level().text1, "Hi, <b>you</b>!");
  // The text stays plain text, in the warning too.
  EXPECT_EQ(props->warning()->textFormat(), Qt::PlainText);
  // The test expects the warning to contain the characters the font lacks, in this order.
  EXPECT_TRUE(props->warning()->text().contains(",<>/!")) << props->warning()->text().toStdString();
  EXPECT_FALSE(props->preview()->pixmap().isNull());
  // The font's choice comes from the program folder.
  QComboBox* font = props->choice(TextField::Font);
  const int frost = font->findData("frost");
  ASSERT_GE(frost, 0);
  font->setCurrentIndex(frost);
  // setCurrentIndex alone does not emit activated, so the test emits it as a user's choice would.
  emit font->activated(frost);
  EXPECT_EQ(level().font, "frost");
  window->document()->undoStack()->undo();
  EXPECT_EQ(level().font, "amber");
  // The undo puts the level back to "amber", and the combo box is expected to follow the level.
  EXPECT_EQ(font->currentData().toString(), "amber");
}

TEST_F(EditorWidgets, ListeningToTheMusicStartsAndStopsIt) {
  PropertiesPane* props = window->properties();
  props->listen()->click();
  EXPECT_TRUE(props->musicPlaying());
  EXPECT_EQ(props->listen()->text(), "Stop");
  // A piece that is not in the program folder plays silence, nothing worse.
  window->document()->setField(TextField::Music, "no-such-tune");
  QComboBox* music = props->choice(TextField::Music);
  // The piece is set on the document first, so the combo is expected to hold an entry for it to
  // activate.
  emit music->activated(music->findData("no-such-tune"));
  EXPECT_TRUE(props->musicPlaying());
  props->listen()->click();
  EXPECT_FALSE(props->musicPlaying());
  // A second click stops playback and the button reads "Listen" again.
  EXPECT_EQ(props->listen()->text(), "Listen");
}

TEST_F(EditorWidgets, OpeningAHandWrittenSourceWarnsThatSavingDropsItsComments) {
  QTemporaryDir dir;
  const std::string canonical = levels::WriteLevelSource(NewLevel());
  // Both files hold the same canonical source; one has a comment line added at the top.
  for (const auto& [name, text] : {std::pair{"plain.level", canonical}, {"mine.level", "# my level\n" + canonical}}) {
    std::ofstream(dir.filePath(name).toStdString(), std::ios::binary) << text;
  }
  ASSERT_TRUE(window->openPath(dir.filePath("plain.level")));
  // A file exactly as the source writer produces it opens without a note.
  EXPECT_TRUE(notes.isEmpty()) << notes.join(" | ").toStdString();
  ASSERT_TRUE(window->openPath(dir.filePath("mine.level")));
  ASSERT_EQ(notes.size(), 1);
  EXPECT_TRUE(notes[0].contains("comments")) << notes[0].toStdString();
  EXPECT_TRUE(window->statusBar()->currentMessage().contains("comments"))
      << window->statusBar()->currentMessage().toStdString();
}

TEST_F(EditorWidgets, ClosingWithUnsavedChangesAsks) {
  QTemporaryDir dir;
  int asked = 0;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  window->askToSave = [&] {
    ++asked;
    return answer;
  };
  // The untouched editor closes without calling askToSave.
  EXPECT_TRUE(window->close()) << "an untouched level closes without asking";
  EXPECT_EQ(asked, 0);
  window->show();
  window->document()->editCells(PencilCells(level(), LayerKind::Tiles, {2, 2}, 1), "Pencil");
  // After an edit, the Cancel answer keeps the window open.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window->isVisible());
  // Save: a cancelled file dialog keeps the window open too.
  answer = QMessageBox::Save;
  window->askSavePath = [] { return QString(); };
  // With Save chosen, an empty path from the file dialog also keeps the window open.
  EXPECT_FALSE(window->close());
  const QString path = dir.filePath("kept");
  window->askSavePath = [&] { return path; };
  EXPECT_TRUE(window->close());
  // Saving to "kept" writes "kept.level" and beside it "kept.Orl".
  EXPECT_TRUE(fs::exists(dir.filePath("kept.level").toStdString()));
  EXPECT_TRUE(fs::exists(dir.filePath("kept.Orl").toStdString()));
  // The document's path then names the source file with its .level extension.
  EXPECT_EQ(window->document()->path(), dir.filePath("kept.level").toStdString());
}

}  // namespace
}  // namespace orch::editor
