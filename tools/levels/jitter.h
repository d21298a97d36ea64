#pragma once
// What a person does to a recorded solution: presses and releases each key a
// little early or late, and looks at a level for a moment before moving.
#include <cstdint>
#include <vector>

#include "levels/solution.h"

namespace orch::levels {

// How far a key change may move, in passes, either way.
constexpr int kJitterPasses = 3;
// The replays of a level with jitter, their seeds (1..kJitterReplays), and
// how many of them must reach the exit.
constexpr int kJitterReplays = 10;
constexpr int kJitterNeeded = 8;
// The jitter rate of a level's figures: replays with seeds 1..kJitterRateReplays,
// of which at least kJitterRatePercent in a hundred should reach the exit.
constexpr int kJitterRateReplays = 200;
constexpr int kJitterRatePercent = 95;
// The moment a person needs to see a level, at its start and after every
// restart from a death: 2 seconds at 60 passes a second.
constexpr int kLookPasses = 120;

// The solution with every key change (the pass where the held keys differ
// from the pass before) moved by a draw in -kJitterPasses..kJitterPasses of a
// random source seeded with jitterSeed. Changes keep their order; one moved
// past its neighbour leaves the keys between them out. The last keys are
// held kJitterPasses passes longer, so a late last change still arrives. The
// game's seed is kept. The same seeds give the same replay on every machine.
Solution JitterSolution(const Solution& solution, uint32_t jitterSeed);

// The solution after `passes` passes with no key held.
Solution AfterStandingStill(const Solution& solution, int passes);

// The key segments of a solution: runs of passes with the same keys held.
int KeySegments(const Solution& solution);

}  // namespace orch::levels
