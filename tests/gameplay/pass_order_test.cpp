// The order of a pass: the speed boost's second step, an exit or Escape
// within the pass, the game keys, and the drones' step before the contact
// check before the trigger script.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world_state.h"
#include "gameplay/player.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class PassOrderTest : public ::testing::Test {
 protected:
  void Play(const std::vector<std::string>& rows) {
    h.WriteLevel(1, LevelBuilder().Map(rows));
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    h.fake().effects.clear();
  }

  int Count(const std::string& piece) {
    auto pieces = h.fake().EffectPieces();
    return static_cast<int>(std::count(pieces.begin(), pieces.end(), piece));
  }

  Harness h;
  WorldState& w = World();
};

TEST_F(PassOrderTest, TheSpeedItemGivesASecondStepInTheSamePass) {
  Play({"PS....."});
  h.Pass(kRight);
  EXPECT_EQ(w.PlayerX, 32);
  EXPECT_EQ(w.SpeedBoost, kTrue);
  h.Pass(kRight);
  EXPECT_EQ(w.PlayerX, 64);
}

TEST_F(PassOrderTest, WaterUnderTheBoostCostsTwoPerPass) {
  Play({"P~"});
  h.Pass(kRight);
  EXPECT_EQ(w.Energy, 99);
  w.SpeedBoost = kTrue;
  h.Pass(kNoKeys);
  EXPECT_EQ(w.Energy, 97);
}

TEST_F(PassOrderTest, TheBrakeOrAnExitInTheFirstStepPreventsTheSecond) {
  Play({"PB.....", "", ".X"});
  h.WriteLevel(2, LevelBuilder().Map({"P...."}));
  w.SpeedBoost = kTrue;
  h.Pass(kRight);  // the brake, then no second step
  EXPECT_EQ(w.PlayerX, 16);
  EXPECT_EQ(w.SpeedBoost, kFalse);

  w.PlayerX = 0;
  w.PlayerY = 32;
  w.SpeedBoost = kTrue;
  h.Pass(kRight);  // the exit: level 2 starts and the player stays on its start cell
  EXPECT_EQ(w.LevelNumber, 2);
  EXPECT_EQ(w.PlayerX, 0);
  EXPECT_EQ(w.PlayerY, 0);
}

TEST_F(PassOrderTest, EscapeWithAnExitLoadsTheNextLevelFirstThenEnds) {
  Play({"PX"});
  h.WriteLevel(2, LevelBuilder().Map({"..P"}));
  EXPECT_EQ(h.Pass(kRight | kEscape), Outcome::kBackToLauncher);
  EXPECT_EQ(w.LevelNumber, 2);
  EXPECT_EQ(w.PlayerX, 32);
  auto pieces = h.fake().EffectPieces();
  auto end = std::find(pieces.begin(), pieces.end(), "\\sound\\end.wav");
  auto warning = std::find(pieces.begin(), pieces.end(), "\\sound\\warning.wav");
  ASSERT_NE(end, pieces.end());
  ASSERT_NE(warning, pieces.end());
  EXPECT_LT(end, warning);
  EXPECT_FALSE(h.completed());
}

TEST_F(PassOrderTest, EscapeSoundsOnceAndTheGameEndsAfterItsPass) {
  Play({"P"});
  ASSERT_EQ(h.Pass(kNoKeys), Outcome::kGoesOn);
  EXPECT_EQ(h.Pass(kEscape | kDown), Outcome::kBackToLauncher);
  EXPECT_EQ(w.PlayerY, 16);  // the rest of the pass still ran
  EXPECT_EQ(w.GameRunning, kFalse);
  EXPECT_EQ(Count("\\sound\\warning.wav"), 1);
  const int passes = h.fake().passes;
  EXPECT_EQ(h.Pass(kEscape), Outcome::kNoGame);  // the loop does not come round again
  EXPECT_EQ(h.fake().passes, passes);
  EXPECT_EQ(Count("\\sound\\warning.wav"), 1);
}

