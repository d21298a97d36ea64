#include <gtest/gtest.h>

#include <filesystem>

#include "flow/game_end.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "loop/main_loop.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelBuilder level;
    level.Tile(2, 2, 5);
    h.WriteLevel(1, level);
  }

  int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  Harness h;
  WorldState& w = World();
};

TEST_F(MainLoopTest, AGameRunsItsPassesUntilEscapeAndShutsDown) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(w.GameRunning, kTrue);
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.Drones[1].Kind, 2);
  EXPECT_EQ(w.PlayerFrameRect.right, 16);
  EXPECT_EQ(h.Passes(5), 5);
  EXPECT_EQ(h.fake().passes, 5);
  EXPECT_EQ(h.fake().display->Flips(), 5);
  w.Score = -42;
  w.GameRunning = kFalse;  // as Escape does
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
  EXPECT_EQ(w.ProfileScore, -42);
  EXPECT_FALSE(w.DisplayDevice);
  EXPECT_FALSE(w.BackBuffer);
  EXPECT_FALSE(w.TilesetSurface);
  EXPECT_TRUE(h.fake().display->Closed());
  std::vector<std::string> tail(h.fake().musicLog.end() - 2, h.fake().musicLog.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"stop", "close"}));
}

TEST_F(MainLoopTest, StartGameReturnsAfterEscapeWithTheWholeLoop) {
  h.PlayScripted({kNoKeys, kNoKeys, kNoKeys});
  EXPECT_FALSE(h.completed());
  EXPECT_EQ(h.fake().passes, 4);  // three scripted passes, then the one with Escape held
  EXPECT_FALSE(w.GameWindowLoaded);
}

TEST_F(MainLoopTest, AMissingFirstLevelGoesStraightToTheCompletionScreen) {
  std::filesystem::remove(h.levelDir() + "/1.Orl");
  EXPECT_EQ(h.Start(), Outcome::kCompletionScreen);
  EXPECT_TRUE(h.completed());
  EXPECT_EQ(h.fake().completions, 1);
  EXPECT_FALSE(w.DisplayDevice);  // the desktop came back first
}

TEST_F(MainLoopTest, AMissingNextLevelReachesTheCompletionScreenFromInsideAPass) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.Pass();
  w.Score = 777;
  h.fake().onYield = [] { NextLevel(); };  // as an exit taken in this pass
  EXPECT_EQ(h.Pass(), Outcome::kCompletionScreen);
  EXPECT_TRUE(h.completed());
  EXPECT_EQ(h.fake().completionScore, 777);
  EXPECT_EQ(w.ProfileScore, 777);
}

TEST_F(MainLoopTest, FailuresBeforeTheFirstFrameEndTheStartQuietly) {
  std::filesystem::remove(h.programDir() + "/gfx/Player2.bmp");
  EXPECT_EQ(h.Start(), Outcome::kStartFailed);
  EXPECT_FALSE(h.completed());
  EXPECT_TRUE(h.fake().boxes.empty());
  EXPECT_FALSE(w.GameWindowLoaded);
  EXPECT_FALSE(w.DisplayDevice);

  h.fake().failOpenDisplay = true;
  EXPECT_EQ(h.Start(), Outcome::kStartFailed);
  EXPECT_FALSE(w.GameWindowLoaded);

  h.fake().failOpenDisplay = false;
  EXPECT_EQ(h.Start(1, 12), Outcome::kStartFailed);  // a colour depth the display does not offer
}

TEST_F(MainLoopTest, AFailureInTheFirstPassEndsTheStartButLaterOnesAreSkipped) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.fake().onYield = [] { throw GameFailure("a step fails"); };
  EXPECT_EQ(h.Pass(), Outcome::kStartFailed);  // first pass: the start ends
  EXPECT_FALSE(w.DisplayDevice);

  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.fake().onYield = nullptr;
  h.Pass();
  h.fake().onYield = [] { throw GameFailure("a step fails"); };
  h.fake().clock += 30;
  EXPECT_EQ(h.Pass(), Outcome::kGoesOn);  // the rest of the pass still runs
  EXPECT_EQ(w.ElapsedSeconds, 30);
  EXPECT_EQ(h.fake().display->Flips(), 2);
}

TEST_F(MainLoopTest, AGameWindowClosedFromOutsideEndsTheGameWithoutDrawingIntoReleasedSurfaces) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.Pass();
  h.fake().onYield = [] { GameWindowClosedByUser(); };
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
  EXPECT_EQ(w.GameRunning, kFalse);
  EXPECT_FALSE(w.DisplayDevice);
  EXPECT_EQ(Count(h.fake().musicLog, "close"), 2);  // the level start, then one shutdown only
}

