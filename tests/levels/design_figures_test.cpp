// What a player meets in a level: the walk a solution makes, the loops and
// corridors of the ground, the drones that can move and come near, and how
// much two levels share their floor plan.
#include <gtest/gtest.h>

#include "drawn_level.h"
#include "levels/design_figures.h"
#include "levels/map_shape.h"
#include "levels/solution_trace.h"

namespace orch::levels {
namespace {

DesignFigures Walked(const LevelData& level, const std::string& keys) {
  ReplaySet set({{1, level}});
  const SolutionTrace trace = TraceSolution(set, 1, level, Keys(keys));
  EXPECT_EQ(trace.failure.rfind("still on the level", 0), 0u) << trace.failure;
  return DesignFiguresOf(level, &trace);
}

TEST(DesignFigures, RetreadAndThirdVisitsOfAWalkThereAndBackAndThereAgain) {
  // Start on column 1; right to 5, back to 1, right to 5 again: 12 steps.
  // Back: 4 steps onto walked cells (the start among them). Again: columns
  // 2, 3 and 4 for the third time, 5 for the second.
  const DesignFigures f = Walked(Drawn({"#######", "#P....#", "#######"}), "R 4\nL 4\nR 4\n- 1\n");
  EXPECT_EQ(f.steps, 12);
  EXPECT_EQ(f.distinctCells, 5);
  EXPECT_EQ(f.retreadSteps, 8);
  EXPECT_EQ(f.thirdSteps, 3);
  EXPECT_EQ(f.corridorSteps, 12);
  EXPECT_EQ(ShareText(f.Share(f.retreadSteps)), "0.67");
  const std::string text = DesignText(f);
  EXPECT_NE(text.find("walk: 5 distinct cells in 12 moving steps; retread 0.67 (8 steps onto a walked cell), "
                      "third visits 0.25 (3); 1.00 of the steps in one-cell corridors"),
            std::string::npos)
      << text;
}

TEST(DesignFigures, StepsOnOpenGroundAreNotInCorridorsAndTwoStepsAPassCountTwice) {
  const LevelData room = Drawn({"#######", "#P....#", "#.....#", "#######"});
  const DesignFigures open = Walked(room, "R 4\n");
  EXPECT_EQ(open.steps, 4);
  EXPECT_EQ(open.corridorSteps, 0);
  EXPECT_EQ(open.retreadSteps, 0);

  // With the speed item each pass makes two steps; the cell between counts.
  const DesignFigures fast = Walked(Drawn({"#########", "#PS.....#", "#########"}), "R 3\n- 1\n");
  EXPECT_EQ(fast.steps, 6);
  EXPECT_EQ(fast.distinctCells, 7);
}

TEST(MapShape, LoopsCountTheObstaclesTheGroundGoesRound) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int loops;
  } cases[] = {
      {"a corridor", {"#######", "#P....#", "#######"}, 0},
      {"an open room", {"#####", "#P..#", "#...#", "#...#", "#####"}, 0},
      {"a ring round a block", {"######", "#P...#", "#.##.#", "#....#", "######"}, 1},
      {"a room with a pillar", {"#####", "#P..#", "#.#.#", "#...#", "#####"}, 1},
      {"a room with two pillars", {"#######", "#P....#", "#.#.#.#", "#.....#", "#######"}, 2},
      {"a pillar of water is ground", {"#####", "#P..#", "#.~.#", "#...#", "#####"}, 0},
      {"a door is ground: it opens", {"######", "#P...#", "#.##D#", "#....#", "######"}, 1},
      {"a ring out of reach", {"#P#.....", "###.##.#", "###....#", "########"}, 0},
      // Walls touching at a corner let the player slip between: two obstacles.
      {"two walls touching at a corner", {"######", "#P...#", "#.#..#", "#..#.#", "#....#", "######"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoopsOf(Drawn(c.rows)), c.loops);
  }
}

TEST(MapShape, CorridorCellsLieInNoOpenSquare) {
  const LevelData level = Drawn({"########", "#P..#..#", "###.#..#", "###....#", "########"});
  const CellSet corridor = CorridorCells(level);
  EXPECT_TRUE(corridor[1][1]);
  EXPECT_TRUE(corridor[3][2]);  // the bend
  EXPECT_FALSE(corridor[5][1]);
  EXPECT_FALSE(corridor[6][3]);
  EXPECT_FALSE(corridor[4][1]) << "walls are no corridor";
}

TEST(DesignFigures, ASealedDroneCannotMoveAndIsNotMet) {
  // A chaser walled in on all four sides below the corridor, and a row
  // patroller with room to run along above it.
  LevelData level = Drawn({"##Z.......", "##########", "#P.......#", "##########", "###A######"});
  const DesignFigures f = Walked(level, "R 6\n");
  ASSERT_EQ(f.drones.size(), 2u);
  EXPECT_EQ(f.drones[0].slot, 0);
  EXPECT_EQ(f.drones[0].reach, 1);
  EXPECT_EQ(f.drones[0].nearPasses, 5) << "within 3 cells up to column 6";
  EXPECT_EQ(f.drones[1].slot, 2);
  EXPECT_EQ(f.drones[1].reach, 8);
  // Without a column patroller, drone 1 waits in the map's corner and its
  // look outside the map ends every drone update before the row patroller.
  EXPECT_FALSE(f.drones[1].moved);
  EXPECT_EQ(f.drones[1].nearPasses, 4);
  EXPECT_TRUE(f.met.empty());
  EXPECT_EQ(DesignWarnings(f), (std::vector<std::string>{"the chaser at column 3, row 4 cannot move: it is walled in",
                                                         "the row patroller at column 2, row 0 stands still all the "
                                                         "solution long"}));

  // A column patroller in a pocket of its own sets the row patroller free.
  level.tiles[8][4] = 79;
  const DesignFigures g = Walked(level, "R 6\n");
  ASSERT_EQ(g.drones.size(), 3u);
  EXPECT_TRUE(g.drones[2].moved);
  EXPECT_EQ(g.drones[2].nearPasses, 6);
  EXPECT_EQ(g.met, std::vector<std::string>{"row patroller"});
}

TEST(DesignFigures, ADroneThatNeverComesNearIsWarnedOf) {
  const LevelData level = Drawn({"###################", "#P.......#.......V#", "#########.#########",
                                 "#########.#########", "#########.#########"});
  const DesignFigures f = Walked(level, "R 3\n");
  ASSERT_EQ(f.drones.size(), 1u);
  EXPECT_EQ(f.drones[0].reach, 1) << "a column patroller between walls above and below";
  EXPECT_EQ(DesignWarnings(f), std::vector<std::string>{"the column patroller at column 17, row 1 cannot move: it "
                                                        "is walled in"});
  const LevelData far = Drawn({"###################", "#P.......#.......##", "#########.######V##",
                               "################.##", "################.##"});
  const DesignFigures g = Walked(far, "R 3\n");
  EXPECT_GT(g.drones[0].reach, 1);
  EXPECT_EQ(g.drones[0].nearPasses, 0);
  EXPECT_EQ(DesignWarnings(g), std::vector<std::string>{"the column patroller at column 16, row 2 never comes "
                                                        "within 3 cells of the player"});
}

TEST(DesignFigures, MetMechanicsAreThoseTheWalkTouches) {
  LevelData level = Drawn({"##########", "#P~K.D.C.#", "#########X", "#.....~..#", "##########"});
  level.links[3][1] = 5;
  level.links[5][1] = 5;
  level.triggers[4][1] = 3;
  level.scripts[3] = {"S_MSG HELLO"};
  level.triggers[1][3] = 4;  // never walked
  level.scripts[4] = {"SET_V 5", "POINT"};
  const DesignFigures f = Walked(level, "R 3\n- 8\nR 2\n");
  EXPECT_EQ(f.met, (std::vector<std::string>{"water", "keys and doors", "scripts (S_MSG)"}));
}

TEST(MapShape, MirroredLevelsShareTheirWholeFloorPlan) {
  const LevelData a = Drawn({"##########", "#P....#..#", "#.##..#..#", "#......X.#", "##########"});
  LevelData b = a;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) b.tiles[x][y] = a.tiles[kColumns - 1 - x][y];
  }
  const Overlap same = LayoutOverlap(a, b);
  EXPECT_DOUBLE_EQ(same.share, 1.0);
  EXPECT_EQ(same.how, "mirrored left to right");
  EXPECT_EQ(LayoutOverlap(a, a).how, "as drawn");

  const Overlap other = LayoutOverlap(a, Drawn({"##########", "#P.......#", "##########"}));
  EXPECT_DOUBLE_EQ(other.share, 7.0 / 21.0);  // 7 cells in common, 21 in either
  EXPECT_EQ(other.how, "as drawn");
}

