// The figures of a level: the plain walk that tells a gated exit, what a
// level offers and uses, and how its solution plays in a headless replay,
// as a person would play it.
#include <gtest/gtest.h>

#include "game/world_state.h"
#include "levels/figures.h"
#include "levels/human_play.h"
#include "levels/plain_walk.h"
#include "levels/replay.h"
#include "drawn_level.h"

namespace orch::levels {
namespace {

// Drawn gives ':' the code 3 and fills every undrawn cell with 1, so flowers and the surrounding
// wall are both covered here; each code is checked on its own, and the negative code falls among
// the refused ones.
TEST(PlainWalk, PlainCellsAreThoseThatNeedNoOpener) {
  for (int16_t code : {0, 3, 5, 7, 8, 12, 13, 16, 18, 23, 28, 33, 38, 43, 47, 57, 58}) {
    EXPECT_TRUE(IsPlainCell(code)) << code;
  }
  for (int16_t code : {1, 2, 48, 49, 56, 59, 67, 68, 76, 77, 78, 79, 80, 81, 84, -3}) {
    EXPECT_FALSE(IsPlainCell(code)) << code;
  }
}

// Steps count moves of one cell in any of eight directions; a case that does not reach the exit
// leaves its step count unchecked.
TEST(PlainWalk, FindsTheShortestWalkOrTellsAGatedExit) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    bool reaches;
    int steps;
  } cases[] = {
      {"a corridor", {"#####", "#P.X#", "#####"}, true, 2},
      {"items, keys and flowers on the way", {"#######", "#P1K:X#", "#######"}, true, 4},
      {"diagonals cut corners", {"#####", "#P..#", "#...#", "#..X#", "#####"}, true, 2},
      {"between walls that touch at a corner", {"####", "#P##", "##X#", "####"}, true, 1},
      {"a closed door", {"#####", "#PDX#", "#####"}, false, 0},
      {"water", {"#####", "#P~X#", "#####"}, false, 0},
      {"a crusher, even an open one", {"######", "#PCOX#", "######"}, false, 0},
      {"the long way round the water", {"######", "#P~~X#", "#.##.#", "#....#", "######"}, true, 5},
  };
  // Worked case "the long way round the water": from column 1, row 1 down to row 2, diagonally to
  // column 2, row 3, right to column 3, diagonally up to column 4, row 2 and up to the exit, five
  // steps in all.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlainWalk walk = ShortestPlainWalk(Drawn(c.rows));
    EXPECT_TRUE(walk.hasStart);
    EXPECT_EQ(walk.reachesExit, c.reaches);
    if (c.reaches) {
      EXPECT_EQ(walk.steps, c.steps);
    }
  }
  // A drawing with no 'P' has no start at all, so there is nothing to walk from.
  EXPECT_FALSE(ShortestPlainWalk(Drawn({"#X#"})).hasStart);
}

// The second row holds seven items and the third row the water, key, door, crusher and drones, so
// the mechanics list comes out in a fixed order rather than in the order of the cells.
TEST(LevelFigures, CountWhatALevelOffersAndUses) {
  LevelData level = Drawn({"##########", "#P1234HBS#", "#~KDCAVZX#", "##########"});
  // Only script 4 has a trigger, so scriptPoints is 100 + 20 = 120 from its two SET_V and POINT
  // pairs, and the 999 of script 9 never counts.
  level.triggers[1][1] = 4;
  level.scripts[4] = {"SET_V 100", "POINT", "SET_V 20", "POINT", "S_MSG HELLO"};
  level.scripts[9] = {"SET_V 999", "POINT"};  // no trigger runs it
  ReplaySet set({{1, level}});
  const LevelFigures f = FiguresOf(set, 1, level, nullptr, false);
  EXPECT_EQ(f.items, 7);
  EXPECT_EQ(f.itemPoints, 5 + 10 + 20 + 25 + 50 + 0 + 5);
  EXPECT_EQ(f.scriptPoints, 120);
  const std::vector<std::string> mechanics = {"water",  "keys and doors",   "crushers",       "energy",
                                              "speed",  "brake",            "chaser",         "column patroller",
                                              "row patroller", "scripts (POINT, SET_V, S_MSG)"};
  EXPECT_EQ(f.mechanics, mechanics);
  EXPECT_FALSE(f.hasSolution);
  EXPECT_NE(FiguresText(f).find("solution: none"), std::string::npos) << FiguresText(f);
}

