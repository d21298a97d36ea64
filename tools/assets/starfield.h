#pragma once
// The intro's starfield: purple stars of several sizes on black, always the
// same, so the title picture can be drawn over the very same sky.
#include "canvas.h"

namespace orch::assets {

Canvas MakeStarfield(int width = 320, int height = 240);

}  // namespace orch::assets