// Open fields share most of their ground whatever stands on it: they are the
// same floor plan only where their stops stand in the same places too.
TEST(MapShape, OpenFieldsWithTheirStopsElsewhereAreNotTheSamePlan) {
  std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
  rows.front() = rows.back() = std::string(kColumns, '#');
  for (std::string& row : rows) row.front() = row.back() = '#';
  rows[1][1] = 'P';
  std::vector<std::string> treesHere = rows, treesThere = rows, treesAlike = rows;
  for (int i = 0; i < 6; ++i) {
    treesHere[4 + 3 * i][5 + 4 * i] = '#';
    treesThere[5 + 3 * i][30 - 4 * i] = '#';
    treesAlike[4 + 3 * i][5 + 4 * i] = '#';
  }
  treesAlike[27][20] = '#';  // one stop more
  const Overlap apart = LayoutOverlap(Drawn(treesHere), Drawn(treesThere));
  EXPECT_DOUBLE_EQ(apart.share, 0.0) << apart.how;
  const Overlap alike = LayoutOverlap(Drawn(treesHere), Drawn(treesAlike));
  EXPECT_DOUBLE_EQ(alike.share, 6.0 / 7.0);  // 6 stops in common, 7 in either
  EXPECT_EQ(alike.how, "as drawn");
}

}  // namespace
}  // namespace orch::levels
