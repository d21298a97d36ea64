#pragma once
// A solution played as a person plays it: the key changes a little early or
// late, a look at the level before moving, and a look again after a restart
// from a death (levels/jitter.h has the numbers). Each check names what went
// wrong, with the pass and the player's place; the caller adds the level.
#include <string>
#include <vector>

#include "levels/jitter.h"
#include "levels/replay.h"
#include "levels/solution.h"

namespace orch::levels {

struct JitterOutcome {
  int replays = 0;                  // replays played
  int reached = 0;                  // replays that left the level
  std::vector<std::string> misses;  // "jitter seed 3: death (Robot) in pass 212, at ..."
  bool passed() const { return reached >= kJitterNeeded; }
  // At least kJitterRatePercent in a hundred reached the exit.
  bool RateHolds() const { return reached * 100 >= replays * kJitterRatePercent; }
};

// Replays with jitter seeds 1..replays.
JitterOutcome JitterReplays(const ReplaySet& set, int level, const Solution& solution, int replays = kJitterReplays);

// kLookPasses passes standing still at the start, then the solution. Empty
// when the player survives the wait and the solution still finishes.
std::string WaitFault(const ReplaySet& set, int level, const Solution& solution);

// The solution played up to a few passes (the first, a third and two thirds
// of the way), a death there, and kLookPasses passes standing still after
// the restart. One entry per death while standing.
std::vector<std::string> RestartFaults(const ReplaySet& set, int level, const Solution& solution);

}  // namespace orch::levels