// Passes: 10 right, 2 still, 8 down and 6 of the 10 left, 26 in all; the four key lines make four
// segments and the "- 2" line makes the two still passes.
TEST(LevelFigures, TheSolutionsPassesSegmentsAndHumanChecks) {
  // Every turn is against a wall, with room to spare.
  const LevelData level = Drawn({"#########", "#P......#", "#######.#", "#X......#", "#########"});
  ReplaySet set({{1, level}});
  // Each hold has room for the key changes on either side of it to come
  // 3 passes early or late.
  const Solution way = Keys("R 10\n- 2\nD 8\nL 10\n");
  // The last argument sets how many jitter replays are run, as jitter.replays then shows 30.
  const LevelFigures f = FiguresOf(set, 1, level, &way, true, 30);
  EXPECT_TRUE(f.finishes) << f.replayFailure;
  EXPECT_EQ(f.passes, 10 + 2 + 8 + 6);  // the level is left on the sixth step left
  EXPECT_EQ(f.segments, 4);
  EXPECT_EQ(f.stillPasses, 2);
  EXPECT_EQ(f.jitter.replays, 30);
  EXPECT_EQ(f.jitter.reached, 30);
  EXPECT_TRUE(f.jitter.misses.empty());
  EXPECT_EQ(f.waitFault, "");
  EXPECT_TRUE(f.restartFaults.empty());
  // The plain walk goes 5 steps right, two diagonals round the gap at column 7 and 5 steps left to
  // the exit at column 1, 12 in all.
  EXPECT_EQ(f.walk.steps, 5 + 2 + 5);  // diagonals take the corners

  // The row starts with the number and the title recased from "DRAWN", then a link to the level's
  // map picture.
  const std::string row = LevelTableRow(f);
  EXPECT_EQ(row.rfind("| 1 Drawn | ![level 1](build/level-maps/1.png) |", 0), 0u) << row;
  EXPECT_NE(row.find("| 26 | 4 | 0.00 | 0 | 1.00 | 30/30 | safe |"), std::string::npos) << row;
  const std::string header = LevelTableHeader().substr(0, LevelTableHeader().find('\n'));
  // The row must have as many cell separators as the header's first line, or the table's columns
  // would shift.
  EXPECT_EQ(std::count(row.begin(), row.end(), '|'), std::count(header.begin(), header.end(), '|')) << row;
}

// The player must stop right above the gap, so a key change a few passes early or late leaves the
// down move against the wall.
TEST(LevelFigures, AStopInOpenFloorFailsTheJitter) {
  // The gap lies two cells to the right of the start, in the open.
  const LevelData level = Drawn({"#######", "#P....#", "#.....#", "###.###", "###X###"});
  ReplaySet set({{1, level}});
  const Solution way = Keys("R 2\nD 9\n");
  ASSERT_TRUE(Replay(set, 1, way).finished);
  const JitterOutcome outcome = JitterReplays(set, 1, way);
  EXPECT_FALSE(outcome.passed());
  ASSERT_FALSE(outcome.misses.empty());
  // Each replay that fails to reach the exit adds exactly one miss, and each miss names its jitter
  // seed first.
  EXPECT_EQ(outcome.misses.size(), static_cast<size_t>(kJitterReplays - outcome.reached));
  EXPECT_NE(outcome.misses[0].find("still on the level after 14 passes, at column "), std::string::npos)
      << outcome.misses[0];
  EXPECT_EQ(outcome.misses[0].rfind("jitter seed ", 0), 0u) << outcome.misses[0];
}

// Standing still on the start is enough to meet the drone, so the wait check reports the death
// with its pass and place.
TEST(LevelFigures, ADroneAtTheStartFailsTheWaitAndTheRestart) {
  // The column patroller walks down onto the start.
  const LevelData level = Drawn({"###", "#V#", "#.#", "#.#", "#P#", "#.#", "#X#", "###"});
  ReplaySet set({{1, level}});
  const Solution way = Keys("D 2\n");
  ASSERT_TRUE(Replay(set, 1, way).finished);
  const std::string wait = WaitFault(set, 1, way);
  EXPECT_EQ(wait.rfind("standing still at the start: death (Robot) in pass ", 0), 0u) << wait;
  EXPECT_NE(wait.find("at column 1, row 4"), std::string::npos) << wait;
  EXPECT_FALSE(RestartFaults(set, 1, way).empty());
  // Even an empty solution gives restart faults, since its player also stands still after the
  // restart.
  EXPECT_FALSE(RestartFaults(set, 1, Keys("")).empty()) << "a solution without passes dies standing still too";
}

