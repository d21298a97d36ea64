#pragma once
// The shortest way through a level: a search over where the player stands,
// which keys are taken and doors open, and which triggers have run their
// scripts (with the tiles, moves, doors and energy those scripts change).
// It steps as the player steps (diagonals too) and counts energy as the
// game does: a route that drowns is no route. Drones are not simulated.
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/plain_walk.h"

namespace orch::levels {

// What the search takes for granted, as the route's text says it.
extern const char* const kRouteAssumptions;
// What a run is, for the route by runs.
extern const char* const kRunsAssumptions;

struct RouteEvent {
  int step = 0;  // the step that brings it about, from 1
  Cell at;
  std::string what;  // "takes the key", "runs script 1801"
};

struct Route {
  bool hasStart = false;
  bool byRuns = false;         // found by runs (SolveRunsRoute)
  bool found = false;          // a route leaves the level
  int steps = 0;               // its length in steps
  int waits = 0;               // passes it stands still, for crushers to open
  int runs = 0;                // by runs: how many
  std::string leaves;          // "by the exit at column 38, row 1", "by script 1805's jump to level 19"
  Cell start;
  std::vector<Cell> cells;     // where each step lands, in order
  std::vector<RouteEvent> events;
  std::vector<uint8_t> keys;   // the keys of each pass that plays it (solution.h bits; 0 for a wait)
  bool complete = true;        // false: the search stopped at its limit
  long states = 0;             // states searched
  // What no route reaches, each with its place.
  std::vector<Cell> items;
  std::vector<Cell> keysUnreached;
  std::vector<std::pair<int, Cell>> triggers;  // script number and cell
};

// Beyond these the search stops and says so: the memory its worlds take
// (each a copy of the map's tiles and triggers, and the best energy of every
// cell in every crusher phase), and the states it has queued.
struct SearchLimits {
  size_t worldBytes = size_t{160} << 20;
  size_t states = 3000000;
};

Route SolveRoute(const LevelData& level, const SearchLimits& limits = SearchLimits{});

// The shortest route a person plays by runs: each move holds one direction
// (a diagonal at the map's edge goes on as the game turns it) until the
// gardener stops, at a wall, scenery, a closed door, a shut crusher, a
// vanishing item or the map's edge, or until something happens under him:
// a key taken, a script run (a move, a changed map or energy), an exit. A run
// that would drown him is no run. Its length still counts steps. Only what
// the route needs is searched: the lists of what no route reaches stay empty.
Route SolveRunsRoute(const LevelData& level, const SearchLimits& limits = SearchLimits{});

// The route's lines: its length and end, its keys and scripts, the way in
// key letters, and what it cannot reach.
std::string RouteText(const Route& route);

// "R 12, DR 3, - 4, D 4": the keys that play the route, pass by pass, as a
// solution writes them ("-" a wait).
std::string RouteKeys(const Route& route);

}  // namespace orch::levels
