#pragma once
// The shape of a level's ground: the cells a player can ever walk (every
// door open, crushers crossed in their open frame, water waded), its loops,
// its one-cell corridors, how far each drone can ever go, and how much two
// levels share their floor plan.
#include <array>
#include <string>

#include "levels/level_data.h"
#include "levels/plain_walk.h"

namespace orch::levels {

using CellSet = std::array<std::array<bool, kRows>, kColumns>;

// Whether a player can ever stand on a cell of this code: everything but
// walls, drone starts and scenery.
bool IsWalkableCode(int16_t code);
CellSet WalkableCells(const LevelData& level);

// The walkable cells a player can get to from the start, stepping to any of
// the eight neighbours. Empty without a start.
CellSet ReachableGround(const LevelData& level);

// Independent cycles of the ground the player can get to: the obstacles it
// walks all the way round. 0 means one route everywhere.
int LoopsOf(const LevelData& level);

// The walkable cells that lie in no 2 x 2 block of walkable cells: the
// one-cell corridors, their bends and their junctions.
CellSet CorridorCells(const LevelData& level);

// The cells a drone could ever reach from its start with every door open:
// the chaser steps in four directions, a patroller along its column or row.
// kind 0 chaser, 1 column patroller, 2 row patroller.
int DroneReach(const LevelData& level, int kind, Cell start);

// How much two floor plans are the same: walkable cells in common over
// walkable cells in either, and likewise the cells that stop a player inside
// the outer ring, the smaller of the two; at the best of the level as it is,
// mirrored left to right, top to bottom, and turned half way.
struct Overlap {
  double share = 0;
  std::string how;  // "as drawn", "mirrored left to right", ...
};
Overlap LayoutOverlap(const LevelData& a, const LevelData& b);

}  // namespace orch::levels
