/*
 * Finds a shortest way out of a level by searching nodes of the player's cell, world and energy,
 * and, in timed levels, crusher phase. Begin seeds the queue with the start node and with the
 * start cell's trigger. Run then expands each queued node into its eight neighbours through Step
 * and Offer, and adds a wait in timed levels. It keeps the first step that leaves the level and
 * stops early only at the limits. Trace turns the goal's chain of parents into cells, events and
 * key passes, and Unreached lists what the search never marked reached.
 */
#include "levels/route_solver.h"

#include <climits>

#include "levels/route_search.h"

namespace orch::levels {

const char* const kRouteAssumptions =
    "drones are not simulated; crushers cycle as drawn, and a wait for one costs what standing still costs "
    "(1 energy a pass inside a shut crusher or in water); a crusher a script draws, an opening door and a "
    "vanishing item are waited out; one step a pass (the speed item is not used)";

const char* const kRunsAssumptions =
    "a run holds one direction (diagonals too) until the gardener stops at a wall, a door, a shut crusher or "
    "the map's edge, or until a key, a script or an exit; the player may wait only where a run ended";

namespace route_search {

bool Search::Begin(Route& route) {
  const Cell start = PlayerStart(level_);
  // A negative column means the level has no player start: hasStart stays false and RouteText
  // prints only that.
  if (start.column < 0) return false;
  route.hasStart = true;
  route.start = start;
  reached_[Index(start.column, start.row)] = true;
  // Registers the unchanged world first, so it takes index 0, which the start node and
  // worldKeys_[0] below refer to.
  Intern(WorldKey{});
  Push(Node{0, static_cast<int16_t>(Index(start.column, start.row)), kStartEnergy, 0, 0, -1, -1, 0, false}, false);
  // A player who stands still at the start runs the trigger under it.
  const int startCell = Index(start.column, start.row);
  // The offered node has no parent and its step cell is the start cell, which Trace plays as one
  // pass of no keys.
  if (Armed(0, startCell)) {
    Next n;
    n.key = worldKeys_[0];
    n.cell = startCell;
    n.energy = kStartEnergy;
    // Standing still still advances the crusher phase, but only timed levels track a phase at all.
    n.phase = timed_ ? NextPhase(0) : 0;
    n.kind = Next::Move;
    RunTrigger(n);
    if (n.kind == Next::Move) Offer(n, 0, startCell, -1);
  }
  return true;
}

Route Search::Run() {
  Route route;
  if (!Begin(route)) return route;
  int goal = -1;
  Next goalStep;
  // Steps cost 1 and waits 0: the queue takes waits at its front.
  while (!queue_.empty()) {
    if (OverLimits()) {
      route.complete = false;
      break;
    }
    const int i = queue_.front();
    queue_.pop_front();
    const Node node = nodes_[i];
    if (node.energy < Best(node.world, node.cell, node.phase)) continue;  // a better arrival came later
    const Cell c = CellAt(node.cell);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Skips the node's own cell and any neighbour off the map.
        if ((dx == 0 && dy == 0) || !Inside(c.column + dx, c.row + dy)) continue;
        Next n = Step(node, Index(c.column + dx, c.row + dy));
        // Only the first leaving step is kept. The loop does not stop here: it goes on until the
        // queue empties or a limit is hit.
        if (n.kind == Next::Leave && goal < 0) {
          goal = i;
          goalStep = n;
        }
        if (n.kind == Next::Move) Offer(n, node.steps + 1, Index(c.column + dx, c.row + dy), i);
      }
    }
    // Only timed levels queue waits, because standing still changes nothing but the crusher phase.
    if (timed_) Wait(node, i);
  }
  // Every node created counts, including those later skipped for a better arrival.
  route.states = static_cast<long>(nodes_.size());
  // A lastRun of -1 tells Trace that the final step is a single step, not a run.
  if (goal >= 0) Trace(route, goal, goalStep, -1);
  Unreached(route);
  return route;
}

// Each axis adds at most one key bit. For example, a step from column 3, row 4 to column 4, row 3
// gives dx 1 and dy -1, so kKeyRight | kKeyUp.
uint8_t Search::KeysOfStep(Cell from, Cell to) {
  const int dx = to.column - from.column, dy = to.row - from.row;
  return static_cast<uint8_t>((dx < 0 ? kKeyLeft : 0) | (dx > 0 ? kKeyRight : 0) | (dy < 0 ? kKeyUp : 0) |
                              (dy > 0 ? kKeyDown : 0));
}

