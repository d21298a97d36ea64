#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/world_state.h"
#include "scripts/script_runner.h"
#include "support/harness.h"

namespace orch::test {
namespace {

// Starts the game and runs its first pass with the trigger under the player
// disarmed (a failing first pass would end the start), then arms it again.
void StartPastFirstFrame(Harness& h) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  WorldState& w = World();
  int16_t& trigger = w.ScriptMap(CellOf(w.PlayerX), CellOf(w.PlayerY));
  int16_t number = trigger;
  trigger = 0;
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  trigger = number;
}

// A level whose player starts at (2, 2) on trigger 1.
class ScriptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Map({"########", "#......#", "#.P....#", "#......#", "########"});
    level.Script(2, 2, 1);
    h.WriteLevel(1, level);
  }
  // Starts the game and records the line that each yield follows.
  void StartAndWatch() {
    StartPastFirstFrame(h);
    h.fake().onYield = [this] { linesAtYield.push_back(w.Script.Line); };
  }

  Harness h;
  LevelBuilder level;
  WorldState& w = World();
  std::vector<std::string> linesAtYield;
};

TEST_F(ScriptRunTest, RunsTheAnnouncedLinesWithAYieldAfterEachThenDisarms) {
  // CR LF, a lone CR, and a last line without its end; line 5 is never read.
  h.WriteScript(1, "4\r\nSET_X 5\rSET_Y 1\r\nSET_V 1\r\nC_BLK\r\nSET_X 9");
  StartAndWatch();
  h.Pass();
  EXPECT_EQ(w.TileMap(5, 1), 1);
  EXPECT_EQ(w.Script.X, 5);
  EXPECT_EQ(w.ScriptMap(2, 2), 0);
  // the pass's own yield comes first, then one per script line
  ASSERT_EQ(linesAtYield.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(linesAtYield.begin() + 1, linesAtYield.end()),
            (std::vector<std::string>{"SET_X 5", "SET_Y 1", "SET_V 1", "C_BLK"}));
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(ScriptRunTest, TheCountLineDecidesHowManyLinesRun) {
  struct Case {
    const char* count;
    int16_t points;  // each line adds one point
    bool disarmed;
  };
  const Case cases[] = {
      {"0", 0, true},    {"2", 2, true},    {"2.7", 2, true}, {"0.9", 0, true},  {"-4", 0, true},
      {" 3 ", 3, true},  {"&H2", 2, true},  {"abc", 0, false}, {"", 0, false},  {"3 lines", 0, false},
      {"1E30", 3, false},  // more lines announced than the file holds
  };
  for (const Case& c : cases) {
    w.ScriptMap(2, 2) = 1;
    w.Score = 0;
    w.Script.V = 1;
    w.PlayerX = 32;
    w.PlayerY = 32;
    h.WriteScript(1, std::string(c.count) + "\r\nPOINT\r\nPOINT\r\nPOINT\r\n");
    bool failed = false;
    try {
      RunTriggerScript();
    } catch (const GameFailure&) {
      failed = true;
    }
    EXPECT_EQ(w.Score, c.points) << c.count;
    EXPECT_EQ(w.ScriptMap(2, 2), c.disarmed ? 0 : 1) << c.count;
    EXPECT_EQ(failed, !c.disarmed) << c.count;
  }
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(ScriptRunTest, AShortFileRunsItsLinesAgainOnEveryPass) {
  h.WriteScript(1, "5\r\nSET_V 10\r\nPOINT\r\n");
  StartAndWatch();
  h.Passes(3);
  EXPECT_TRUE(h.running());
  EXPECT_EQ(w.Score, 30);
  EXPECT_EQ(w.ScriptMap(2, 2), 1);
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(ScriptRunTest, AMissingScriptShowsNothingAndKeepsTheTrigger) {
  StartAndWatch();
  h.Passes(2);
  EXPECT_TRUE(h.running());
  EXPECT_EQ(w.ScriptMap(2, 2), 1);
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(ScriptRunTest, FileNamesAreFoundWhateverTheirLetterCase) {
  std::filesystem::rename(h.programDir() + "/scripts", h.programDir() + "/Scripts");
  WriteFile(h.programDir() + "/Scripts/1.ors", "1\r\nSET_X 4\r\n");
  StartAndWatch();
  h.Pass();
  EXPECT_EQ(w.Script.X, 4);
  EXPECT_EQ(w.ScriptMap(2, 2), 0);
}

TEST_F(ScriptRunTest, AFailingLineReportsAndTheScriptGoesOn) {
  h.WriteScript(1, "4\r\nSET_X 40000\r\n\r\nSET_Y 3\r\nset_s 12\r\n");
  StartAndWatch();
  h.Pass();
  ASSERT_EQ(h.fake().boxes.size(), 2u);
  EXPECT_EQ(h.fake().boxes[0].title, "Internal Scripting error");
  EXPECT_NE(h.fake().boxes[1].text.find("Whole Line Length: 0\r"), std::string::npos);
  EXPECT_EQ(w.Script.Y, 3);
  EXPECT_EQ(w.Script.S, "12");
  EXPECT_EQ(w.ScriptMap(2, 2), 0);
}

TEST_F(ScriptRunTest, MovingThePlayerLeavesItsOwnTriggerArmed) {
  level.Script(6, 3, 2);
  h.WriteLevel(1, level);
  h.WriteScript(1, "3\r\nSET_X 6\r\nSET_Y 3\r\nM_FRT\r\n");
  h.WriteScript(2, "1\r\nPOINT\r\n");
  StartAndWatch();
  h.Pass();
  EXPECT_EQ(w.PlayerX, 96);
  EXPECT_EQ(w.PlayerY, 48);
  EXPECT_EQ(w.ScriptMap(2, 2), 1);
  EXPECT_EQ(w.ScriptMap(6, 3), 0);  // cleared before script 2 could run
  w.Script.V = 100;
  h.Passes(2);
  EXPECT_EQ(w.Score, 0);
}

TEST_F(ScriptRunTest, LevelJumpsAndTheRestRunsOnTheNewLevel) {
  LevelBuilder second;
  second.Map({"......", "......", "......", "......", "......", ".....P"});
  second.Script(5, 5, 9);
  h.WriteLevel(2, second);
  h.WriteScript(1, "7\r\nSET_V 2\r\nLEVEL 5\r\nSET_X 1\r\nSET_Y 1\r\nSET_V 1\r\nC_BLK\r\nSET_S 42\r\n");
  StartAndWatch();
  h.Pass();
  EXPECT_EQ(w.LevelNumber, 2);
  EXPECT_EQ(w.PlayerX, 80);
  EXPECT_EQ(w.TileMap(1, 1), 1);
  EXPECT_EQ(w.ScriptMap(5, 5), 0);  // the trigger under the new start is disarmed

  // The variables carry over into the next script, here on the new level.
  w.ScriptMap(5, 5) = 2;
  h.WriteScript(2, "3\r\nS_MSG Still here\r\nC_BLK\r\nPOINT\r\n");
  h.Pass();
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "42");
  EXPECT_EQ(w.Score, 1);
}

TEST_F(ScriptRunTest, LevelJumpWithoutALevelFileEndsTheGame) {
  h.WriteScript(1, "2\r\nSET_V 7\r\nLEVEL\r\n");
  StartAndWatch();
  h.Pass();
  EXPECT_TRUE(h.completed());
  EXPECT_FALSE(h.running());
}

// HELTH leaves no energy below 0: a result of 0 or less is a plain death,
// however far below 0 the sum would go.
TEST_F(ScriptRunTest, HealthToZeroOrBelowIsAPlainDeath) {
  struct Case {
    int16_t energy;
    int16_t v;
    bool dies;
  };
  const Case cases[] = {
      {100, -100, true}, {100, -101, true}, {1, -32768, true}, {100, -99, false}, {20, 5, false},
  };
  StartAndWatch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.energy) + " + " + std::to_string(c.v));
    h.fake().boxes.clear();
    w.Score = 0;
    w.Energy = c.energy;
    w.ScriptMap(2, 2) = 1;
    h.WriteScript(1, "2\r\nSET_V " + std::to_string(c.v) + "\r\nHELTH\r\n");
    h.Pass();
    ASSERT_TRUE(h.running());
    if (c.dies) {
      ASSERT_EQ(h.fake().boxes.size(), 1u);
      EXPECT_EQ(h.fake().boxes[0].title, "Death");
      EXPECT_EQ(w.Energy, 100);  // the level started again
      EXPECT_EQ(w.Score, -5000);
    } else {
      EXPECT_TRUE(h.fake().boxes.empty());
      EXPECT_EQ(w.Energy, c.energy + c.v);
      EXPECT_EQ(w.Score, 0);
    }
    // the level came back with its trigger, which the run then cleared
    EXPECT_EQ(w.ScriptMap(2, 2), 0);
  }
}

