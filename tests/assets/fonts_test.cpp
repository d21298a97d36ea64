// The heads-up fonts: every character the heads-up lines use has a glyph,
// the blank is empty, and each letter carries a dark rim so it reads over
// any tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "program_dir.h"

namespace orch::test {
namespace {

// The font cell the game draws a character with.
int CellOf(char c) {
  unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
  if (u >= '0' && u <= '9') return u - '0' + 26;
  if (u >= 'A' && u <= 'Z') return u - 'A';
  if (u == ':') return 36;
  if (u == ' ') return 37;
  if (u == '=') return 38;
  if (u == '.') return 39;
  return 0;
}

// The strongest channel: vivid amber counts as bright as white does.
int Brightness(uint32_t c) { return static_cast<int>(std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF})); }

class Fonts : public ::testing::TestWithParam<const char*> {};

TEST_P(Fonts, HudCharactersHaveBrightRimmedGlyphs) {
  SurfacePtr s = LoadRgb(GetParam());
  ASSERT_TRUE(s);
  // Every character of the heads-up lines, with a negative score and all digits.
  const std::string hud = "score: =0123456789Level: Energy: Time Taken:  seconds ABCDEFGHIJKLMNOPQRSTUVWXYZ.";
  std::set<int> cells;
  for (char c : hud)
    if (c != ' ') cells.insert(CellOf(c));
  for (int cell : cells) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    int ink = 0, brightest = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint32_t c = PixelAt(s.get(), 16 * cell + x, y);
        int b = Brightness(c);
        brightest = std::max(brightest, b);
        if (b < 128) continue;
        ++ink;
        // A bright pixel never touches a see-through one: the rim between
        // them keeps the letter readable over bright and dark tiles alike.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int nx = x + dx, ny = y + dy;
          ASSERT_TRUE(nx >= 0 && nx < 16 && ny >= 0 && ny < 16) << "ink on the cell's edge";
          EXPECT_NE(PixelAt(s.get(), 16 * cell + nx, ny), 0u) << "no rim at " << x << "," << y;
        }
      }
    EXPECT_GE(ink, 4);
    EXPECT_GE(brightest, 200);
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(PixelAt(s.get(), 16 * 37 + x, y), 0u) << "the blank cell must be empty";
}

TEST_P(Fonts, AllFortyGlyphsAreDifferent) {
  SurfacePtr s = LoadRgb(GetParam());
  ASSERT_TRUE(s);
  std::set<std::vector<uint32_t>> glyphs;
  for (int cell = 0; cell < 40; ++cell) {
    std::vector<uint32_t> g;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) g.push_back(PixelAt(s.get(), 16 * cell + x, y) != 0);
    glyphs.insert(g);
  }
  EXPECT_EQ(glyphs.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(BothFonts, Fonts, ::testing::Values("gfx/amber_font.bmp", "gfx/frost_font.bmp"));

}  // namespace
}  // namespace orch::test
