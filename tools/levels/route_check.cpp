/*
 * Replays a solver route in the game and compares, pass by pass, the player's traced cell with the
 * cell the route expects. It records the first pass where they differ, along with whether the
 * level was left and why not.
 */
#include "levels/route_check.h"

#include "levels/solution_trace.h"

namespace orch::levels {

RoutePlay PlayRoute(const ReplaySet& set, int number, const LevelData& level, const Route& route, uint32_t seed) {
  RoutePlay play;
  const SolutionTrace trace = TraceSolution(set, number, level, Solution{seed, route.keys});
  play.leaves = trace.finished;
  play.failure = trace.failure;
  Cell at = route.start;
  size_t step = 0;
  for (size_t p = 0; p < trace.player.size() && p < route.keys.size(); ++p) {
    // Only passes with keys held move along the route's cells, so a pass with no keys expects the
    // player to stay put: keys {up, 0, left} expect cells[0], cells[0], cells[1].
    if (route.keys[p] != 0 && step < route.cells.size()) at = route.cells[step++];
    const Cell& was = trace.player[p];
    if (was.column != at.column || was.row != at.row) {
      play.departure = "the game leaves the route in pass " + std::to_string(p + 1) + ": at column " +
                       std::to_string(was.column) + ", row " + std::to_string(was.row) + " instead of column " +
                       std::to_string(at.column) + ", row " + std::to_string(at.row);
      break;
    }
  }
  return play;
}

std::string RoutePlayText(const RoutePlay& play) {
  if (play.leaves) return "the route leaves the level";
  return play.failure + (play.departure.empty() ? "" : "; " + play.departure);
}

}  // namespace orch::levels