// The route as passes of keys. A taken item vanishes for a few passes and
// an opening door takes a few more before the player may enter it: where
// the route comes back too soon, it waits.
void Search::Trace(Route& route, int goal, const Next& last, int lastRun) {
  std::vector<int> chain;
  // Follows the parents from the goal back to the root, then reverses them into play order.
  for (int i = goal; i >= 0; i = nodes_[i].parent) chain.push_back(i);
  std::reverse(chain.begin(), chain.end());
  route.found = true;
  route.leaves = last.leaves;
  std::vector<int> ready(kCells, 0);    // the first pass the player may enter the cell
  std::vector<bool> taken(kCells, false);
  auto step = [&](int to, uint8_t keys) {
    // A positive wait means the cell becomes enterable only that many passes later. In timed
    // levels the wait is rounded up to whole kCrusherCycle passes, so crushers meet the route in
    // the phase the search assumed.
    int wait = ready[to] - static_cast<int>(route.keys.size());
    // Crushers keep their phase over whole cycles of waiting.
    if (wait > 0 && timed_) wait = (wait + kCrusherCycle - 1) / kCrusherCycle * kCrusherCycle;
    for (int p = 0; p < wait; ++p) route.keys.push_back(0);
    route.waits += std::max(0, wait);
    route.keys.push_back(keys);
    // Only the first visit to an item cell sets its vanish time; later visits wait on that time.
    if (IsItemCode(DrawnCode(to)) && !taken[to]) {
      taken[to] = true;
      ready[to] = static_cast<int>(route.keys.size()) + kItemVanishes;
    }
  };
  // Replays a run from a node, step by step.
  auto run = [&](const Node& from, int r) {
    ++route.runs;
    Walk(from, kRunKeys[r], [&](const Node& at) {
      step(at.stepCell, kRunKeys[r]);
      route.cells.push_back(CellAt(at.cell));
    });
  };
  Cell at = route.start;
  int world = 0;
  for (int i : chain) {
    const Node& node = nodes_[i];
    if (node.parent < 0 && node.stepCell >= 0) route.keys.push_back(0);  // stood on the start's trigger
    // A node without a step cell is a wait and plays as one pass of no keys.
    if (node.parent >= 0 && node.stepCell < 0) {
      ++route.waits;
      route.keys.push_back(0);
    }
    if (node.parent >= 0 && node.stepCell >= 0) {
      if (node.run >= 0) {
        run(nodes_[node.parent], node.run);
      } else {
        step(node.stepCell, KeysOfStep(at, CellAt(node.stepCell)));
        route.cells.push_back(CellAt(node.cell));
      }
    }
    // Any door closed in the previous node's world but not in this one becomes enterable
    // kDoorOpens passes after the current pass.
    for (int c = 0; c < kCells; ++c) {
      if (tiles_[world][c] == TILE_CLOSED_DOOR && tiles_[node.world][c] != TILE_CLOSED_DOOR) {
        ready[c] = static_cast<int>(route.keys.size()) + kDoorOpens;
      }
    }
    world = node.world;
    at = CellAt(node.cell);
    // Events are placed where the player stepped, which can differ from where the node left him.
    const Cell where = CellAt(node.stepCell >= 0 ? node.stepCell : node.cell);
    if (node.key) route.events.push_back({node.steps, where, "takes the key"});
    if (node.script != 0) route.events.push_back({node.steps, where, "runs script " + std::to_string(node.script)});
  }
  // By runs, the goal node's last run is replayed before the leaving step.
  if (lastRun >= 0) {
    run(nodes_[goal], lastRun);
    step(last.cell, kRunKeys[lastRun]);
  } else {
    step(last.cell, KeysOfStep(at, CellAt(last.cell)));
  }
  const Cell end = CellAt(last.cell);
  route.cells.push_back(end);
  // By runs, the length is the number of cells walked; otherwise it is one more than the goal
  // node's steps.
  route.steps = lastRun >= 0 ? static_cast<int>(route.cells.size()) : nodes_[goal].steps + 1;
  if (last.tookKey) route.events.push_back({route.steps, end, "takes the key"});
  if (last.script != 0) route.events.push_back({route.steps, end, "runs script " + std::to_string(last.script)});
}

// Scans every cell. A trigger is listed only if it numbers 1 or more and the level holds that
// script.
void Search::Unreached(Route& route) {
  for (int i = 0; i < kCells; ++i) {
    const Cell c = CellAt(i);
    if (reached_[i]) continue;
    const int16_t code = level_.tiles[c.column][c.row];
    if (IsItemCode(code)) route.items.push_back(c);
    if (code == TILE_KEY) route.keysUnreached.push_back(c);
    const int16_t n = level_.triggers[c.column][c.row];
    if (n >= 1 && level_.scripts.count(n)) route.triggers.push_back({n, c});
  }
}

}  // namespace route_search

Route SolveRoute(const LevelData& level, const SearchLimits& limits) {
  return route_search::Search(level, limits).Run();
}

Route SolveRunsRoute(const LevelData& level, const SearchLimits& limits) {
  return route_search::Search(level, limits, true).RunByRuns();
}

}  // namespace orch::levels
