/*
 * Tests how the game builds each frame: tiles copied into a background surface, sprites and HUD
 * text laid over it in the back buffer, tile animation, and background rebuilds. `ComposeTest`
 * runs once per colour depth in `kDepths`. Each test writes a level, starts the harness on it,
 * runs passes or calls the drawing functions directly, then reads back-buffer pixels. Expected
 * colours come from the fixture bitmaps converted with `AtDepth`, so one expectation holds at
 * every depth. The tests without a parameter use recording surfaces to check which copies are
 * made.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>

#include "display/compose.h"
#include "flow/level_loader.h"
#include "game/world_state.h"
#include "pixels.h"
#include "support/fixture_gfx.h"
#include "support/harness.h"
#include "support/level_builder.h"

namespace orch::test {
namespace {

// A game in the harness at one colour depth, on the fixture bitmaps.
class ComposeTest : public ::testing::TestWithParam<int> {
 protected:
  // The parameter is the depth the game starts at, and also the depth `Tile` and `GlyphAt` convert
  // expected colours to, so both sides match the back buffer's pixel format.
  int depth() const { return GetParam(); }

  void StartOn(const LevelBuilder& level) {
    h.WriteLevel(1, level);
    // An ASSERT inside a helper returns only from the helper, so a failed start lets the calling
    // test go on and fail on its own checks.
    ASSERT_EQ(h.Start(1, static_cast<int16_t>(depth())), Outcome::kGoesOn);
  }

  uint32_t Tile(int code) const { return AtDepth(FixtureTileColour(code), depth()); }
  // A pixel of cell (x, y) away from the middle, where sprites are solid.
  uint32_t CellEdge(int x, int y) { return h.BackPixel(16 * x + 1, 16 * y + 1); }
  // Pixel (8, 8) of a cell is where the fixture sprites are black, so a keyed sprite shows the
  // background there.
  uint32_t CellMiddle(int x, int y) { return h.BackPixel(16 * x + 8, 16 * y + 8); }

  // The text drawn from (0, y), read from the upper half of each glyph cell.
  void ExpectLine(int y, const std::string& text) {
    // Glyphs are 16 pixels wide, so character k is sampled at x = 16k + 8; for example, character
    // 2 is read at x = 40, three rows below the line's top.
    for (size_t k = 0; k < text.size(); ++k) {
      EXPECT_EQ(h.BackPixel(static_cast<int>(16 * k + 8), y + 3), GlyphAt(text[k], depth()))
          << "character " << k << " of \"" << text << "\" at y " << y;
    }
  }

  Harness h;
  // Bound once to the global world, the same object the game code reads and changes in each pass.
  WorldState& w = World();
};

TEST_P(ComposeTest, EveryCellOfTheFrameShowsItsTile) {
  LevelBuilder level;
  level.Map({"#~....", ".P.X..", "......", "...1.D"});
  level.Tile(39, 29, 58).Tile(0, 29, 77).Tile(39, 0, 80).Tile(20, 15, 68);
  StartOn(level);
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y < 30; ++y) {
        // Only the player and the drone in slot 2 are left out, because their sprites hide the
        // tile beneath.
        bool sprite = (16 * x == w.PlayerX && 16 * y == w.PlayerY) ||
                      (w.DroneActive[2] == kTrue && 16 * x == w.DroneX[2] && 16 * y == w.DroneY[2]);
        if (sprite) continue;
        ASSERT_EQ(CellEdge(x, y), Tile(w.TileMap(x, y))) << "cell " << x << "," << y << " pass " << pass;
        // A second, opposite corner catches a tile drawn shifted or cut short.
        ASSERT_EQ(h.BackPixel(16 * x + 15, 16 * y + 15), Tile(w.TileMap(x, y))) << "cell " << x << "," << y;
      }
    }
  }
  // The animated cells did move on, one code per pass.
  EXPECT_EQ(w.TileMap(3, 1), 11);  // exit 8 -> 9 -> 10 -> 11
  // Code 68 animates one step per pass, so after three passes it reads 71.
  EXPECT_EQ(w.TileMap(20, 15), 71);
}

TEST_P(ComposeTest, SpritesAreKeyedAndDronesLieOverThePlayerInSlotOrder) {
  LevelBuilder level;
  level.Map({"P"});
  StartOn(level);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  uint32_t floor = Tile(w.TileMap(5, 5));
  w.PlayerX = w.PlayerY = 80;
  // Rects are left, top, right, bottom in the sprite sheet.
  w.PlayerFrameRect = Rect{32, 0, 48, 16};  // facing right
  for (int i = 0; i < 3; ++i) {
    w.DroneX[i] = 80;
    w.DroneY[i] = 80;
    w.DroneFrameRect[i] = Rect{16, 16 * i, 32, 16 * i + 16};  // kind i + 1, facing down
  }
  struct Case {
    int16_t active[3];
    uint32_t ring;
  };
  // `ring` is the colour expected at the cell's edge: that of the last active slot, since drones
  // lie over the player in slot order.
  const Case cases[] = {
      {{kFalse, kFalse, kFalse}, FixturePlayerColour(2)},
      {{kTrue, kFalse, kFalse}, FixtureDroneColour(1, 1)},
      {{kTrue, kTrue, kFalse}, FixtureDroneColour(2, 1)},
      {{kTrue, kTrue, kTrue}, FixtureDroneColour(3, 1)},
      {{kFalse, 1, kFalse}, FixturePlayerColour(2)},  // only -1 counts as set
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) w.DroneActive[i] = c.active[i];
    // Composing directly draws the hand-set positions and frames without running a game pass.
    ComposeFrame();
    EXPECT_EQ(CellEdge(5, 5), AtDepth(c.ring, depth()));
    EXPECT_EQ(CellMiddle(5, 5), floor) << "black sprite pixels leave the background";
  }
}

TEST_P(ComposeTest, TheHudShowsItsLinesWithAnEqualsSignForANegativeScore) {
  LevelBuilder level;
  level.Map({"P"});
  level.text1 = "Orchard gate";
  level.text2 = "mind the water.";
  StartOn(level);
  w.HudVisible = kTrue;
  w.Score = -42;
  w.StatusMessage = "Feelin Fine";
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  // Text is drawn in upper case, one line every 16 pixels, and the minus sign of a negative score
  // shows as `=`.
  ExpectLine(0, "SCORE: =42");
  ExpectLine(16, "LEVEL: 1");
  ExpectLine(32, "ORCHARD GATE");
  ExpectLine(48, "MIND THE WATER.");
  ExpectLine(64, "ENERGY: 100");
  ExpectLine(80, "TIME TAKEN: " + std::to_string(w.ElapsedSeconds) + " SECONDS");
  ExpectLine(96, "STATUS: FEELIN FINE");
  // The lower half of a glyph is black, so the sprite under it still shows.
  EXPECT_EQ(h.BackPixel(16 * 2 + 1, 16 * 0 + 12), Tile(w.TileMap(2, 0)));
  // Nothing is drawn past a line's end.
  EXPECT_EQ(h.BackPixel(16 * 10 + 8, 3), Tile(w.TileMap(10, 0)));
}

TEST_P(ComposeTest, TextUsesUpperCaseGlyphsAndTheAGlyphForWhatTheFontLacks) {
  LevelBuilder level;
  StartOn(level);
  // Lower case maps to upper case, and `-`, `,` and `!`, which the font lacks, draw glyph 0, the
  // `A`.
  DrawText("aZ-,!9:. =", 200);
  ExpectLine(200, "AZAAA9:. =");
  std::string longLine;
  // 45 letters cycle `A` to `Z` and then `A` to `S`; at 16 pixels a glyph, only the first 40 fit
  // across 640 pixels.
  for (int k = 0; k < 45; ++k) longLine += static_cast<char>('A' + k % 26);
  DrawText(longLine, 300);
  ExpectLine(300, longLine.substr(0, 40));
}

TEST_P(ComposeTest, AnItemCollectedInAPassShowsItsSecondVanishingFrame) {
  LevelBuilder level;
  level.Map({"P1"});
  StartOn(level);
  ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);
  ASSERT_EQ(w.PlayerX, 16);
  // The cell's code and its picture both change within the same pass.
  EXPECT_EQ(w.TileMap(1, 0), 15);
  EXPECT_EQ(CellMiddle(1, 0), Tile(15));
}

TEST_P(ComposeTest, HidingTheHudRebuildsTheBackgroundOnceAPassLater) {
  LevelBuilder level;
  level.Map({"P"});
  StartOn(level);
  w.HudVisible = kTrue;
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  w.HudVisible = kFalse;
  // Cells changed behind the picture's back show only after a rebuild.
  w.TileMap(10, 10) = 1;
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);  // first pass without the text
  // The first pass without the HUD does not rebuild, so the hand-made change stays hidden.
  EXPECT_EQ(CellEdge(10, 10), Tile(0));
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);  // the rebuild runs at the end of this one
  // The rebuild happens after this pass's frame is composed, so the change shows only in the next
  // frame.
  EXPECT_EQ(CellEdge(10, 10), Tile(0));
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(CellEdge(10, 10), Tile(1));
  w.TileMap(12, 12) = 1;
  h.Passes(5);
  EXPECT_EQ(CellEdge(12, 12), Tile(0)) << "the background was rebuilt a second time";
}

// A level loaded again draws from the tileset it kept, unless the file has
// changed since: then the new pictures show.
TEST_P(ComposeTest, AReloadedLevelKeepsItsTilesetUntilTheFileChanges) {
  StartOn(LevelBuilder().Map({"P..."}));
  SurfacePtr first = w.TilesetSurface;
  // The same level file the harness wrote for level 1.
  std::string level = h.levelDir() + "/1.Orl";
  LoadLevel(level);
  EXPECT_EQ(w.TilesetSurface, first);

  // The same size, other pixels, written later.
  namespace fs = std::filesystem;
  std::string tiles = h.programDir() + "/gfx/tiles.bmp";
  std::string bytes = ReadFile(tiles);
  // The first 54 bytes are left as they were and every later byte is inverted, so the file keeps
  // its size but its pixels change.
  for (size_t i = 54; i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
  auto written = fs::last_write_time(tiles);
  WriteFile(tiles, bytes);
  // The write time is set one second past the old one, so the change is seen even if the write
  // falls within the same clock tick.
  fs::last_write_time(tiles, written + std::chrono::seconds(1));

  LoadLevel(level);
  EXPECT_NE(w.TilesetSurface, first);
  RebuildBackground();
  ComposeFrame();
  EXPECT_NE(CellEdge(1, 0), Tile(0));
}

// Names each instance by its depth, for example `16bit`.
INSTANTIATE_TEST_SUITE_P(Depths, ComposeTest, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

// The animation table, cell by cell, against the codes the level flows through.
int16_t AfterOnePass(int16_t c) {
  // This is a reference model of one animation step. Codes in the listed ranges step up by one.
  // Codes 7, 12 and 77 wrap back to 3, 8 and 68. The item codes 13, 18, ..., 43 stay as they are,
  // while the three codes after each one advance and the fourth becomes 0. For example, 19 becomes
  // 20 and 22 becomes 0.
  auto in = [c](int a, int b) { return c >= a && c <= b; };
  if (in(3, 6) || in(8, 11) || in(49, 56) || in(59, 67) || in(68, 76)) return static_cast<int16_t>(c + 1);
  if (c == 7) return 3;
  if (c == 12) return 8;
  if (c == 77) return 68;
  for (int item = 13; item <= 43; item += 5) {
    if (in(item + 1, item + 3)) return static_cast<int16_t>(c + 1);
    if (c == item + 4) return 0;
  }
  if (c == 57) return 0;
  return c;
}

TEST(AnimateTilesTest, EveryCodeAdvancesOneStepAndItsCellIsRedrawn) {
  Harness h;
  LevelBuilder level;
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(1, 24), Outcome::kGoesOn);
  WorldState& w = World();
  // Code c goes to cell index c + 2, from row 5 onward: -2 lands at (0, 5) and 90 at (12, 7).
  auto cellOf = [](int c) { return std::pair{c % 40, 5 + c / 40}; };
  for (int c = -2; c <= 90; ++c) {
    auto [x, y] = cellOf(c + 2);
    w.TileMap(x, y) = static_cast<int16_t>(c);
  }
  // Row 0 lies outside the rows `cellOf` fills, so the extreme values stay put and show that
  // nothing wraps or overflows.
  w.TileMap(0, 0) = -32768;
  w.TileMap(1, 0) = 32767;
  EXPECT_NO_THROW(AnimateTiles());
  for (int c = -2; c <= 90; ++c) {
    auto [x, y] = cellOf(c + 2);
    int16_t expected = AfterOnePass(static_cast<int16_t>(c));
    EXPECT_EQ(w.TileMap(x, y), expected) << "code " << c;
    // Only changed cells are checked for a redraw, at a pixel inside the cell, in the background's
    // RGB.
    if (expected != c) {
      EXPECT_EQ(w.BackgroundSurface->PixelRGB(16 * x + 3, 16 * y + 3), FixtureTileColour(expected)) << "code " << c;
    }
  }
  EXPECT_EQ(w.TileMap(0, 0), -32768);
  EXPECT_EQ(w.TileMap(1, 0), 32767);
}

TEST(RebuildBackgroundTest, CopiesEveryCellUnkeyedColumnByColumn) {
  Harness h;
  LevelBuilder level;
  level.Tile(3, 4, 58);
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  WorldState& w = World();
  auto recording = std::make_shared<RecordingSurface>();
  w.BackgroundSurface = recording;
  RebuildBackground();
  // 40 × 30 cells give 1200 copies in column order, so copy 3 × 30 + 4 is cell (3, 4), drawn at
  // (48, 64). Its source is the 16-pixel strip starting at 58 × 16 = 928.
  ASSERT_EQ(recording->copies.size(), 1200u);
  const RecordedCopy& c = recording->copies[3 * 30 + 4];
  EXPECT_EQ(c.x, 48);
  EXPECT_EQ(c.y, 64);
  EXPECT_EQ(c.r.left, 58 * 16);
  EXPECT_EQ(c.r.right, 59 * 16);
  EXPECT_EQ(c.r.bottom, 16);
  for (const RecordedCopy& copy : recording->copies) EXPECT_FALSE(copy.keyed);

  // With the text hidden, only the second pass after it rebuilds.
  w.HudVisible = kFalse;
  w.HudHiddenPasses = 0;
  recording->copies.clear();
  DrawHud();
  EXPECT_EQ(recording->copies.size(), 0u);
  DrawHud();
  EXPECT_EQ(recording->copies.size(), 1200u);
  for (int i = 0; i < 5; ++i) DrawHud();
  EXPECT_EQ(recording->copies.size(), 1200u);
  // The counter goes on rising past 2, but only the second call rebuilt.
  EXPECT_EQ(w.HudHiddenPasses, 7);
}

TEST(RebuildBackgroundTest, AMissingTileEndsTheStartButOnlySkipsTheCellLater) {
  {
    Harness h;
    LevelBuilder level;
    level.Tile(6, 6, 120);  // the fixture tileset ends at code 80
    h.WriteLevel(1, level);
    // At the start, a code with no tile fails the whole start and leaves no display device.
    EXPECT_EQ(h.Start(), Outcome::kStartFailed);
    EXPECT_FALSE(h.completed());
    EXPECT_FALSE(World().DisplayDevice);
  }
  Harness h;
  LevelBuilder level;
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  WorldState& w = World();
  w.TileMap(6, 6) = 120;
  w.TileMap(7, 6) = 1;
  w.RedrawBackground = kTrue;
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  // Later in play, the bad cell is skipped, the rest of the rebuild goes on, and the redraw
  // request is cleared.
  EXPECT_EQ(w.RedrawBackground, kFalse);
  EXPECT_EQ(h.BackPixel(16 * 6 + 1, 16 * 6 + 1), AtDepth(FixtureTileColour(0), 16)) << "the old pixels stay";
  EXPECT_EQ(h.BackPixel(16 * 7 + 1, 16 * 6 + 1), AtDepth(FixtureTileColour(1), 16)) << "the rebuild went on";
}

TEST(DrawTextTest, ALineShowsAtMostFortyCharactersAndAnEmptyOneNothing) {
  Harness h;
  h.WriteLevel(1, LevelBuilder());
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  WorldState& w = World();
  auto recording = std::make_shared<RecordingSurface>();
  w.BackBuffer = recording;
  DrawText(std::string(45, 'B'), 32);
  // Glyph by glyph or as one kept line: 40 cells wide and no more.
  ASSERT_FALSE(recording->copies.empty());
  int32_t covered = 0;
  for (const RecordedCopy& c : recording->copies) {
    EXPECT_EQ(c.y, 32);
    EXPECT_TRUE(c.keyed);
    EXPECT_LE(c.x + (c.r.right - c.r.left), 640);
    covered += c.r.right - c.r.left;
  }
  // 40 glyphs × 16 pixels = 640, whether the line is copied glyph by glyph or as one strip.
  EXPECT_EQ(covered, 640);
  recording->copies.clear();
  DrawText("", 0);
  EXPECT_TRUE(recording->copies.empty());
}

TEST(GlyphIndexTest, FollowsTheFontLayout) {
  // The font runs `A` to `Z` at cells 0 to 25, digits at 26 to 35, then `:`, space, `=` and `.` at
  // 36 to 39. Lower case maps to upper case, and any other character falls back to cell 0.
  const std::pair<char, int> cases[] = {{'A', 0},  {'a', 0},  {'z', 25}, {'Q', 16}, {'0', 26}, {'9', 35},
                                        {':', 36}, {' ', 37}, {'=', 38}, {'.', 39}, {'-', 0},  {',', 0},
                                        {'!', 0},  {'\0', 0}, {'\xE9', 0}, {'\xFF', 0}};
  for (auto [ch, cell] : cases) EXPECT_EQ(GlyphIndex(ch), cell) << "character code " << int(ch);
}

}  // namespace
}  // namespace orch::test
