#pragma once
// How a drone reads the map around itself. Every lookup goes through the
// bounds-checked map: a cell outside it throws GameFailure.
#include <cstdint>

namespace orch {

// The cell index of a drone coordinate moved by offset cells:
// pixel / 16 + offset, rounded half to even.
int16_t DroneCellIndex(int16_t pixel, int offset = 0);

// Whether the TileMap cell keeps drones out (wall, water, doors that are
// closed or opening, crushers closed or open).
bool DroneBlocked(int column, int row);

// Whether the TileMap cell is one of the codes that stop a patroller held
// between two of them (wall and water).
bool PatrolStop(int column, int row);

}  // namespace orch