// With one right press and then nothing, the player stands in the water until energy runs out, and
// the report gives the pass, cell and energy of the death.
TEST(Replay, ADeathIsReportedWhereItHappenedAndARestartStartsAfresh) {
  const LevelData level = Drawn({"######", "#P~~X#", "######"});
  ReplaySet set({{1, level}});
  ReplayGame game(set, 1, 7);
  std::vector<uint8_t> keys(101, 0);
  keys[0] = kKeyRight;
  const ReplayResult& r = game.Play(keys);
  EXPECT_TRUE(r.died);
  EXPECT_EQ(r.failure, "death (Drowning) in pass 100, at column 2, row 1 with energy 0");

  ReplayGame again(set, 1, 7);
  again.Play({kKeyRight, 0, 0});
  // Die restarts the level afresh: no passes counted and energy back to 100, and the player back
  // on the start.
  again.Die();
  EXPECT_FALSE(again.stopped());
  EXPECT_EQ(again.result().passes, 0);
  EXPECT_EQ(World().PlayerX, 16);
  EXPECT_EQ(World().Energy, 100);
  // Three right presses from column 1 reach the exit at column 4, and with no level 2 the replay
  // ends on completion.
  EXPECT_EQ(again.Play({kKeyRight, kKeyRight, kKeyRight}).passes, 3);
  EXPECT_TRUE(again.result().finished);
  EXPECT_TRUE(again.result().completion) << "no level 2: the game ends with its completion screen";
}

// Level text reaches a Markdown table, so every character Markdown or the table could read as
// markup, '|' among them, is escaped.
TEST(LevelFigures, TheTableShowsTextFromALevelAsPlainText) {
  LevelFigures f;
  f.number = 12;
  f.title = "THE *BOLD* GATE";
  f.note = "<b>a|b</b> [link](x) `code` _u_";
  const std::string row = LevelTableRow(f);
  EXPECT_NE(row.find("| 12 The \\*bold\\* gate |"), std::string::npos) << row;
  EXPECT_NE(row.find("| \\<b\\>a\\|b\\</b\\> \\[link\\](x) \\`code\\` \\_u\\_ |"), std::string::npos) << row;
  const std::string header = LevelTableHeader();
  // The header is exactly two lines, each ending in a newline.
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 2);
}

// Only finishing levels count: the fifth is left out, so the passes 100, 900, 1200 and 3000 give
// the median (900 + 1200) / 2 = 1050, the segments 3, 12, 14 and 30 give 13, and the total is 5200
// without its 50.
TEST(LevelFigures, TheSetsMediansAndTotalCountFinishingLevels) {
  std::vector<LevelFigures> levels(5);
  const int passes[] = {100, 900, 1200, 3000, 50};
  const int segments[] = {3, 12, 14, 30, 1};
  for (int i = 0; i < 5; ++i) {
    levels[i].finishes = i != 4;
    levels[i].passes = passes[i];
    levels[i].segments = segments[i];
  }
  const SetFigures s = SetFiguresOf(levels);
  EXPECT_EQ(s.levels, 4);
  EXPECT_EQ(s.medianPasses, 1050);
  EXPECT_EQ(s.medianSegments, 13);
  EXPECT_EQ(s.totalPasses, 5200);
  EXPECT_NE(SetFiguresText(s).find("median 1050 passes and 13 key segments; 5200 passes in all"), std::string::npos);
}

