#pragma once
// Helpers of the display tests: the colour a fixture colour takes at a
// colour depth, the font cell of a HUD character, and a surface that
// records the copies made into it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/surface.h"

namespace orch::test {

inline constexpr int kDepths[] = {8, 16, 24};

// The colour 0xRRGGBB shows as after a bitmap pixel of it is converted to a
// surface of the depth.
uint32_t AtDepth(uint32_t rgb, int depth);

// The cell of the fixture font that shows ch, by the font's layout: letters,
// digits, ":", blank, "=", "." (upper-case text only).
int FontCell(char ch);

// The colour the fixture font's glyph for ch shows at the depth.
uint32_t GlyphAt(char ch, int depth);

struct RecordedCopy {
  int32_t x;
  int32_t y;
  Rect r;
  bool keyed;
};

// Takes every copy into it and draws nothing.
class RecordingSurface : public Surface {
 public:
  int Width() const override { return 640; }
  int Height() const override { return 480; }
  bool BltFast(int32_t x, int32_t y, Surface&, const Rect& r, bool keyed) override {
    copies.push_back(RecordedCopy{x, y, r, keyed});
    return true;
  }
  void SetBlackColourKey() override {}
  uint32_t PixelRGB(int, int) const override { return 0; }

  std::vector<RecordedCopy> copies;
};

}  // namespace orch::test
