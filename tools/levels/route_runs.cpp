// The shortest route a person plays: each move holds a direction until the
// gardener stops or something happens under him, its length counted in
// steps.
#include <climits>

#include "levels/route_search.h"

namespace orch::levels::route_search {

Route Search::RunByRuns() {
  Route route;
  route.byRuns = true;
  if (!Begin(route)) return route;
  int goal = -1, goalRun = -1, goalSteps = INT_MAX;
  Next goalStep;
  // Runs cost their steps and waits nothing: the nodes are taken by their
  // steps, fewest first, until no run from them can beat the best way out.
  bool stopped = false;
  for (size_t s = 0; s < buckets_.size() && static_cast<int>(s) + 1 < goalSteps && !stopped; ++s) {
    for (size_t k = 0; k < buckets_[s].size(); ++k) {
      if (OverLimits()) {
        route.complete = false;
        stopped = true;
        break;
      }
      const int i = buckets_[s][k];
      const Node node = nodes_[i];
      // An arrival taken before, with no more steps, and as much energy or
      // more, leaves nothing for this one to find.
      int16_t& settled = settled_[node.world][node.cell * phases_ + node.phase];
      if (settled >= node.energy) continue;
      settled = node.energy;
      metCrusher_ = false;
      for (int r = 0; r < 8; ++r) {
        Node end = node;
        int moved = 0;
        const Next n = Walk(node, kRunKeys[r], [&](const Node& at) {
          end = at;
          ++moved;
        });
        if (n.kind == Next::Leave) {
          if (node.steps + moved + 1 < goalSteps) {
            goal = i;
            goalRun = r;
            goalStep = n;
            goalSteps = node.steps + moved + 1;
          }
          continue;
        }
        if (n.kind == Next::None || moved == 0) continue;  // it kills the player, or goes nowhere
        end.parent = i;
        end.run = static_cast<int8_t>(r);
        if (!Dominated(end.world, end.cell, end.phase, end.steps, end.energy)) Push(end, false);
      }
      // Waiting changes nothing but the crushers' phase: it helps only where
      // a run from here meets one.
      if (metCrusher_) Wait(node, i);
    }
  }
  route.states = static_cast<long>(nodes_.size());
  if (goal >= 0) Trace(route, goal, goalStep, goalRun);
  return route;
}

}  // namespace orch::levels::route_search