TEST_F(PassOrderTest, TabFlipsTheHeadsUpTextOnEveryPassItIsHeld) {
  Play({"P"});
  w.HudVisible = kFalse;
  std::vector<int16_t> seen;
  for (int pass = 0; pass < 3; ++pass) {
    h.Pass(kTab);
    seen.push_back(w.HudVisible);
  }
  EXPECT_EQ(seen, (std::vector<int16_t>{kTrue, kFalse, kTrue}));
  EXPECT_EQ(Count("\\sound\\info.wav"), 3);
  h.Pass(kNoKeys);
  EXPECT_EQ(w.HudVisible, kTrue);
}

TEST_F(PassOrderTest, GameKeysSoundEscapeBeforeTabAndTabTurnsAnyOtherValueOn) {
  Play({"P"});
  w.HudVisible = 5;
  h.fake().keys = kEscape | kTab;
  HandleGameKeys();
  EXPECT_EQ(h.fake().EffectPieces(), (std::vector<std::string>{"\\sound\\warning.wav", "\\sound\\info.wav"}));
  EXPECT_EQ(w.GameRunning, kFalse);
  EXPECT_EQ(w.HudVisible, kTrue);
}

// The vertical patroller (drone 1) starts right above the player and heads
// down; the chaser stands walled in at (0, 0). Row 0 is wall, so the
// patroller keeps heading down.
const std::vector<std::string> kPatrollerAbove = {
    "#####",
    "#.V.#",
    "#.P.#",
    "#####",
};

TEST_F(PassOrderTest, APatrollerSteppingOntoAStillPlayerKillsInThatPass) {
  Play(kPatrollerAbove);
  ASSERT_EQ(w.DroneX[1], w.PlayerX);
  ASSERT_EQ(w.DroneY[1], w.PlayerY - 16);
  // The drones step before the contact check: the death falls in this pass,
  // not when the next pass looks again.
  EXPECT_EQ(h.Pass(kNoKeys), Outcome::kGoesOn);
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Robot");
  EXPECT_EQ(w.Score, -5000);
  EXPECT_EQ(h.fake().EffectPieces(), (std::vector<std::string>{"\\sound\\die3.wav", "\\sound\\end.wav"}));
  EXPECT_EQ(w.DroneY[1], 16);  // the level started again
}

TEST_F(PassOrderTest, TheTriggerScriptRunsAfterTheDroneContact) {
  // The player steps right onto a trigger as the patroller comes down onto
  // the same cell. The death restarts the level first, so the script does
  // not run there and its trigger stays armed. Without the patroller the
  // same step runs it.
  struct Case {
    const char* what;
    std::vector<std::string> map;
    std::vector<std::string> sounds;
    int16_t trigger;  // the trigger cell afterwards
  };
  const Case cases[] = {
      {"caught on the trigger", {"#####", "#.V.#", "#P..#", "#####"}, {"\\sound\\die3.wav", "\\sound\\end.wav"}, 1},
      {"no patroller", {"#####", "#...#", "#P..#", "#####"}, {"\\sound\\click.wav"}, 0},
  };
  for (const Case& c : cases) {
    Harness run;
    run.WriteLevel(1, LevelBuilder().Map(c.map).Script(2, 2, 1));
    run.WriteScript(1, "1\r\nP_SND \\sound\\click.wav\r\n");
    ASSERT_EQ(run.Start(), Outcome::kGoesOn) << c.what;
    run.fake().effects.clear();
    EXPECT_EQ(run.Pass(kRight), Outcome::kGoesOn) << c.what;
    EXPECT_EQ(run.fake().EffectPieces(), c.sounds) << c.what;
    EXPECT_EQ(World().ScriptMap(2, 2), c.trigger) << c.what;
  }
}

}  // namespace
}  // namespace orch::test
