#pragma once
// Qt's image reader as the display's second reader of bitmap files: it
// takes bit-field bitmaps whose colour order SDL's reader refuses.
#include <string>

#include "display/bitmap_fallback.h"

namespace orch {

// Reads the bitmap file at path (bitmaps only, whatever the name).
bool ReadBitmapWithQt(const std::string& path, DecodedBitmap& out);

}  // namespace orch
