#pragma once
// Lines of heads-up text kept ready between passes. A line whose text, font
// and back buffer are the same as in the last pass is copied in one piece
// (keyed) instead of glyph by glyph; the picture is the same either way.
#include <cstdint>
#include <string>

#include "game/surface.h"

namespace orch {

// Draws text (already cut to what the line shows) into BackBuffer at (0, y)
// from the line kept for y. Returns false when no line could be made, and
// the caller draws glyph by glyph instead.
bool DrawKeptLine(const std::string& text, int16_t y);

// Lets every kept line go (the display is being released).
void ForgetKeptLines();

}  // namespace orch