TEST_F(ScriptRunTest, APlayerMovedOffTheMapNeverBreaksAPass) {
  struct Case {
    int16_t x, y;
  };
  const Case cases[] = {{-1, 2}, {40, 2}, {2, -1}, {2, 30}, {-300, 400}};
  for (const Case& c : cases) {
    Harness run;
    run.WriteLevel(1, level);
    run.WriteScript(1, "3\r\nSET_X " + std::to_string(c.x) + "\r\nSET_Y " + std::to_string(c.y) + "\r\nM_FRT\r\n");
    StartPastFirstFrame(run);
    const KeySet keySets[] = {kNoKeys, kLeft, kRight, kUp, kDown, kLeft | kUp, kRight | kDown, kTab};
    for (KeySet keys : keySets) {
      EXPECT_EQ(run.Pass(keys), Outcome::kGoesOn) << c.x << "," << c.y;
    }
    EXPECT_TRUE(run.fake().boxes.empty());
    World().PlayerX = 32;  // back on the trigger, which is still armed
    World().PlayerY = 32;
    EXPECT_EQ(run.Pass(), Outcome::kGoesOn);
    EXPECT_EQ(World().PlayerX, 16 * c.x);
    EXPECT_EQ(World().PlayerY, 16 * c.y);
    EXPECT_EQ(World().ScriptMap(2, 2), 1);
  }
}

}  // namespace
}  // namespace orch::test
