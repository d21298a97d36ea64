/*
 * Finds the player's start, then runs a breadth-first search over plain cells. The first exit
 * taken off the queue is therefore a nearest one, and its step count is the walk's length.
 */
#include "levels/plain_walk.h"

#include <array>
#include <queue>

#include "game/tiles.h"

namespace orch::levels {
namespace {

bool IsExit(int16_t code) { return RoleOf(code).player == PlayerEffect::Exit; }

}  // namespace

bool IsPlainCell(int16_t code) {
  if (code >= 59 && code <= 77) return false;  // a crusher, open or not, is a gate
  if (code >= 13 && code <= 47) return true;   // items, also while they vanish into floor
  switch (RoleOf(code).player) {
    case PlayerEffect::Move:
    case PlayerEffect::Exit:
    case PlayerEffect::Key:
      return true;
    default:
      return false;
  }
}

Cell PlayerStart(const LevelData& level) {
  Cell start;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      // There is no break here, so a later marker overwrites an earlier one and the last marker
      // wins; with no marker the column stays at -1.
      if (level.tiles[x][y] == TILE_PLAYER_START) start = Cell{x, y};
    }
  }
  return start;
}

PlainWalk ShortestPlainWalk(const LevelData& level) {
  PlainWalk walk;
  const Cell start = PlayerStart(level);
  if (start.column < 0) return walk;
  walk.hasStart = true;
  // The value -1 marks a cell not yet reached, so each cell is queued at most once.
  std::array<std::array<int, kRows>, kColumns> steps;
  for (auto& column : steps) column.fill(-1);
  std::queue<Cell> open;
  steps[start.column][start.row] = 0;
  open.push(start);
  while (!open.empty()) {
    const Cell c = open.front();
    open.pop();
    const int here = steps[c.column][c.row];
    // The exit test is made when a cell leaves the queue, so a start cell that is itself an exit
    // gives 0 steps.
    if (IsExit(level.tiles[c.column][c.row])) {
      walk.reachesExit = true;
      walk.steps = here;
      return walk;
    }
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = c.column + dx;
        const int y = c.row + dy;
        if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= kColumns || y >= kRows) continue;
        if (steps[x][y] >= 0 || !IsPlainCell(level.tiles[x][y])) continue;
        // A diagonal step costs 1, the same as a straight one, so a cell two columns and two rows
        // away is 2 steps.
        steps[x][y] = here + 1;
        open.push(Cell{x, y});
      }
    }
  }
  return walk;
}

}  // namespace orch::levels
