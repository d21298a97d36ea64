// The level's texts and script lines are the game's 8-bit Western text, one
// byte a character. The editor shows them, takes what the author types and
// writes them back byte for byte; a character the game cannot hold is
// refused, never changed into something else.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/editor_window.h"
#include "editor/game_text.h"
#include "editor/level_io.h"
#include "editor/properties_pane.h"
#include "editor/script_pane.h"
#include "editor_drive.h"
#include "editor_fixture.h"
#include "frontend/qt_app.h"
#include "levels/level_source.h"

namespace orch::editor {
namespace {

namespace fs = std::filesystem;

// Every byte a HUD line or a script line may hold, between two letters (a
// line does not start or end with a blank).
std::string PrintableBytes() {
  std::string bytes = "A";
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b != '"' && b != 0x7F) bytes.push_back(static_cast<char>(b));
  }
  return bytes + "Z";
}

// A character as an input method hands it over, in one piece.
void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

TEST(GameText, EveryByteSurvivesTheWayThroughATextAndBack) {
  std::string bytes;
  for (int b = 0; b <= 0xFF; ++b) bytes.push_back(static_cast<char>(b));
  const QString text = TextOfGameBytes(bytes);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(GameBytesOf(text), bytes);
  EXPECT_EQ(text.mid(0x80, 1), QString::fromUtf8("€"));
  EXPECT_EQ(text.mid(0xE9, 1), QString::fromUtf8("é"));
}

TEST(GameText, TheFirstCharacterTheGameLacksIsFoundAtItsColumn) {
  const struct {
    QString text;
    int column;  // 0: every character fits
    char32_t code;
  } cases[] = {
      {QString::fromUtf8("café €5"), 0, 0},
      {QString::fromUtf8("中"), 1, 0x4E2D},
      {QString::fromUtf8("ab😀c中"), 3, 0x1F600},  // a pair of halves is one character
      {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), 2, 0xFFFD},  // half a pair is none
  };
  for (const auto& c : cases) {
    const auto found = FirstUnstorable(c.text);
    EXPECT_EQ(found.has_value(), c.column > 0) << c.text.toStdString();
    EXPECT_EQ(GameBytesOf(c.text).has_value(), c.column == 0) << c.text.toStdString();
    if (!found) continue;
    EXPECT_EQ(found->column, c.column) << c.text.toStdString();
    EXPECT_EQ(found->code, c.code) << c.text.toStdString();
  }
}

class EditorText : public test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    window->askToSave = [] { return QMessageBox::Discard; };
  }

  // Puts the cursor at the end of a line of the script pane.
  void EndOfScriptLine(int line) {
    QPlainTextEdit* editor = window->scripts()->editor();
    QTextCursor cursor(editor->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
  }

};

TEST_F(EditorText, TheGamesBytesReachEveryFileAsTheyWereOrAsTyped) {
  const std::string all = PrintableBytes();
  const std::string message = "S_MSG " + all;
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::string text1;
    std::vector<std::string> script;
  } cases[] = {
      {"another line of the script edited",
       [&] {
         EndOfScriptLine(2);
         test::Type(window->scripts()->editor(), "4");
       },
       all, {message, "SET_V 34"}},
      {"the HUD line itself edited",
       [&] {
         window->properties()->field(TextField::Text1)->end(false);
         test::Type(window->properties()->field(TextField::Text1), "!");
       },
       all + "!", {message, "SET_V 3"}},
      {"an e acute and a euro sign typed into the HUD line",
       [&] {
         window->properties()->field(TextField::Text1)->end(false);
         test::Type(window->properties()->field(TextField::Text1), QString::fromUtf8("é€"));
       },
       all + "\xE9\x80", {message, "SET_V 3"}},
      {"an e acute and a euro sign typed into the script",
       [&] {
         EndOfScriptLine(1);
         test::Type(window->scripts()->editor(), QString::fromUtf8("é€"));
       },
       all, {message + "\xE9\x80", "SET_V 3"}},
  };
  // Each case on its own: a failed assertion ends only its case.
  for (const Case& c : cases) [&] {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const std::string source = dir.filePath("bytes.level").toStdString();
    LevelData start = NewLevel();
    start.text1 = all;
    start.scripts[7] = {message, "SET_V 3"};
    start.triggers[4][4] = 7;
    std::ofstream(source, std::ios::binary) << levels::WriteLevelSource(start);
    ASSERT_TRUE(window->openPath(QString::fromStdString(source)));
    window->scripts()->openScript(7);
    c.edit();
    ASSERT_TRUE(window->save()) << errors.join(" | ").toStdString();
    // The source, and the level file read back with its scripts/7.ORS.
    for (const std::string& file : {source, LevelFilePathFor(source)}) {
      const LevelData saved = OpenLevel(file);
      EXPECT_EQ(saved.text1, c.text1) << file;
      ASSERT_TRUE(saved.scripts.count(7)) << file;
      EXPECT_EQ(saved.scripts.at(7), c.script) << file;
    }
  }();
}

TEST_F(EditorText, ACharacterTheGameCannotHoldIsNeverStoredOrSaved) {
  const struct {
    const char* what;
    QString character;
  } cases[] = {{"a Chinese character", QString::fromUtf8("中")}, {"an emoji", QString::fromUtf8("😀")}};
  for (const auto& c : cases) [&] {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    window->askSavePath = [&] { return dir.filePath("refused.level"); };
    window->newLevel();
    errors.clear();
    ScriptPane* pane = window->scripts();
    pane->openScript(7);
    test::Type(pane->editor(), "S_MSG HELLO\nS_MSG A");
    Commit(pane->editor(), c.character);
    test::Type(pane->editor(), "B");

    // The script pane names the line and column of the character, and the
    // level is neither saved nor counted as unchanged.
    const QStringList problems = test::Entries(pane->problems());
    ASSERT_EQ(problems.size(), 1) << problems.join(" | ").toStdString();
    EXPECT_TRUE(problems[0].startsWith("line 2, column 8: ")) << problems[0].toStdString();
    EXPECT_TRUE(problems[0].contains(c.character)) << problems[0].toStdString();
    EXPECT_FALSE(window->save());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("script 7, line 2, column 8")) << errors[0].toStdString();
    EXPECT_TRUE(fs::is_empty(dir.path().toStdString()));
    EXPECT_TRUE(window->isWindowModified());
    // Another script does not open over it, which would lose what was typed.
    pane->openScript(8);
    EXPECT_EQ(pane->currentScript(), 7);
    EXPECT_TRUE(pane->editor()->toPlainText().contains(c.character));

    // A HUD line refuses the character and says which one it was.
    QLineEdit* text1 = window->properties()->field(TextField::Text1);
    text1->end(false);
    Commit(text1, c.character);
    EXPECT_EQ(text1->text(), "A NEW LEVEL");
    EXPECT_EQ(level().text1, "A NEW LEVEL");
    EXPECT_TRUE(window->properties()->warning()->text().contains(c.character))
        << window->properties()->warning()->text().toStdString();

    // Mended, the script is stored and saved.
    EndOfScriptLine(2);
    QTextCursor cursor = pane->editor()->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_TRUE(test::Entries(pane->problems()).isEmpty()) << test::Entries(pane->problems()).join(" | ").toStdString();
    ASSERT_TRUE(window->save()) << errors.join(" | ").toStdString();
    EXPECT_EQ(level().scripts.at(7), (std::vector<std::string>{"S_MSG HELLO", "S_MSG AB"}));
    EXPECT_FALSE(window->isWindowModified());
  }();
}

}  // namespace
}  // namespace orch::editor
