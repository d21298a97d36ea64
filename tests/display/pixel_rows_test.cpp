#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/pixel_rows.h"

namespace orch::test {
namespace {

// The keyed row copy against a plain pixel-by-pixel reading of its rule, at
// every pixel size, with keys other than black (whose bytes differ from one
// another), at widths that leave every possible tail after the wide moves,
// and between rows of different pitches.
TEST(PixelRowsTest, KeyedCopiesSkipExactlyThePixelsThatEqualTheKey) {
  for (int bpp = 1; bpp <= 4; ++bpp) {
    const uint32_t key = 0x00A1B2C3u & (bpp == 4 ? 0xFFFFFFFFu : (1u << (8 * bpp)) - 1);
    for (int width = 1; width <= 40; ++width) {
      const int rows = 3, fromPitch = width * bpp + 5, toPitch = width * bpp + 11;
      std::vector<uint8_t> from(static_cast<size_t>(fromPitch) * rows), to(static_cast<size_t>(toPitch) * rows);
      uint32_t seed = static_cast<uint32_t>(bpp * 100 + width);
      auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
      for (uint8_t& b : to) b = static_cast<uint8_t>(next() >> 24);
      // Every other pixel is the key; the rest differ from it in one byte.
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
          uint32_t v = (next() >> 8) % 2 == 0 ? key : key ^ (0xFFu << (8 * ((next() >> 8) % bpp)));
          for (int b = 0; b < bpp; ++b) from[y * fromPitch + x * bpp + b] = static_cast<uint8_t>(v >> (8 * b));
        }
      }
      std::vector<uint8_t> want = to;
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
          uint32_t v = 0;
          for (int b = 0; b < bpp; ++b) v |= uint32_t{from[y * fromPitch + x * bpp + b]} << (8 * b);
          if (v == key) continue;
          for (int b = 0; b < bpp; ++b) want[y * toPitch + x * bpp + b] = from[y * fromPitch + x * bpp + b];
        }
      }
      ASSERT_TRUE(CopyKeyedPixelRows(from.data(), fromPitch, to.data(), toPitch, width, rows, bpp, key));
      EXPECT_EQ(to, want) << bpp << " bytes a pixel, " << width << " wide";
    }
  }
}

}  // namespace
}  // namespace orch::test
