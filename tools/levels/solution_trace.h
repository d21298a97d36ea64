#pragma once
// A solution followed pass by pass in a headless replay: where the player
// stands after every pass, each step taken and the tile it entered, where the
// drones stand, and which scripts ran. The design figures are read off it.
#include <array>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/plain_walk.h"
#include "levels/replay.h"
#include "levels/solution.h"

namespace orch::levels {

struct TracedStep {
  Cell to;
  int16_t code = 0;  // the tile the step entered, as it was before the pass
};

struct SolutionTrace {
  bool finished = false;  // the level was left
  std::string failure;
  Cell start;                                // where the player stood before the first pass
  std::vector<Cell> player;                  // after each pass played on the level
  std::vector<TracedStep> steps;             // in order: two in a pass with the speed item
  std::array<bool, 3> placed{};              // the level has the drone's start marker
  std::array<std::vector<Cell>, 3> drones;   // after each pass, for the placed drones
  std::vector<int> scripts;                  // the scripts that ran, in order
};

// Plays the solution until the level is left. The pass that leaves it is not
// part of the trace. A pass that moves the player further than two steps in
// one line (a script's M_FRT) is a jump, not a step.
SolutionTrace TraceSolution(const ReplaySet& set, int level, const LevelData& data, const Solution& solution);

}  // namespace orch::levels
