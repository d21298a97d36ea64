// The route solver: the shortest way out of a level by the game's own step
// rules, energy, scripts and crusher cycles, and what no route reaches. Each
// route it finds is played in the game too.
#include <gtest/gtest.h>

#include "drawn_level.h"
#include "levels/figures.h"
#include "levels/route_check.h"
#include "levels/route_solver.h"

namespace orch::levels {
namespace {

// The route's keys played in the game itself.
bool PlaysInTheGame(const LevelData& level, const Route& route) {
  ReplaySet set({{1, level}});
  const RoutePlay play = PlayRoute(set, 1, level, route, 7);
  EXPECT_TRUE(play.departure.empty()) << play.departure;
  return play.leaves;
}

// The lever beside the start opens the wall in front of the exit; the way
// round is long.
LevelData LeverBesideTheStart() {
  LevelData level = Drawn({"#############",
                           "#.P#X.......#",
                           "##.#######..#",
                           "##.........##",
                           "#############"});
  level.triggers[1][1] = 901;
  level.scripts[901] = {"SET_X 3", "SET_Y 1", "SET_V 0", "C_BLK", "S_MSG THE WALL FALLS"};
  return level;
}

TEST(RouteSolver, FindsTheLeverThatSkipsTheLevelAndTheFiguresWarnOfIt) {
  const LevelData level = LeverBesideTheStart();
  const Route route = SolveRoute(level);
  ASSERT_TRUE(route.found);
  EXPECT_EQ(route.steps, 4);
  EXPECT_EQ(route.leaves, "by the exit at column 4, row 1");
  EXPECT_EQ(RouteKeys(route), "L 1, R 3");
  ASSERT_EQ(route.events.size(), 1u);
  EXPECT_EQ(route.events[0].step, 1);
  EXPECT_EQ(route.events[0].what, "runs script 901");
  EXPECT_EQ(route.events[0].at.column, 1);
  EXPECT_TRUE(PlaysInTheGame(level, route));

  // The recorded solution goes the long way round, without the lever.
  ReplaySet set({{1, level}});
  const Solution longWay = Keys("D 2\nR 8\nUR 1\nU 1\nL 7\n");
  const LevelFigures f = FiguresOf(set, 1, level, &longWay, false);
  ASSERT_TRUE(f.finishes) << f.replayFailure;
  ASSERT_EQ(f.design.steps, 18);
  const std::vector<std::string> warnings = FiguresWarnings(f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "possible skip: the shortest route by runs takes 4 steps in 2 runs, 22 % of the solution's 18 moving "
            "steps; it runs script 901 at column 1, row 1 (step 1), leaves by the exit at column 4, row 1 (in the "
            "game: the route leaves the level)");
  // A person takes the lever too: a run left stops on it when the wall falls.
  EXPECT_EQ(RouteKeys(f.runs), "L 1, R 3");
  EXPECT_TRUE(PlaysInTheGame(level, f.runs));
}

// Runs: each move holds a direction until the gardener stops or something
// happens under him.
TEST(RouteSolverByRuns, AnOpenFieldIsNoSkipWhereTheSolutionPlaysByRuns) {
  // The step route cuts straight across the field to the exit's notch; a
  // person must first stop against a wall on a diagonal that leads into it.
  const LevelData level = Drawn({"####################",
                                 "#P.................#",
                                 "#..................#",
                                 "#..................#",
                                 "#..................#",
                                 "#..................#",
                                 "###########X########"});
  const Route steps = SolveRoute(level);
  const Route runs = SolveRunsRoute(level);
  ASSERT_TRUE(steps.found);
  ASSERT_TRUE(runs.found);
  EXPECT_EQ(steps.steps, 10);
  EXPECT_EQ(runs.steps, 26);
  EXPECT_EQ(runs.runs, 5);
  EXPECT_EQ(RouteKeys(runs), "RD 4, R 13, LU 4, LD 4, RD 1");
  EXPECT_TRUE(PlaysInTheGame(level, runs));

  // A solution that plays the route by runs: the step route alone is under
  // the line, the route by runs is the solution itself.
  ReplaySet set({{1, level}});
  const Solution byRuns{7, runs.keys};
  const LevelFigures f = FiguresOf(set, 1, level, &byRuns, false);
  ASSERT_TRUE(f.finishes) << f.replayFailure;
  ASSERT_LT(f.route.steps * 100, f.design.steps * kSkipPercent);
  EXPECT_TRUE(FiguresWarnings(f).empty()) << FiguresWarnings(f)[0];
  EXPECT_NE(FiguresText(f).find("\n  by runs: the shortest playable takes "), std::string::npos) << FiguresText(f);
}

TEST(RouteSolverByRuns, WhereNoRunLeadsOutTheRouteInStepsIsHeldToTheSolution) {
  // The exit is a notch off the middle of a corridor: a run passes it by.
  const LevelData level = Drawn({"#####X####", "#P.......#", "##########"});
  const Route runs = SolveRunsRoute(level);
  EXPECT_TRUE(runs.hasStart);
  EXPECT_FALSE(runs.found);
  EXPECT_TRUE(runs.complete);
  EXPECT_NE(RouteText(runs).find("by runs: no route by runs leaves the level from column 1, row 1 (it needs a stop "
                                 "on open floor)\n"),
            std::string::npos)
      << RouteText(runs);

  ReplaySet set({{1, level}});
  const Solution longWay = Keys("R 7\nL 4\nUR 1\n");
  const LevelFigures f = FiguresOf(set, 1, level, &longWay, false);
  ASSERT_TRUE(f.finishes) << f.replayFailure;
  EXPECT_NE(FiguresText(f).find("\n  by runs: no route by runs leaves the level (it needs a stop on open floor); the "
                                "skip check takes the route in steps\n"),
            std::string::npos)
      << FiguresText(f);
  const std::vector<std::string> warnings = FiguresWarnings(f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "possible skip: no route by runs leaves the level; the shortest route in steps takes 4 steps, 36 % of "
            "the solution's 11 moving steps; it leaves by the exit at column 5, row 0 (in the game: the route leaves "
            "the level)");
}

TEST(RouteSolverByRuns, ARunStopsWhereSomethingHappensUnderThePlayer) {
  // A key in the corridor: the run right stops on it, though nothing bars
  // the way on.
  const LevelData keyed = Drawn({"###########", "#P..K....X#", "###########"});
  const Route key = SolveRunsRoute(keyed);
  ASSERT_TRUE(key.found);
  EXPECT_EQ(key.steps, 8);
  EXPECT_EQ(key.runs, 2);
  ASSERT_EQ(key.events.size(), 1u);
  EXPECT_EQ(key.events[0].what, "takes the key");
  EXPECT_EQ(key.events[0].step, 3);
  EXPECT_TRUE(PlaysInTheGame(keyed, key));

  // A trigger carries the player to a lower hall; the run ends there, and
  // the exit lies just below, not along the way he held.
  LevelData carried = Drawn({"##########",
                             "#P.......#",
                             "##########",
                             "#......###",
                             "#X########"});
  carried.triggers[3][1] = 31;
  carried.scripts[31] = {"SET_X 1", "SET_Y 3", "M_FRT"};
  const Route moved = SolveRunsRoute(carried);
  ASSERT_TRUE(moved.found);
  EXPECT_EQ(moved.steps, 3);
  EXPECT_EQ(moved.runs, 2);
  EXPECT_EQ(RouteKeys(moved), "R 2, D 1");
  ASSERT_EQ(moved.events.size(), 1u);
  EXPECT_EQ(moved.events[0].what, "runs script 31");
  EXPECT_EQ(moved.events[0].at.column, 3);
  EXPECT_TRUE(PlaysInTheGame(carried, moved));
}

TEST(RouteSolverByRuns, ADiagonalRunAtTheMapsEdgeGoesOnAsTheGameTurnsIt) {
  // The top row is open to the map's edge: up and right held turn into
  // right there, and the one run slides along the edge into the exit.
  const LevelData level = Drawn({"#.........X", "#P#########"});
  const Route runs = SolveRunsRoute(level);
  ASSERT_TRUE(runs.found);
  EXPECT_EQ(RouteKeys(runs), "UR 9");
  EXPECT_EQ(runs.runs, 1);
  EXPECT_TRUE(PlaysInTheGame(level, runs));
}

TEST(RouteSolverByRuns, ARunThatWouldDrownIsNoRun) {
  // A script on the first cell leaves 8 energy; eight cells of water lie
  // before the exit. Step by step a player turns aside to the energy item
  // under the water; a run right holds on through the water and drowns.
  LevelData level = Drawn({"#############", "#P.~~~~~~~~X#", "########H####"});
  level.triggers[2][1] = 41;
  level.scripts[41] = {"SET_V -92", "HELTH"};
  const Route steps = SolveRoute(level);
  ASSERT_TRUE(steps.found);
  EXPECT_TRUE(PlaysInTheGame(level, steps));
  const Route runs = SolveRunsRoute(level);
  EXPECT_FALSE(runs.found);
  EXPECT_TRUE(runs.complete);

  // With energy enough, the same run leaves.
  level.scripts[41] = {"SET_V -91", "HELTH"};
  const Route dry = SolveRunsRoute(level);
  ASSERT_TRUE(dry.found);
  EXPECT_EQ(RouteKeys(dry), "R 10");
  EXPECT_EQ(dry.runs, 2);
  EXPECT_TRUE(PlaysInTheGame(level, dry));
}

TEST(RouteSolver, NoWarningWhenTheSolutionIsNearTheShortest) {
  const LevelData level = Drawn({"########", "#P....X#", "########"});
  ReplaySet set({{1, level}});
  const Solution way = Keys("R 5\n");
  const LevelFigures f = FiguresOf(set, 1, level, &way, false);
  EXPECT_EQ(f.route.steps, 5);
  EXPECT_TRUE(FiguresWarnings(f).empty()) << FiguresWarnings(f)[0];
}

TEST(RouteSolver, AScriptOpensTheOnlyWay) {
  // The exit's room has no opening; a trigger in the far corner opens it by
  // changing a tile, opening a door, or carrying the player in.
  const struct {
    const char* what;
    std::vector<std::string> script;
    int steps;
  } cases[] = {
      {"a tile changed", {"SET_X 5", "SET_Y 3", "SET_V 0", "C_BLK"}, 7 + 5},
      {"a door opened", {"SET_V 4", "O_DOR"}, 7 + 5},
      {"the player carried", {"SET_X 6", "SET_Y 4", "M_FRT"}, 7 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelData level = Drawn({"##########",
                             "#P.......#",
                             "#........#",
                             "#####D####",
                             "#####..X##",
                             "##########"});
    level.links[5][3] = 4;
    level.tiles[5][3] = std::string(c.what) == "a tile changed" ? 1 : 48;
    level.triggers[8][2] = 77;
    level.scripts[77] = c.script;
    EXPECT_FALSE(ShortestPlainWalk(level).reachesExit);
    const Route route = SolveRoute(level);
    ASSERT_TRUE(route.found);
    EXPECT_EQ(route.steps, c.steps);
    ASSERT_FALSE(route.events.empty());
    EXPECT_EQ(route.events[0].what, "runs script 77");
    EXPECT_EQ(route.events[0].at.column, 8);
    EXPECT_EQ(route.events[0].at.row, 2);
    EXPECT_TRUE(PlaysInTheGame(level, route));
  }
}

TEST(RouteSolver, ARouteThatDrownsIsNoRouteAndEnergyItemsMakeOne) {
  // About 110 cells of water between the start and the exit: 100 energy
  // does not last, 150 does.
  std::vector<std::string> rows = {"########################################",
                                   "#P~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~#",
                                   "######################################~#",
                                   "#~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~#",
                                   "#~######################################",
                                   "#~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~X#",
                                   "########################################"};
  const Route drowns = SolveRoute(Drawn(rows));
  EXPECT_FALSE(drowns.found);
  EXPECT_NE(RouteText(drowns).find("route: no route leaves the level from column 1, row 1"), std::string::npos);

  rows[1].replace(2, 2, "HH");
  const LevelData fed = Drawn(rows);
  const Route route = SolveRoute(fed);
  ASSERT_TRUE(route.found);
  EXPECT_TRUE(PlaysInTheGame(fed, route));
}

TEST(RouteSolver, WaitsForACrusherToOpen) {
  // Two crushers in a row: the route waits in front of each for its open
  // frame, never inside a shut one.
  const LevelData level = Drawn({"#########", "#P..Cc.X#", "#########"});
  const Route route = SolveRoute(level);
  ASSERT_TRUE(route.found);
  EXPECT_EQ(route.steps, 6);
  EXPECT_GT(route.waits, 0);
  EXPECT_TRUE(PlaysInTheGame(level, route));
  EXPECT_NE(RouteText(route).find("drones are not simulated"), std::string::npos);

  // By runs: the first stops at the shut crusher, waits, and the second
  // crosses both while they stand open.
  const Route runs = SolveRunsRoute(level);
  ASSERT_TRUE(runs.found);
  EXPECT_EQ(runs.steps, 6);
  EXPECT_EQ(runs.runs, 2);
  EXPECT_GT(runs.waits, 0);
  EXPECT_TRUE(PlaysInTheGame(level, runs));
}

TEST(RouteSolver, NamesWhatNoRouteReaches) {
  LevelData level = Drawn({"##########",
                           "#P.X#1K..#",
                           "#########.#",
                           "##########"});
  level.triggers[8][1] = 12;
  level.scripts[12] = {"S_MSG HIDDEN"};
  level.triggers[9][2] = 13;  // a trigger without a script is nothing
  const Route route = SolveRoute(level);
  ASSERT_TRUE(route.found);
  EXPECT_EQ(route.steps, 2);
  ASSERT_EQ(route.items.size(), 1u);
  EXPECT_EQ(route.items[0].column, 5);
  ASSERT_EQ(route.keysUnreached.size(), 1u);
  EXPECT_EQ(route.keysUnreached[0].column, 6);
  ASSERT_EQ(route.triggers.size(), 1u);
  EXPECT_EQ(route.triggers[0].first, 12);
  const std::string text = RouteText(route);
  EXPECT_NE(text.find("items no route reaches: column 5, row 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("keys no route reaches: column 6, row 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("trigger of script 12 that no route reaches: column 8, row 1\n"), std::string::npos) << text;

  EXPECT_FALSE(SolveRoute(Drawn({"#####", "#P#X#", "#####"})).found);
  EXPECT_FALSE(SolveRoute(Drawn({"#####", "#.#X#", "#####"})).hasStart);
}

TEST(RouteSolver, AVastSearchStopsAndSaysSo) {
  // Thirty levers, each changing a tile of its own far from the way, make
  // more combinations of the map than the search will hold.
  std::vector<std::string> rows = {"########################################"};
  for (int y = 1; y < 29; ++y) rows.push_back("#......................................#");
  rows.push_back("########################################");
  rows[1][1] = 'P';
  LevelData level = Drawn(rows);
  for (int i = 0; i < 30; ++i) {
    const int x = 2 + i, y = 10;
    level.triggers[x][y] = static_cast<int16_t>(100 + i);
    level.scripts[100 + i] = {"SET_X " + std::to_string(x), "SET_Y 27", "SET_V 3", "C_BLK"};
  }
  const Route route = SolveRoute(level, SearchLimits{size_t{4} << 20, 3000000});
  EXPECT_FALSE(route.complete);
  EXPECT_FALSE(route.found) << "the level has no exit";
  EXPECT_NE(RouteText(route).find("the search stopped after "), std::string::npos) << RouteText(route);
}

TEST(RouteSolver, TakesKeysInTheOrderTheDoorsNeed) {
  LevelData level = Drawn({"###########",
                           "#P.D..K...#",
                           "#K#########",
                           "#.D.X#",
                           "######"});
  level.links[1][2] = 1;  // the near key opens the first door
  level.links[3][1] = 1;
  level.links[6][1] = 2;  // the far key, the door to the exit
  level.links[2][3] = 2;
  const Route route = SolveRoute(level);
  ASSERT_TRUE(route.found);
  ASSERT_EQ(route.events.size(), 2u);
  EXPECT_EQ(route.events[0].what, "takes the key");
  EXPECT_EQ(route.events[0].at.column, 1);
  EXPECT_EQ(route.events[1].at.column, 6);
  EXPECT_TRUE(PlaysInTheGame(level, route));
}

}  // namespace
}  // namespace orch::levels
