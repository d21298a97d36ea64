#pragma once
// Whether a level's exit is gated: with every closed door, water, crusher,
// wall and piece of scenery in the way, can the player still walk from the
// start to an exit over plain cells (floor, flowers, items, keys, trigger
// cells, open doors)? The player steps to any of the eight neighbours.
#include "levels/level_data.h"

namespace orch::levels {

// Whether the player may cross the cell of this tile code on a plain walk.
bool IsPlainCell(int16_t code);

// The cell the game puts the player on: the last start marker, column by
// column and row by row, as the loader reads them.
struct Cell {
  int column = -1;
  int row = -1;
};
Cell PlayerStart(const LevelData& level);

struct PlainWalk {
  bool hasStart = false;
  bool reachesExit = false;  // false: the exit is gated
  int steps = 0;             // the shortest plain walk, when there is one
};

PlainWalk ShortestPlainWalk(const LevelData& level);

}  // namespace orch::levels
