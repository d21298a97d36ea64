#pragma once
// Small bitmaps for tests, each cell a flat colour the test can look for.
#include <cstdint>
#include <string>

namespace orch::test {

// The colour (0xRRGGBB) of tile code n in the fixture tileset; never black.
uint32_t FixtureTileColour(int code);
// The colour of glyph cell n of the fixture font (the glyph fills its upper
// half; the lower half is black, so it is transparent).
uint32_t FixtureGlyphColour(int cell);
// The colour of player frame f (0..7) and of drone kind k (1..3), direction d.
uint32_t FixturePlayerColour(int frame);
uint32_t FixtureDroneColour(int kind, int direction);

// Writes gfx/tiles.bmp (81 tiles), gfx/hud_font.bmp (40 glyphs),
// gfx/Player1.bmp and gfx/Player2.bmp below programDir, as 24-bit BMPs.
void WriteFixtureGfx(const std::string& programDir);

}  // namespace orch::test
