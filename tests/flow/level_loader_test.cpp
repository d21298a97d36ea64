/*
 * Tests LoadLevel, which reads a quoted level file into the world state. It takes two texts, three
 * names, and the tile, link and script layers read column by column, then places the player and
 * drones from marker tiles, loads the tileset and font pictures, and starts the music. SetUp
 * installs a headless display and the drone kinds. LoadEndsTheGame writes the bytes to t.Orl in
 * the harness's level folder and turns the ProgramEnded thrown at the completion screen into true.
 * Each test builds bytes with LevelBuilder, loads them, and checks the world state or the fake's
 * logs. Every bad file tried here ends the game through that completion path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "display/sdl_display.h"
#include "flow/level_loader.h"
#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World().DisplayDevice = std::make_shared<HeadlessDisplay>(16);
    for (int d = 0; d < 3; ++d) World().Drones[d].Kind = static_cast<int16_t>(d + 1);
  }

  std::string Path(const std::string& name) { return h.levelDir() + "/" + name; }

  // Loads the bytes as a level; true when the load ended in the completion screen.
  bool LoadEndsTheGame(const std::string& bytes) {
    WriteFile(Path("t.Orl"), bytes);
    try {
      // A load that returns normally leaves the world filled from the file and reports false.
      LoadLevel(Path("t.Orl"));
    } catch (const ProgramEnded& end) {
      // Only the completion flag of the thrown ProgramEnded decides the result, so an end without
      // the completion screen also reports false.
      return end.completion;
    }
    return false;
  }

  Harness h;
  WorldState& w = World();
};

TEST_F(LevelLoaderTest, ReadsTextsNamesAndLayersColumnByColumn) {
  LevelBuilder level;
  level.text1 = "First, line";
  level.text2 = "Second line";
  // The corner cells (0, 29) and (39, 0) and the script at (39, 29) show the grid reaches column
  // 39 and row 29. The -5 shows negative cell values are kept as they are.
  level.Tile(3, 1, 13).Tile(0, 29, 1).Tile(39, 0, 2).Link(3, 1, 7).Script(39, 29, 12).Tile(10, 20, -5);
  ASSERT_FALSE(LoadEndsTheGame(level.Bytes()));
  EXPECT_EQ(w.LevelText1, "First, line");
  EXPECT_EQ(w.LevelText2, "Second line");
  // These names are LevelBuilder's defaults; the tileset and font pictures are looked up from them
  // under the program's gfx folder.
  EXPECT_EQ(w.TilesetName, "tiles");
  EXPECT_EQ(w.MidiName, "song");
  EXPECT_EQ(w.FontName, "hud");
  EXPECT_EQ(w.TileMap(3, 1), 13);
  EXPECT_EQ(w.TileMap(0, 29), 1);
  EXPECT_EQ(w.TileMap(39, 0), 2);
  EXPECT_EQ(w.TileMap(10, 20), -5);
  EXPECT_EQ(w.LinkMap(3, 1), 7);
  EXPECT_EQ(w.ScriptMap(39, 29), 12);
  // A fresh load asks for the background to be redrawn.
  EXPECT_EQ(w.RedrawBackground, kTrue);
  ASSERT_TRUE(w.TilesetSurface);
  EXPECT_EQ(w.TilesetSurface->Width(), 16 * 81);
  ASSERT_TRUE(w.FontSurface);
  EXPECT_EQ(w.FontSurface->Width(), 640);
}

TEST_F(LevelLoaderTest, StartsTheMusicInTheMediaControlsOrder) {
  LevelBuilder level;
  ASSERT_FALSE(LoadEndsTheGame(level.Bytes()));
  // The music file is the level's MIDI name under the program's midi folder, given the .mid
  // extension. The old music is stopped and closed before the new file is opened and played.
  std::vector<std::string> expected = {"stop", "close", "file:" + h.programDir() + "/midi/song.mid", "open", "play"};
  EXPECT_EQ(h.fake().musicLog, expected);
}

TEST_F(LevelLoaderTest, MarkersPlaceThePlayerAndDronesAndTheLastOneWins) {
  LevelBuilder level;
  level.Tile(2, 3, 5).Tile(7, 9, 5).Tile(7, 1, 5);    // last in grid order: column 7, row 9
  level.Tile(4, 4, 78).Tile(6, 2, 78).Tile(6, 8, 78);  // column 6, row 8
  // Marker 80 belongs to drone index 2, and marker 78 to index 0.
  level.Tile(1, 1, 80);
  ASSERT_FALSE(LoadEndsTheGame(level.Bytes()));
  EXPECT_EQ(w.PlayerX, 7 * 16);
  EXPECT_EQ(w.PlayerY, 9 * 16);
  EXPECT_EQ(w.DroneX[0], 6 * 16);
  EXPECT_EQ(w.DroneY[0], 8 * 16);
  EXPECT_EQ(w.DroneActive[0], kTrue);
  // No 79 marker was placed, so drone index 1 stays inactive.
  EXPECT_EQ(w.DroneActive[1], kFalse);
  EXPECT_EQ(w.DroneActive[2], kTrue);
  EXPECT_EQ(w.Drones[0].AnchorX, 6 * 16);
  EXPECT_EQ(w.Drones[0].AnchorY, 8 * 16);
  // Besides its position, a placed drone gets a heading and a frame rectangle; drone index 2
  // expects heading 1 and rows 32 to 48.
  EXPECT_EQ(w.Drones[2].Heading, 1);
  EXPECT_EQ(w.DroneFrameRect[2].top, 32);
  EXPECT_EQ(w.DroneFrameRect[2].bottom, 48);
  EXPECT_EQ(w.TileMap(6, 8), 78);  // markers stay in the map
}

TEST_F(LevelLoaderTest, ALevelWithoutMarkersKeepsThePreviousStartCells) {
  LevelBuilder first;
  first.Tile(5, 6, 5).Tile(8, 8, 79);
  // The first load sets the player start at column 5, row 6 and drone 1's start at column 8, row
  // 8.
  ASSERT_FALSE(LoadEndsTheGame(first.Bytes()));
  w.PlayerX = 160;  // where the player walked to
  w.DroneActive = {0, 0, 0};
  w.DroneX[1] = 0;
  // The second level has no markers. PlayerX keeps the 160 set since, so the player is not moved
  // to a start cell.
  ASSERT_FALSE(LoadEndsTheGame(LevelBuilder().Bytes()));
  EXPECT_EQ(w.PlayerX, 160);
  EXPECT_EQ(w.PlayerY, 6 * 16);
  EXPECT_EQ(w.DroneActive[1], kFalse);
  // The drone gets its old start cell again but stays inactive.
  EXPECT_EQ(w.DroneX[1], 8 * 16);  // placed again on the start cell it was last given
}

TEST_F(LevelLoaderTest, LineFeedsAfterTheSeparatorsKeepCellsButBreakTheNames) {
  LevelBuilder level;
  level.Tile(3, 1, 13);
  // Bytes("\r\n") ends each field with CR LF instead of CR. Cells still parse, but the LF becomes
  // part of the names, so the tileset is not found and the game ends.
  EXPECT_TRUE(LoadEndsTheGame(level.Bytes("\r\n")));
  EXPECT_EQ(w.TileMap(3, 1), 13);     // line feeds are skipped in numbers
  EXPECT_EQ(w.TilesetName, "\ntiles");  // but the bitmap name is wrong
  EXPECT_EQ(h.fake().completions, 1);
}

TEST_F(LevelLoaderTest, BadFilesEndTheGameThroughTheCompletionScreen) {
  LevelBuilder level;
  std::string good = level.Bytes();
  std::string noFinalCr = good;
  // The search starts four bytes before the end, past the closing quote and the final CR LF, so it
  // finds the CR that ends the last field.
  noFinalCr.erase(noFinalCr.rfind('\r', noFinalCr.size() - 4), 1);  // the CR after the last script value
  LevelBuilder big;
  big.Tile(0, 0, 1);
  std::string tooBig = big.Bytes();
  // The only cell of value 1 is replaced by 40000, out of the 16-bit range of a cell.
  tooBig.replace(tooBig.find("\r1\r") + 1, 1, "40000");
  std::vector<std::string> fields = level.Fields();
  std::string tooFew = "\"";
  // Every field but the last is kept, so the level text is one field short.
  for (size_t i = 0; i + 1 < fields.size(); ++i) tooFew += fields[i] + "\r";
  tooFew += "\"";
  LevelBuilder farField;
  // A 30000-character first field pushes the later fields past position 32767.
  farField.field1 = std::string(30000, 'x');
  LevelBuilder escaping;
  escaping.tileset = "../../etc/tiles";
  LevelBuilder escapingFont;
  // Parent steps are rejected whether written with slashes or with backslashes.
  escapingFont.font = "fonts\\..\\..\\hud";
  LevelBuilder missingTiles;
  missingTiles.tileset = "nothere";

  // Each case pairs a name for the failure message with the bytes to load.
  const std::pair<const char*, std::string> cases[] = {
      {"no final CR", noFinalCr},
      {"a cell of 40000", tooBig},
      {"too few fields", tooFew},
      {"not quoted", good.substr(1)},
      {"no closing quote", good.substr(0, good.size() - 3)},
      {"empty file", ""},
      {"a field beyond position 32767", farField.Bytes()},
      {"a tileset outside gfx", escaping.Bytes()},
      {"a font outside gfx", escapingFont.Bytes()},
      {"a missing tileset", missingTiles.Bytes()},
  };
  for (const auto& [name, bytes] : cases) {
    // GameRunning is set again before each load, so the check after it sees what this load did.
    w.GameRunning = kTrue;
    EXPECT_TRUE(LoadEndsTheGame(bytes)) << name;
    EXPECT_EQ(w.GameRunning, kFalse) << name;
  }
}

TEST_F(LevelLoaderTest, TilesetsAndFontsMayLieInFoldersBelowGfx) {
  namespace fs = std::filesystem;
  const std::string gfx = h.programDir() + "/gfx/";
  fs::create_directories(gfx + "sets/evening");
  fs::create_directories(gfx + "fonts");
  // The copies are the fixture's own pictures under new names, so the width checks show the
  // pictures were loaded from the subfolders.
  fs::copy_file(gfx + "tiles.bmp", gfx + "sets/evening/garden.bmp");
  fs::copy_file(gfx + "hud_font.bmp", gfx + "fonts/small_font.bmp");
  LevelBuilder level;
  level.tileset = "sets\\evening\\garden";
  // Both separators work in names; the font name "fonts/small" is looked up as
  // fonts/small_font.bmp.
  level.font = "fonts/small";
  ASSERT_FALSE(LoadEndsTheGame(level.Bytes()));
  ASSERT_TRUE(w.TilesetSurface);
  EXPECT_EQ(w.TilesetSurface->Width(), 16 * 81);
  ASSERT_TRUE(w.FontSurface);
  EXPECT_EQ(w.FontSurface->Width(), 640);
}

// Positions count in the level text, from the character after the opening
// quote: the 3607th CR may stand at 32767 but not at 32768, and what follows
// it is never looked at.
TEST_F(LevelLoaderTest, TheLastFieldMayEndAtPosition32767OfTheLevelText) {
  struct Case {
    const char* what;
    std::string lead;   // before the opening quote
    size_t lastCr;      // position of the 3607th CR in the level text
    std::string after;  // text after it, inside the quotes
    bool loads;
  };
  const Case cases[] = {
      {"at 32767", "", 32767, "", true},
      {"at 32768", "", 32768, "", false},
      {"at 32767 after leading blanks", "  \t", 32767, "", true},
      {"at 32768 after leading blanks", "  \t", 32768, "", false},
      {"at 32767 with more fields after it", "", 32767, std::string(100, '7') + "\r1\r", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelBuilder level;
    level.Tile(39, 29, 5);
    level.field1.clear();
    // With field1 empty, the level text ends with the 3607th CR, at position length counted from
    // 1.
    size_t length = level.Bytes().size() - 4;  // without the quotes and the final CR LF
    // Padding field1 with lastCr - length characters moves that CR to position lastCr. This equals
    // its index in the bytes, because the opening quote takes index 0.
    level.field1 = std::string(c.lastCr - length, 'n');
    std::string bytes = level.Bytes();
    // The extra text goes just before the closing quote and the final CR LF, three bytes from the
    // end.
    bytes.insert(bytes.size() - 3, c.after);
    ASSERT_EQ(bytes.rfind('\r', bytes.size() - 4 - c.after.size()), c.lastCr);
    w.GameRunning = kTrue;
    w.PlayerX = 0;
    // Leading blanks come before the quote, so they do not shift the positions and give the same
    // outcome.
    EXPECT_EQ(LoadEndsTheGame(c.lead + bytes), !c.loads);
    // The marker at column 39 is in the last column read, so PlayerX shows every cell was read
    // even when the load then ended the game.
    EXPECT_EQ(w.PlayerX, 16 * 39);  // every cell was read, whatever came after
  }
}

TEST_F(LevelLoaderTest, TextAfterTheClosingQuoteIsIgnoredAndAMissingFileEndsTheGame) {
  // Blanks before the quote and any text after the closing quote, quotes and CRs included, do not
  // stop the load.
  EXPECT_FALSE(LoadEndsTheGame("  " + LevelBuilder().Bytes() + "rubbish \" more\r\r"));
  // A missing file ends the game too; this one calls LoadLevel directly and checks only that
  // ProgramEnded is thrown.
  EXPECT_THROW(LoadLevel(Path("none.Orl")), ProgramEnded);
}

}  // namespace
}  // namespace orch::test
