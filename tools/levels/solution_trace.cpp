/*
 * Replays a solution pass by pass in a ReplayGame and reads the shared World() state after each
 * pass. The map is copied before each pass, so the tile a step entered and the trigger it landed
 * on are read as they were. A move of one cell, or of two cells in a straight line, counts as
 * steps. Any other move is a jump, credited to a nearby armed trigger whose script holds M_FRT.
 * Tracing stops at the pass that leaves the level or at a failure.
 */
#include "levels/solution_trace.h"

#include <algorithm>
#include <cstdlib>

#include "game/world_state.h"
#include "game/tiles.h"
#include "levels/script_lines.h"

namespace orch::levels {
namespace {

// World positions are in pixels, 16 to a cell: for example, PlayerX 40 is column 2.
Cell PlayerCell() { return Cell{World().PlayerX / 16, World().PlayerY / 16}; }

bool OnMap(Cell c) { return c.column >= 0 && c.row >= 0 && c.column < kColumns && c.row < kRows; }

struct MapCopy {
  Layer tiles{};
  Layer triggers{};
};

MapCopy CopyOfMap() {
  MapCopy m;
  const WorldState& w = World();
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      m.tiles[x][y] = w.TileMap(x, y);
      m.triggers[x][y] = w.ScriptMap(x, y);
    }
  }
  return m;
}

bool Moves(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return CommandWordOf(l) == "M_FRT"; });
}

}  // namespace

SolutionTrace TraceSolution(const ReplaySet& set, int level, const LevelData& data, const Solution& solution) {
  SolutionTrace t;
  for (const auto& column : data.tiles) {
    for (int16_t code : column) {
      // A drone's start code marks that drone as placed, at index code minus TILE_DRONE0_START.
      if (code >= TILE_DRONE0_START && code <= TILE_DRONE2_START) t.placed[code - TILE_DRONE0_START] = true;
    }
  }
  ReplayGame game(set, level, solution.seed);
  if (game.stopped()) {
    t.failure = game.result().failure;
    return t;
  }
  t.start = PlayerCell();
  Cell at = t.start;
  for (uint8_t keys : solution.passes) {
    // Copied before the pass, because the pass may change tiles and disarm triggers.
    const MapCopy before = CopyOfMap();
    const ReplayResult& r = game.Play({keys});
    if (r.finished) {
      t.finished = true;
      return t;
    }
    if (game.stopped()) {
      t.failure = r.failure;
      return t;
    }
    const Cell now = PlayerCell();
    const int dx = now.column - at.column;
    const int dy = now.row - at.row;
    const int far = std::max(std::abs(dx), std::abs(dy));
    // Two cells count only along a straight line, with both differences even. For example, dx 2
    // and dy -2, or dx 0 and dy 2, are steps, but dx 2 and dy 1 is a jump.
    const bool straight = far <= 1 || (far == 2 && dx % 2 == 0 && dy % 2 == 0);
    if (straight && OnMap(now) && OnMap(at)) {
      if (far == 2) {
        const Cell mid{at.column + dx / 2, at.row + dy / 2};
        // The cell passed over in a two-cell move is recorded first, with its tile as it was
        // before the pass.
        t.steps.push_back({mid, before.tiles[mid.column][mid.row]});
      }
      if (far >= 1) t.steps.push_back({now, before.tiles[now.column][now.row]});
      const int16_t n = before.triggers[now.column][now.row];
      // A trigger counts as run when the pass changed its number under the landing cell.
      if (n >= 1 && World().ScriptMap(now.column, now.row) != n) t.scripts.push_back(n);
    } else {
      // A script moved the player: it ran on an armed trigger a step or two
      // from where the player stood, and stays armed.
      for (int x = at.column - 2; x <= at.column + 2; ++x) {
        for (int y = at.row - 2; y <= at.row + 2; ++y) {
          if (!OnMap(Cell{x, y})) continue;
          const int16_t n = before.triggers[x][y];
          if (n >= 1 && data.scripts.count(n) && Moves(data.scripts.at(n))) {
            t.scripts.push_back(n);
            // Pushing x past the range ends the outer loop too, so only the first match is
            // credited, scanning column by column.
            x = at.column + 3;
            break;
          }
        }
      }
    }
    at = now;
    t.player.push_back(now);
    // Only drones whose start marker is on the map get positions.
    for (int d = 0; d < 3; ++d) {
      if (t.placed[d]) t.drones[d].push_back(Cell{World().DroneX[d] / 16, World().DroneY[d] / 16});
    }
  }
  t.failure = game.result().failure;
  return t;
}

}  // namespace orch::levels
