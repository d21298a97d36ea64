#pragma once
// The player's and the drones' sprite sheets, seen from above, on black.
#include "canvas.h"

namespace orch::assets {

// 128 x 16: up, down, right, left, up-right, down-right, down-left, up-left.
Canvas MakePlayerSheet();
// 64 x 48: one row per drone kind (1 chaser, 2 vertical, 3 horizontal
// patroller), frames up, down, right, left.
Canvas MakeDroneSheet();

}  // namespace orch::assets
