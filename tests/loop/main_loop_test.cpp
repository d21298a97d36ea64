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
  ASSERT_TRUE(h.Start());
  EXPECT_EQ(w.GameRunning, kTrue);
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.Drones[1].Kind, 2);
  EXPECT_EQ(w.PlayerFrameRect.right, 16);
  EXPECT_EQ(h.Passes(5), 5);
  EXPECT_EQ(h.fake().passes, 5);
  EXPECT_EQ(h.fake().display->Flips(), 5);
  w.Score = -42;
  w.GameRunning = kFalse;  // as Escape does
  EXPECT_FALSE(h.Pass());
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
  EXPECT_FALSE(h.Start());
  EXPECT_TRUE(h.completed());
  EXPECT_EQ(h.fake().completions, 1);
  EXPECT_FALSE(w.DisplayDevice);  // the desktop came back first
}

TEST_F(MainLoopTest, AMissingNextLevelReachesTheCompletionScreenFromInsideAPass) {
  ASSERT_TRUE(h.Start());
  h.Pass();
  w.Score = 777;
  h.fake().onYield = [] { NextLevel(); };  // as an exit taken in this pass
  EXPECT_FALSE(h.Pass());
  EXPECT_TRUE(h.completed());
  EXPECT_EQ(h.fake().completionScore, 777);
  EXPECT_EQ(w.ProfileScore, 777);
}

TEST_F(MainLoopTest, FailuresBeforeTheFirstFrameEndTheStartQuietly) {
  std::filesystem::remove(h.programDir() + "/gfx/Player2.bmp");
  EXPECT_FALSE(h.Start());
  EXPECT_FALSE(h.completed());
  EXPECT_TRUE(h.fake().boxes.empty());
  EXPECT_FALSE(w.GameWindowLoaded);
  EXPECT_FALSE(w.DisplayDevice);

  h.fake().failOpenDisplay = true;
  EXPECT_FALSE(h.Start());
  EXPECT_FALSE(w.GameWindowLoaded);

  h.fake().failOpenDisplay = false;
  EXPECT_FALSE(h.Start(1, 12));  // a colour depth the display does not offer
}

TEST_F(MainLoopTest, AFailureInTheFirstPassEndsTheStartButLaterOnesAreSkipped) {
  ASSERT_TRUE(h.Start());
  h.fake().onYield = [] { throw GameFailure("a step fails"); };
  EXPECT_FALSE(h.Pass());  // first pass: the start ends
  EXPECT_FALSE(w.DisplayDevice);

  ASSERT_TRUE(h.Start());
  h.fake().onYield = nullptr;
  h.Pass();
  h.fake().onYield = [] { throw GameFailure("a step fails"); };
  h.fake().clock += 30;
  EXPECT_TRUE(h.Pass());  // the rest of the pass still runs
  EXPECT_EQ(w.ElapsedSeconds, 30);
  EXPECT_EQ(h.fake().display->Flips(), 2);
}

TEST_F(MainLoopTest, AGameWindowClosedFromOutsideEndsTheGameWithoutDrawingIntoReleasedSurfaces) {
  ASSERT_TRUE(h.Start());
  h.Pass();
  h.fake().onYield = [] { GameWindowClosedByUser(); };
  EXPECT_FALSE(h.Pass());
  EXPECT_EQ(w.GameRunning, kFalse);
  EXPECT_FALSE(w.DisplayDevice);
  EXPECT_EQ(Count(h.fake().musicLog, "close"), 2);  // the level start, then one shutdown only
}

TEST_F(MainLoopTest, ALostScreenSkipsThatFrameOnly) {
  ASSERT_TRUE(h.Start());
  h.Pass();
  h.fake().display->QueueFlipResult(FlipResult::SurfaceLost);
  h.Pass();
  h.fake().display->QueueFlipResult(FlipResult::Failed);
  h.Pass();  // a failed flip is tried again in the same pass
  EXPECT_EQ(h.fake().display->Flips(), 2);  // the lost frame was not shown
}

TEST_F(MainLoopTest, TheClockCountsFromTheLevelStartAndGoesNegativeAfterMidnight) {
  h.fake().clock = 86390.0;
  ASSERT_TRUE(h.Start());
  EXPECT_EQ(w.LevelStartTime, 86390);
  h.fake().clock = 86399.6;
  h.Pass();
  EXPECT_EQ(w.ElapsedSeconds, 10);
  h.fake().clock = 5.0;
  h.Pass();
  EXPECT_EQ(w.ElapsedSeconds, 5 - 86390);
}

TEST_F(MainLoopTest, NothingIsResetBetweenGamesButWhatTheStartSets) {
  ASSERT_TRUE(h.Start());
  w.HudVisible = kTrue;
  w.Drones[0].Boredom = 12;
  w.GameRunning = kFalse;
  h.Pass();
  int16_t boredom = w.Drones[0].Boredom;  // the chaser may have moved in that pass
  ASSERT_TRUE(h.Start());
  EXPECT_EQ(w.HudVisible, kTrue);
  EXPECT_EQ(w.Drones[0].Boredom, boredom);
  EXPECT_EQ(w.Drones[0].Heading, 1);
}

}  // namespace
}  // namespace orch::test
