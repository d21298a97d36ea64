#include "levels/map_shape.h"

#include <algorithm>
#include <queue>
#include <vector>

#include "game/tiles.h"

namespace orch::levels {
namespace {

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kColumns && y < kRows; }

// A door opens, a crusher opens in its cycle, an item vanishes into floor:
// what a drone may cross once that has happened. Crushers keep drones out in
// every frame they block them in.
bool DroneMayEverEnter(int16_t code) {
  if (code >= TILE_CLOSED_DOOR && code <= 56) return true;
  if (code >= 59 && code <= 77) return false;
  return RoleOf(code).droneOpen;
}

}  // namespace

bool IsWalkableCode(int16_t code) {
  // Items in their vanishing frames, doors, keys and crushers in every
  // frame: each becomes or cycles into a cell the player can enter.
  if (code >= 13 && code <= 77) return true;
  return RoleOf(code).player != PlayerEffect::Blocked;
}

CellSet WalkableCells(const LevelData& level) {
  CellSet cells{};
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) cells[x][y] = IsWalkableCode(level.tiles[x][y]);
  }
  return cells;
}

CellSet ReachableGround(const LevelData& level) {
  CellSet ground{};
  const Cell start = PlayerStart(level);
  if (start.column < 0) return ground;
  const CellSet walkable = WalkableCells(level);
  std::queue<Cell> open;
  ground[start.column][start.row] = true;
  open.push(start);
  while (!open.empty()) {
    const Cell c = open.front();
    open.pop();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = c.column + dx, y = c.row + dy;
        if (!Inside(x, y) || ground[x][y] || !walkable[x][y]) continue;
        ground[x][y] = true;
        open.push(Cell{x, y});
      }
    }
  }
  return ground;
}

int LoopsOf(const LevelData& level) {
  // The ground joins diagonally, so what it walks round is joined side by
  // side: each group of other cells, joined side by side, that does not reach
  // the map's edge is one loop.
  const CellSet ground = ReachableGround(level);
  // A frame one cell wide round the map stands for the world outside it.
  constexpr int W = kColumns + 2, H = kRows + 2;
  std::vector<int> group(W * H, -1);
  auto other = [&](int x, int y) { return x == 0 || y == 0 || x == W - 1 || y == H - 1 || !ground[x - 1][y - 1]; };
  int loops = 0;
  for (int sx = 0; sx < W; ++sx) {
    for (int sy = 0; sy < H; ++sy) {
      if (!other(sx, sy) || group[sx * H + sy] >= 0) continue;
      const bool outside = sx == 0 && sy == 0;
      std::queue<std::pair<int, int>> open;
      open.push({sx, sy});
      group[sx * H + sy] = 1;
      while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop();
        const int nx[] = {x - 1, x + 1, x, x};
        const int ny[] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 0 || ny[k] < 0 || nx[k] >= W || ny[k] >= H) continue;
          if (!other(nx[k], ny[k]) || group[nx[k] * H + ny[k]] >= 0) continue;
          group[nx[k] * H + ny[k]] = 1;
          open.push({nx[k], ny[k]});
        }
      }
      if (!outside) ++loops;
    }
  }
  return loops;
}

CellSet CorridorCells(const LevelData& level) {
  const CellSet walkable = WalkableCells(level);
  CellSet open{};  // in some 2 x 2 block of walkable cells
  for (int x = 0; x + 1 < kColumns; ++x) {
    for (int y = 0; y + 1 < kRows; ++y) {
      if (walkable[x][y] && walkable[x + 1][y] && walkable[x][y + 1] && walkable[x + 1][y + 1]) {
        open[x][y] = open[x + 1][y] = open[x][y + 1] = open[x + 1][y + 1] = true;
      }
    }
  }
  CellSet corridor{};
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) corridor[x][y] = walkable[x][y] && !open[x][y];
  }
  return corridor;
}

int DroneReach(const LevelData& level, int kind, Cell start) {
  if (!Inside(start.column, start.row)) return 0;
  CellSet seen{};
  std::queue<Cell> open;
  seen[start.column][start.row] = true;
  open.push(start);
  int reach = 0;
  while (!open.empty()) {
    const Cell c = open.front();
    open.pop();
    ++reach;
    const int dx[] = {-1, 1, 0, 0};
    const int dy[] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
      if (kind == 1 && dx[k] != 0) continue;  // up and down its column
      if (kind == 2 && dy[k] != 0) continue;  // along its row
      const int x = c.column + dx[k], y = c.row + dy[k];
      if (!Inside(x, y) || seen[x][y] || !DroneMayEverEnter(level.tiles[x][y])) continue;
      seen[x][y] = true;
      open.push(Cell{x, y});
    }
  }
  return reach;
}

Overlap LayoutOverlap(const LevelData& a, const LevelData& b) {
  const CellSet wa = WalkableCells(a);
  const CellSet wb = WalkableCells(b);
  const char* names[] = {"as drawn", "mirrored left to right", "mirrored top to bottom", "turned half way"};
  // Two open fields share most of their ground whatever stands on it, and
  // two mazes share most of their walls whatever way runs through them: a
  // floor plan is the same only when both its ground and its obstacles are.
  // The outer ring is every level's, so it counts for neither.
  const auto jaccard = [](int both, int either) { return either == 0 ? 1.0 : static_cast<double>(both) / either; };
  Overlap best;
  for (int t = 0; t < 4; ++t) {
    int groundBoth = 0, groundEither = 0, blockedBoth = 0, blockedEither = 0;
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        const int bx = (t & 1) ? kColumns - 1 - x : x;
        const int by = (t & 2) ? kRows - 1 - y : y;
        groundBoth += wa[x][y] && wb[bx][by];
        groundEither += wa[x][y] || wb[bx][by];
        const bool inner = x > 0 && y > 0 && x < kColumns - 1 && y < kRows - 1;
        if (!inner) continue;
        blockedBoth += !wa[x][y] && !wb[bx][by];
        blockedEither += !wa[x][y] || !wb[bx][by];
      }
    }
    const double share = groundEither == 0 ? 0 : std::min(jaccard(groundBoth, groundEither), jaccard(blockedBoth, blockedEither));
    if (t == 0 || share > best.share) best = Overlap{share, names[t]};
  }
  return best;
}

}  // namespace orch::levels
