#pragma once
// A second reader for bitmap files that SDL's own reader refuses, such as
// 32-bit bitmaps whose bit-field masks put the colours in an order SDL has
// no pixel format for (some painting programs write them so). The program
// installs the reader at start-up; the display has no image library of its
// own beyond SDL's.
#include <cstdint>
#include <string>
#include <vector>

namespace orch {

// A picture read from a file: rows from the top, each pixel 0xRRGGBB (an
// alpha channel is dropped; the game has no transparency but black).
struct DecodedBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Reads the bitmap file at path into out; false when it cannot.
using BitmapReader = bool (*)(const std::string& path, DecodedBitmap& out);

// Installs the reader asked when SDL cannot read a bitmap (null: none).
void SetFallbackBitmapReader(BitmapReader reader);

// Reads path with the installed reader. False when none is installed, when
// the file is no complete bitmap (its header promises more rows than the
// file holds, which some readers fill with whatever memory held), or when
// the reader refuses it or gives a picture of the wrong size.
bool ReadWithFallback(const std::string& path, DecodedBitmap& out);

}  // namespace orch