// The window system closes the game window while the pass goes on: in the
// pass's own yield before a step that would start a level or kill, in a
// script's wait, or between two script lines. Nothing after the close may
// load a level, show a box or draw; the game ends as after Escape, and a
// new game starts as usual.
TEST_F(MainLoopTest, AfterTheGameWindowClosesNothingOfThePassLoadsALevelOrDraws) {
  struct Case {
    const char* what;
    KeySet keys;         // held in the pass: right onto the exit, down into water, left onto trigger 1
    std::string script;  // script 1
    int closingYield;    // counted within the pass; 1 is the pass's own yield
  };
  const Case cases[] = {
      {"the pass's yield, then a step onto the exit", kRight, "", 1},
      {"the pass's yield, then a drowning", kDown, "", 1},
      {"a script's wait, then a jump to a missing level", kLeft, "4\r\nSET_V 2\r\nS_TIM\r\nSET_V 9\r\nLEVEL\r\n", 5},
      {"a script's wait, then a jump to this level", kLeft, "3\r\nSET_V 1\r\nS_TIM\r\nLEVEL\r\n", 3},
      {"between script lines, then a death", kLeft, "2\r\nSET_V -500\r\nHELTH\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness run;
    LevelBuilder level;
    level.Map({"", "", "..PX", "..~"}).Script(1, 2, 1);
    run.WriteLevel(1, level);
    run.WriteScript(1, c.script);
    ASSERT_EQ(run.Start(), Outcome::kGoesOn);
    ASSERT_EQ(run.Pass(), Outcome::kGoesOn);  // the first frame is shown
    w.Energy = 1;
    const size_t musicBefore = run.fake().musicLog.size();
    const int flipsBefore = run.fake().display->Flips();
    int yields = 0;
    run.fake().onYield = [&yields, &c] {
      if (++yields == c.closingYield) GameWindowClosedByUser();
    };
    EXPECT_EQ(run.Pass(c.keys), Outcome::kBackToLauncher);
    EXPECT_GE(yields, c.closingYield);
    EXPECT_FALSE(run.completed());
    EXPECT_TRUE(run.fake().boxes.empty());
    EXPECT_EQ(w.GameRunning, kFalse);
    EXPECT_FALSE(w.GameWindowLoaded);
    EXPECT_FALSE(w.DisplayDevice);
    EXPECT_EQ(run.fake().display->Flips(), flipsBefore);
    // The shutdown's stop and close, and no level's music after them.
    EXPECT_EQ(std::vector<std::string>(run.fake().musicLog.begin() + static_cast<long>(musicBefore),
                                       run.fake().musicLog.end()),
              (std::vector<std::string>{"stop", "close"}));
    EXPECT_EQ(w.LevelNumber, 1);
    EXPECT_EQ(w.Score, 0);
    EXPECT_EQ(w.ProfileScore, 0);

    run.fake().onYield = nullptr;
    ASSERT_EQ(run.Start(), Outcome::kGoesOn);  // back in the launcher, the next game starts and draws
    EXPECT_EQ(run.Pass(), Outcome::kGoesOn);
    EXPECT_EQ(run.fake().display->Flips(), 1);
  }
}

TEST_F(MainLoopTest, ALostScreenSkipsThatFrameOnly) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.Pass();
  h.fake().display->QueueFlipResult(FlipResult::SurfaceLost);
  h.Pass();
  h.fake().display->QueueFlipResult(FlipResult::Failed);
  h.Pass();  // a failed flip is tried again in the same pass
  EXPECT_EQ(h.fake().display->Flips(), 2);  // the lost frame was not shown
}

TEST_F(MainLoopTest, TheClockCountsFromTheLevelStartAndGoesNegativeAfterMidnight) {
  h.fake().clock = 86390.0;
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(w.LevelStartTime, 86390);
  h.fake().clock = 86399.6;
  h.Pass();
  EXPECT_EQ(w.ElapsedSeconds, 10);
  h.fake().clock = 5.0;
  h.Pass();
  EXPECT_EQ(w.ElapsedSeconds, 5 - 86390);
}

TEST_F(MainLoopTest, NothingIsResetBetweenGamesButWhatTheStartSets) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  w.HudVisible = kTrue;
  w.Drones[0].Boredom = 12;
  w.GameRunning = kFalse;
  h.Pass();
  int16_t boredom = w.Drones[0].Boredom;  // the chaser may have moved in that pass
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(w.HudVisible, kTrue);
  EXPECT_EQ(w.Drones[0].Boredom, boredom);
  EXPECT_EQ(w.Drones[0].Heading, 1);
}

}  // namespace
}  // namespace orch::test
