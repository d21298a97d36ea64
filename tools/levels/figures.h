#pragma once
// The figures an author reads off a level: whether its exit is gated, the
// shortest plain walk when it is not, what it offers, which mechanics it
// uses, and how its solution plays (passes, key segments, jitter and the
// look at the start). The level compiler prints them and builds the README's
// level table from them; the tests hold the shipped set to them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/design_figures.h"
#include "levels/human_play.h"
#include "levels/level_data.h"
#include "levels/map_shape.h"
#include "levels/plain_walk.h"
#include "levels/replay.h"
#include "levels/route_check.h"
#include "levels/route_solver.h"
#include "levels/solution.h"

namespace orch::levels {

// A shortest route by runs (or, where none exists, in steps) under this
// share of the solution's moving steps may skip what the level means the
// player to do.
constexpr int kSkipPercent = 60;

struct LevelFigures {
  int number = 0;
  std::string title;  // text1
  std::string note;   // what the level teaches

  PlainWalk walk;
  int items = 0;          // items on the map (fruit, energy, brake, speed)
  int itemPoints = 0;     // what taking them all scores
  int scriptPoints = 0;   // what the scripts' POINT lines add up to
  std::vector<std::string> mechanics;

  bool hasSolution = false;
  bool finishes = false;       // the solution leaves the level
  std::string replayFailure;   // why it does not
  int passes = 0;              // passes played until the level is left
  int segments = 0;            // key segments in those passes
  int stillPasses = 0;         // passes of those with no key held
  int movingPasses = 0;        // passes of those that took the player somewhere else

  DesignFigures design;        // the map's shape, and with a solution the walk it makes
  Route route;                 // the solver's shortest route
  RoutePlay routePlay;         // that route played in the game (with a solution's seed)
  Route runs;                  // the shortest route a person plays by runs
  RoutePlay runsPlay;          // that one played in the game

  bool human = false;          // the jitter, wait and restart checks ran
  JitterOutcome jitter;        // kJitterRateReplays replays
  std::string waitFault;
  std::vector<std::string> restartFaults;
};

// The figures of level `number` of the set. With human set, the solution is
// also played with jitter (kJitterRateReplays times), after a wait, and after
// a restart.
// jitterReplays sets how many (a quick look may take fewer).
LevelFigures FiguresOf(const ReplaySet& set, int number, const LevelData& level, const Solution* solution,
                       bool human, int jitterReplays = kJitterRateReplays);

// The mechanics a level uses, in a fixed order: "water", "keys and doors",
// "crushers", ..., "scripts (C_BLK, S_MSG)".
std::vector<std::string> MechanicsOf(const LevelData& level);

// What an author should look at: drones that cannot move or never come
// near, a solver's route by runs far shorter than the solution (a possible
// skip; the route in steps stands in where no route by runs exists), a
// jitter rate under the line.
std::vector<std::string> FiguresWarnings(const LevelFigures& figures);

// The figures as the compiler prints them: the title line, then one
// indented line each, the warnings last.
std::string FiguresText(const LevelFigures& figures);

// Figures of a whole set, over the levels with a solution that finishes.
struct MechanicUse {
  std::string mechanic;  // as the figures name what a player meets; a script command as "script C_BLK"
  int firstLevel = 0;
  int levels = 0;        // how many levels a player meets it in
};
struct OverlapPair {
  int first = 0;
  int second = 0;
  Overlap overlap;
};
// Pairs of levels whose floor plans share at least this much are listed.
constexpr double kOverlapListed = 0.80;

struct SetFigures {
  int levels = 0;
  double medianPasses = 0;
  double medianSegments = 0;
  int totalPasses = 0;
  int totalMovingPasses = 0;
  std::vector<MechanicUse> mechanics;  // in the order of their first level
  double medianRetread = 0;
  double medianThird = 0;
  double medianCorridor = 0;
  double medianLoops = 0;
  double medianDistinct = 0;
  std::vector<OverlapPair> overlaps;   // at kOverlapListed or more; filled by OverlapsOf
};
SetFigures SetFiguresOf(const std::vector<LevelFigures>& levels);
// Every pair of the levels whose floor plans overlap by kOverlapListed or more.
std::vector<OverlapPair> OverlapsOf(const std::map<int, LevelData>& levels);
std::string SetFiguresText(const SetFigures& set);

// The README's level table: the header lines and one row per level.
std::string LevelTableHeader();
std::string LevelTableRow(const LevelFigures& figures);

}  // namespace orch::levels
