/*
 * Turns drone pixel coordinates into map cells, then reads each cell's tile role to say whether
 * drones may enter it or a patroller stops.
 */
#include "gameplay/drone_cells.h"

#include "game/numbers.h"
#include "game/tiles.h"
#include "game/world_state.h"

namespace orch {

int16_t DroneCellIndex(int16_t pixel, int offset) {
  return ToInt16(static_cast<double>(pixel) / TILE_SIZE + offset);
}

// Blocked is the negation of the role's droneOpen flag, so any tile code whose role is not marked
// open keeps drones out.
bool DroneBlocked(int column, int row) { return !RoleOf(World().TileMap(column, row)).droneOpen; }

bool PatrolStop(int column, int row) { return RoleOf(World().TileMap(column, row)).droneStop; }

}  // namespace orch
