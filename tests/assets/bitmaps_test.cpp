// The game's bitmaps: each one opens with SDL, has the layout the game
// draws from, and holds real, distinct pictures where the game expects them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "program_dir.h"

namespace orch::test {
namespace {

struct BitmapCase {
  const char* file;
  int width, height;
};

const BitmapCase kBitmaps[] = {
    {"gfx/garden.bmp", -1, 16},       {"gfx/dusk.bmp", -1, 16},
    {"gfx/amber_font.bmp", 640, 16},  {"gfx/frost_font.bmp", 640, 16},
    {"gfx/Player1.bmp", 128, 16},     {"gfx/Player2.bmp", 64, 48},
    {"gfx/intro_stars.bmp", 320, 240},
};

TEST(Bitmaps, OpenAs24BitWithTheirLayoutSize) {
  for (const auto& c : kBitmaps) {
    SCOPED_TRACE(c.file);
    SurfacePtr s(SDL_LoadBMP(ProgramFile(c.file).c_str()));
    ASSERT_TRUE(s) << SDL_GetError();
    EXPECT_EQ(s->format->BitsPerPixel, 24);
    EXPECT_EQ(s->h, c.height);
    if (c.width > 0) EXPECT_EQ(s->w, c.width);
    else EXPECT_TRUE(s->w >= 16 * 81 && s->w % 16 == 0) << s->w;  // tilesets: 81 tiles or more
  }
}

// A 16 x 16 cell as a list of colours, for comparing cells.
std::vector<uint32_t> Cell(const SDL_Surface* s, int cx, int cy) {
  std::vector<uint32_t> out;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) out.push_back(PixelAt(s, 16 * cx + x, 16 * cy + y));
  return out;
}

// Every step of each animation must show a change: frames that repeat would
// make the animation stall on screen.
TEST(Tilesets, AnimationFramesAllDiffer) {
  struct Run {
    int first, last;
  };
  const Run runs[] = {{3, 7},   {8, 12},  {13, 17}, {18, 22}, {23, 27}, {28, 32},
                      {33, 37}, {38, 42}, {43, 47}, {48, 57}, {59, 67}, {68, 77}};
  for (const char* file : {"gfx/garden.bmp", "gfx/dusk.bmp"}) {
    SCOPED_TRACE(file);
    SurfacePtr s = LoadRgb(file);
    ASSERT_TRUE(s);
    for (const Run& r : runs) {
      std::set<std::vector<uint32_t>> frames;
      for (int code = r.first; code <= r.last; ++code) frames.insert(Cell(s.get(), code, 0));
      EXPECT_EQ(frames.size(), static_cast<size_t>(r.last - r.first + 1)) << "codes " << r.first << "-" << r.last;
    }
    // The roles that must be told apart at a glance have pictures of their own.
    std::set<std::vector<uint32_t>> roles;
    for (int code : {0, 1, 2, 3, 8, 13, 18, 23, 28, 33, 38, 43, 48, 58, 59, 68, 77, 78, 79, 80})
      roles.insert(Cell(s.get(), code, 0));
    EXPECT_EQ(roles.size(), 20u);
  }
}

TEST(Tilesets, TheTwoLooksDiffer) {
  SurfacePtr a = LoadRgb("gfx/garden.bmp"), b = LoadRgb("gfx/dusk.bmp");
  ASSERT_TRUE(a && b);
  int same = 0;
  for (int code = 0; code < 81; ++code) same += Cell(a.get(), code, 0) == Cell(b.get(), code, 0);
  EXPECT_EQ(same, 0);
}

// Sprites are drawn keyed on black: every frame needs a see-through
// background and a figure of its own.
TEST(SpriteSheets, FramesAreDistinctFiguresOnBlack) {
  struct Sheet {
    const char* file;
    int columns, rows;
  };
  for (const Sheet sheet : {Sheet{"gfx/Player1.bmp", 8, 1}, Sheet{"gfx/Player2.bmp", 4, 3}}) {
    SCOPED_TRACE(sheet.file);
    SurfacePtr s = LoadRgb(sheet.file);
    ASSERT_TRUE(s);
    std::set<std::vector<uint32_t>> frames;
    for (int row = 0; row < sheet.rows; ++row)
      for (int col = 0; col < sheet.columns; ++col) {
        std::vector<uint32_t> cell = Cell(s.get(), col, row);
        int black = 0;
        for (uint32_t c : cell) black += c == 0;
        EXPECT_GT(black, 40) << "frame " << col << "," << row << " has too little background";
        EXPECT_GT(256 - black, 60) << "frame " << col << "," << row << " has too small a figure";
        // Corners stay clear so a figure never looks like a square block.
        EXPECT_EQ(cell[0], 0u);
        EXPECT_EQ(cell[255], 0u);
        frames.insert(cell);
      }
    EXPECT_EQ(frames.size(), static_cast<size_t>(sheet.columns * sheet.rows));
  }
}

TEST(IntroStars, PurpleStarsOnBlack) {
  SurfacePtr s = LoadRgb("gfx/intro_stars.bmp");
  ASSERT_TRUE(s);
  int stars = 0, purple = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      uint32_t c = PixelAt(s.get(), x, y);
      if (c == 0) continue;
      ++stars;
      int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
      purple += (b > g && r > g);
    }
  EXPECT_GT(stars, 150);
  EXPECT_LT(stars, s->w * s->h / 10);  // mostly night sky
  EXPECT_EQ(purple, stars);
}

}  // namespace
}  // namespace orch::test
