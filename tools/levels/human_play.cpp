/*
 * Plays a recorded solution the way a person might, using Replay and ReplayGame, and reports each
 * way it fails as text. JitterReplays replays jittered copies over seeds 1 to replays and counts
 * those that finish. WaitFault stands still for kLookPasses passes before the solution.
 * RestartFaults dies at three points and then stands still. Each check builds a fresh game from
 * the set, the level and the solution's seed, so no state carries from one check to the next.
 */
#include "levels/human_play.h"

#include <algorithm>

#include "levels/jitter.h"

namespace orch::levels {

JitterOutcome JitterReplays(const ReplaySet& set, int level, const Solution& solution, int replays) {
  JitterOutcome outcome;
  outcome.replays = replays;
  // Seeds run from 1 to replays, so the same count always gives the same replays; with replays 0
  // none runs.
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(replays); ++seed) {
    ReplayResult r = Replay(set, level, JitterSolution(solution, seed));
    if (r.finished) {
      ++outcome.reached;
    } else {
      // Only failed replays leave a message, so misses has replays minus reached entries.
      outcome.misses.push_back("jitter seed " + std::to_string(seed) + ": " + r.failure);
    }
  }
  return outcome;
}

std::string WaitFault(const ReplaySet& set, int level, const Solution& solution) {
  ReplayGame game(set, level, solution.seed);
  // The wait and the solution share one game, so the solution starts from where the player stands
  // after the wait, not from a fresh start.
  const ReplayResult& still = game.Play(std::vector<uint8_t>(kLookPasses, 0));
  if (still.died) return "standing still at the start: " + still.failure;
  if (still.finished) return "";  // a script took the player away; nothing to wait for
  // The game stopped during the wait without a death or a finish, so its own failure text is the
  // fault.
  if (game.stopped()) return still.failure;
  const ReplayResult& r = game.Play(solution.passes);
  if (r.finished) return "";
  return "the solution after standing still " + std::to_string(kLookPasses) + " passes: " + r.failure;
}

std::vector<std::string> RestartFaults(const ReplaySet& set, int level, const Solution& solution) {
  const size_t n = solution.passes.size();
  std::vector<std::string> faults;
  // The three stopping points: for 9 passes they are 1, 3 and 6; for 1 pass they are 1, 0 and 0;
  // an empty solution gives 0 three times, and repeated points are played again.
  for (size_t at : {std::min<size_t>(1, n), n / 3, 2 * n / 3}) {
    ReplayGame game(set, level, solution.seed);
    // Plays only the first `at` passes of the solution.
    game.Play(std::vector<uint8_t>(solution.passes.begin(), solution.passes.begin() + static_cast<long>(at)));
    if (game.stopped()) continue;  // the plain replay tells what went wrong
    game.Die();
    const std::string when = "a death after pass " + std::to_string(at) + ", then standing still: ";
    // The death itself ended the game, so there is no restart to stand through.
    if (game.stopped()) {
      faults.push_back(when + game.result().failure);
      continue;
    }
    const ReplayResult& still = game.Play(std::vector<uint8_t>(kLookPasses, 0));
    // Only a death while standing counts; finishing or any other stop during the wait adds no
    // entry.
    if (still.died) faults.push_back(when + still.failure);
  }
  return faults;
}

}  // namespace orch::levels
