#pragma once
// What a player meets in a level, read off its map and a replay of its
// solution: how much of the walk treads old ground, whether the ground has
// loops or only corridors, whether each drone can move and comes near, and
// which mechanics the solution really meets.
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/plain_walk.h"
#include "levels/solution_trace.h"

namespace orch::levels {

// A drone within this many cells (either way, diagonals counting one) of the
// player is near it.
constexpr int kNearCells = 3;

struct DroneFigures {
  int slot = 0;  // 0 chaser, 1 column patroller, 2 row patroller
  Cell start;
  int reach = 0;       // cells it could ever stand on
  int nearPasses = 0;  // passes of the solution it spends near the player
  bool moved = false;  // it left its start during the solution
};

struct DesignFigures {
  int loops = 0;
  bool traced = false;     // the figures below come from a replay of the solution
  int distinctCells = 0;   // cells the player stood on, the start included
  int steps = 0;           // moving steps
  int retreadSteps = 0;    // onto a cell walked already
  int thirdSteps = 0;      // onto a cell walked twice already
  int corridorSteps = 0;   // onto a cell of a one-cell corridor
  int passes = 0;          // passes traced
  std::vector<DroneFigures> drones;
  std::vector<std::string> met;  // the mechanics the solution meets, in MechanicsOf's order

  double Share(int part) const { return steps == 0 ? 0 : static_cast<double>(part) / steps; }
};

std::string DroneName(int slot);

// The figures of the map alone (loops, drone reach), and with a trace those
// of the walk.
DesignFigures DesignFiguresOf(const LevelData& level, const SolutionTrace* trace);

// The warnings the figures give: drones that cannot move, stand still all
// the solution long, or never come near.
std::vector<std::string> DesignWarnings(const DesignFigures& figures);

// The printed lines, each indented by two blanks.
std::string DesignText(const DesignFigures& figures);

// "0.48": a share with two decimals.
std::string ShareText(double share);

}  // namespace orch::levels
