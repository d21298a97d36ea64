#pragma once
// The heads-up fonts: 40 glyph cells of 16 x 16 in one row, bright letters
// with a dark rim on black. Cells 0-25 "A"-"Z", 26-35 "0"-"9", 36 ":",
// 37 blank, 38 "=", 39 ".".
#include <string_view>

#include "canvas.h"

namespace orch::assets {

constexpr int kGlyphCells = 40;

// The glyph's design: seven rows of five characters, '#' for ink.
const std::string_view* GlyphRows(int cell);

// A font whose letters run from `top` colour at the top to `bottom` colour.
Canvas MakeFont(Rgb top, Rgb bottom);

}  // namespace orch::assets