// The fourth level does not finish, so its chaser is never listed; scripts are split into one
// entry per command, so C_BLK and S_MSG are first met on level 2.
TEST(LevelFigures, TheSetNamesWhereEachMechanicIsFirstMetAndTheMediansOfTheWalk) {
  std::vector<LevelFigures> levels(4);
  const std::vector<std::vector<std::string>> met = {
      {"keys and doors"}, {"water", "scripts (C_BLK, S_MSG)"}, {"keys and doors", "scripts (S_MSG)"}, {"chaser"}};
  const int retread[] = {10, 50, 40, 90};  // of 100 steps
  for (int i = 0; i < 4; ++i) {
    LevelFigures& f = levels[i];
    f.number = i + 1;
    f.finishes = i != 3;  // the last counts for nothing
    f.design.traced = true;
    f.design.met = met[i];
    f.design.steps = 100;
    f.design.retreadSteps = retread[i];
    f.design.thirdSteps = retread[i] / 10;
    f.design.corridorSteps = 100 - i * 10;
    f.design.loops = i;
    f.design.distinctCells = 200 + i;
  }
  const SetFigures s = SetFiguresOf(levels);
  ASSERT_EQ(s.mechanics.size(), 4u);
  const std::pair<std::string, std::pair<int, int>> expected[] = {
      {"keys and doors", {1, 2}}, {"water", {2, 1}}, {"script C_BLK", {2, 1}}, {"script S_MSG", {2, 2}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.mechanics[i].mechanic, expected[i].first);
    EXPECT_EQ(s.mechanics[i].firstLevel, expected[i].second.first) << expected[i].first;
    EXPECT_EQ(s.mechanics[i].levels, expected[i].second.second) << expected[i].first;
  }
  // The medians come from the three finishing levels: retread 10, 50 and 40 of 100 give 0.40,
  // third visits 1, 5 and 4 give 0.04, corridors 100, 90 and 80 give 0.90, loops 0, 1 and 2 give 1
  // and distinct cells 200 to 202 give 201.
  EXPECT_DOUBLE_EQ(s.medianRetread, 0.40);
  EXPECT_DOUBLE_EQ(s.medianThird, 0.04);
  EXPECT_DOUBLE_EQ(s.medianCorridor, 0.90);
  EXPECT_DOUBLE_EQ(s.medianLoops, 1);
  EXPECT_DOUBLE_EQ(s.medianDistinct, 201);
  const std::string text = SetFiguresText(s);
  EXPECT_NE(text.find("  medians: retread 0.40, third visits 0.04, 0.90 of the steps in one-cell corridors, 1 loops, "
                      "201 distinct cells\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    script C_BLK: level 2, in 1 level\n"), std::string::npos) << text;
  EXPECT_NE(text.find("floor plans shared by 0.80 or more: none\n"), std::string::npos) << text;
}

// Level a has 20 floor cells; walling up two of them leaves 18 in common, a share of 0.90.
TEST(LevelFigures, TheSetListsEveryPairOfLevelsThatShareAFloorPlan) {
  const LevelData a = Drawn({"##########", "#P....#..#", "#.##..#..#", "#......X.#", "##########"});
  LevelData turned = a;  // the same plan turned half way
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) turned.tiles[x][y] = a.tiles[kColumns - 1 - x][kRows - 1 - y];
  }
  LevelData nearly = a;  // two cells walled up: 18 of 20
  nearly.tiles[8][1] = nearly.tiles[8][2] = 1;
  const LevelData other = Drawn({"#####", "#P.X#", "#####"});
  SetFigures s;
  s.overlaps = OverlapsOf({{3, a}, {5, other}, {8, turned}, {9, nearly}});
  // Only pairs at 0.80 or more are listed, ordered by first level and then second; the small level
  // shares too little with any of the others to appear.
  ASSERT_EQ(s.overlaps.size(), 3u);
  EXPECT_EQ(s.overlaps[0].first, 3);
  EXPECT_EQ(s.overlaps[0].second, 8);
  EXPECT_DOUBLE_EQ(s.overlaps[0].overlap.share, 1.0);
  EXPECT_EQ(s.overlaps[0].overlap.how, "turned half way");
  EXPECT_EQ(s.overlaps[1].second, 9);
  EXPECT_DOUBLE_EQ(s.overlaps[1].overlap.share, 0.9);
  EXPECT_EQ(s.overlaps[2].first, 8);
  const std::string text = SetFiguresText(s);
  EXPECT_NE(text.find("floor plans shared by 0.80 or more:\n    levels 3 and 8: 1.00 (turned half way)\n"
                      "    levels 3 and 9: 0.90 (as drawn)\n    levels 8 and 9: 0.90 (turned half way)\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace orch::levels
