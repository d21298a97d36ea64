#pragma once
// The flat colour of a tile's role (0xRRGGBB), for a level drawn without its
// tileset's pictures: floor green, walls brown, water blue, exits yellow,
// items red, doors and keys gold, drones grey, crushers purple.
#include <cstdint>

namespace orch::levels {

uint32_t RoleColourRgb(int code);

}  // namespace orch::levels
