#pragma once
// The solver's route played in the game itself, drones, speed and all: what
// the search leaves out shows where the game parts from the route.
#include <string>

#include "levels/level_data.h"
#include "levels/replay.h"
#include "levels/route_solver.h"

namespace orch::levels {

struct RoutePlay {
  bool leaves = false;    // the route leaves the level in the game too
  std::string failure;    // why not: a death, a stall
  std::string departure;  // the first pass where the game puts the player elsewhere, if it does
};

// Plays level `number` of the set with the route's keys and the seed given.
RoutePlay PlayRoute(const ReplaySet& set, int number, const LevelData& level, const Route& route, uint32_t seed);

// "the route leaves the level", or the failure and the departure.
std::string RoutePlayText(const RoutePlay& play);

}  // namespace orch::levels
