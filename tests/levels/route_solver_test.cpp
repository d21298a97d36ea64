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
            "possible skip: the shortest route takes 4 steps, 22 % of the solution's 18 moving steps; it runs "
            "script 901 at column 1, row 1 (step 1), leaves by the exit at column 4, row 1 (in the game: the route "
            "leaves the level)");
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
