/*
 * Stores each map layer column by column and keeps the world in one function-local static, which
 * ResetWorld overwrites with a default-built value.
 */
#include "game/world_state.h"

#include "game/failure.h"

namespace orch {

int16_t& MapLayer::operator()(int x, int y) {
  if (!Inside(x, y)) throw GameFailure("map cell outside the map");
  // Column-major order: cell (2, 3) is at 2 * 30 + 3 = 63.
  return cells_[static_cast<size_t>(x * MAP_ROWS + y)];
}

int16_t MapLayer::operator()(int x, int y) const {
  if (!Inside(x, y)) throw GameFailure("map cell outside the map");
  return cells_[static_cast<size_t>(x * MAP_ROWS + y)];
}

namespace {
WorldState& Instance() {
  static WorldState world;
  return world;
}
}  // namespace

WorldState& World() { return Instance(); }

void ResetWorld() { Instance() = WorldState{}; }

}  // namespace orch
