/*
 * Tests how the flow module moves between levels, using the shared world state and a harness with
 * a fake platform. It covers moving to the next level, deaths and their penalty, opening doors,
 * drone contact, and the completion screen when no next level exists. SetUp installs a headless
 * display, gives the three drones kinds 1 to 3, points the level folder at the harness's folder
 * with one trailing backslash, and writes level 1 with the player marker at column 4, row 5. Each
 * test then calls a flow function directly. It reads the world state and the sounds, boxes and
 * completions the fake recorded.
 */
#include <gtest/gtest.h>

#include "display/sdl_display.h"
#include "flow/level_flow.h"
#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class LevelFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.DisplayDevice = std::make_shared<HeadlessDisplay>(16);
    for (int d = 0; d < 3; ++d) w.Drones[d].Kind = static_cast<int16_t>(d + 1);
    // The trailing backslash lets the next-level test check that NextLevel removes exactly one
    // trailing backslash before loading.
    w.LevelDir = h.levelDir() + "\\";
    // Tile value 5 is the player's start marker, so every restart of level 1 puts PlayerX at 4 *
    // 16 = 64.
    level.Tile(4, 5, 5);
    h.WriteLevel(1, level);
  }

  Harness h;
  LevelBuilder level;
  // Every test changes this single world state, so each one sets the fields it later checks.
  WorldState& w = World();
};

TEST_F(LevelFlowTest, NextLevelResetsTheLevelAndLoadsTheNextNumber) {
  w.LevelNumber = 0;
  w.SpeedBoost = kTrue;
  w.Energy = 7;
  w.DroneActive = {kTrue, kTrue, kTrue};
  h.fake().clock = 1000.5;  // rounds half to even
  // LevelNumber goes from 0 to 1, so NextLevel loads the level 1 written in SetUp and resets the
  // per-level state around that load.
  NextLevel();
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.LevelDir, h.levelDir());  // one trailing backslash removed
  EXPECT_EQ(w.SpeedBoost, kFalse);
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.LevelStartTime, 1000);
  // Level 1 has no drone markers, so the drone switched on before the load ends up inactive.
  EXPECT_EQ(w.DroneActive[0], kFalse);
  EXPECT_EQ(w.PlayerX, 64);
  EXPECT_EQ(h.fake().EffectPieces(), std::vector<std::string>{"\\sound\\end.wav"});
}

TEST_F(LevelFlowTest, DeathsReportTheirCauseTakeThePenaltyAndRestartTheLevel) {
  struct Case {
    int16_t cause;
    const char* sound;
    const char* title;
  };
  // Only causes 0, 1 and 2 have their own sound and title; 5 and -1 show that any other cause
  // falls back to die0 and "Death".
  const Case cases[] = {{0, "\\sound\\die1.wav", "Drowning"},
                        {1, "\\sound\\die2.wav", "Crushed"},
                        {2, "\\sound\\die3.wav", "Robot"},
                        {5, "\\sound\\die0.wav", "Death"},
                        {-1, "\\sound\\die0.wav", "Death"}};
  for (const Case& c : cases) {
    // Clearing the fake's logs and resetting the world state keeps each case's expectations on
    // this death alone.
    h.fake().effects.clear();
    h.fake().boxes.clear();
    w.LevelNumber = 1;
    w.Score = 0;
    w.Energy = 0;
    w.PlayerX = 0;
    KillPlayer(c.cause);
    // The penalty is 5000, and the level number stays 1, so the same level restarts instead of
    // advancing.
    EXPECT_EQ(w.Score, -5000) << c.cause;
    EXPECT_EQ(w.LevelNumber, 1) << c.cause;
    EXPECT_EQ(w.Energy, 100) << c.cause;
    EXPECT_EQ(w.PlayerX, 64) << c.cause;
    ASSERT_EQ(h.fake().boxes.size(), 1u);
    EXPECT_EQ(h.fake().boxes[0].title, c.title);
    EXPECT_EQ(h.fake().boxes[0].icon, BoxIcon::Information);
    std::vector<std::string> sounds = {c.sound, "\\sound\\end.wav"};
    // The death sound comes first, then the end sound of the restart.
    EXPECT_EQ(h.fake().EffectPieces(), sounds);
  }
  EXPECT_EQ(std::string(DeathReportFor(0).text),
            "You have drowned in the deep suffocating water of Orchardia, never to resurface again..........");
  // Cause 9 has no report of its own and gets the general one, which names the 5000-point loss.
  EXPECT_EQ(std::string(DeathReportFor(9).text),
            "I am sorry but you have died, you will have to start this level again and lose 5000 points......");
}

TEST_F(LevelFlowTest, ADeathNearTheBottomOfTheScoreStillRestartsTheLevel) {
  w.LevelNumber = 1;
  w.Score = -30000;
  w.PlayerX = 320;
  KillPlayer(0);
  // -30000 - 5000 would be -35000, below the 16-bit minimum, so the score stops at -32768 and the
  // restart still happens.
  EXPECT_EQ(w.Score, -32768);
  EXPECT_EQ(w.PlayerX, 64);  // restarted, not left dead on the map
  EXPECT_EQ(w.LevelNumber, 1);
}

TEST_F(LevelFlowTest, OpenDoorsOpensOnlyClosedDoorsWithTheId) {
  // Tile 48 is a closed door; a door opens only when its link id matches the one given to
  // OpenDoors.
  w.TileMap(1, 1) = 48;
  w.LinkMap(1, 1) = 0;
  w.TileMap(2, 2) = 48;
  w.LinkMap(2, 2) = 3;
  w.TileMap(3, 3) = 52;  // already opening
  w.LinkMap(3, 3) = 0;
  w.TileMap(4, 4) = 1;  // a wall with the same id
  w.LinkMap(4, 4) = 0;
  OpenDoors(0);
  // The matching closed door moves on to tile 49, while the door with link 3, the opening tile 52
  // and the wall stay as they were.
  EXPECT_EQ(w.TileMap(1, 1), 49);
  EXPECT_EQ(w.TileMap(2, 2), 48);
  EXPECT_EQ(w.TileMap(3, 3), 52);
  EXPECT_EQ(w.TileMap(4, 4), 1);
  EXPECT_EQ(w.RedrawBackground, kTrue);
  w.RedrawBackground = kFalse;
  OpenDoors(99);  // no door: the sound still plays and the background is redrawn
  EXPECT_EQ(w.RedrawBackground, kTrue);
  // One door sound per call, so two calls give two sounds.
  EXPECT_EQ(h.fake().EffectPieces(), (std::vector<std::string>{"\\sound\\door.wav", "\\sound\\door.wav"}));
}

TEST_F(LevelFlowTest, OnlyAnActiveDroneOnThePlayerKills) {
  w.LevelNumber = 1;
  w.PlayerX = 32;
  w.PlayerY = 48;
  // Drones 0 and 1 stand on the player's cell at (32, 48); drone 2 is elsewhere.
  w.DroneX = {32, 32, 0};
  w.DroneY = {48, 48, 0};
  w.DroneActive = {kFalse, kFalse, kFalse};
  // No drone is active, so standing on the player kills nobody and no box appears.
  CheckDroneContact();
  EXPECT_TRUE(h.fake().boxes.empty());
  w.DroneActive = {kFalse, kTrue, kFalse};
  // Drone 1 alone is active, so one death follows, titled "Robot", with the 5000-point penalty.
  CheckDroneContact();
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Robot");
  EXPECT_EQ(w.Score, -5000);
}

TEST_F(LevelFlowTest, TwoDronesOnThePlayerKillOnceUnlessTheStartCellsMeet) {
  // The second drone is compared again at its start cell after the restart.
  LevelBuilder same;
  // After the first kill the player restarts at column 4, row 5, and drone 1 restarts at column 9,
  // row 9 (marker 79). The drone no longer meets the player, so there is no second death.
  same.Tile(4, 5, 5).Tile(9, 9, 79);
  h.WriteLevel(1, same);
  w.LevelNumber = 1;
  w.PlayerX = 32;
  w.PlayerY = 48;
  w.DroneX = {32, 32, 0};
  w.DroneY = {48, 48, 0};
  w.DroneActive = {kTrue, kTrue, kFalse};
  CheckDroneContact();
  EXPECT_EQ(h.fake().boxes.size(), 1u);
}

// No level 2 is written, so NextLevel finds no file to load.
TEST_F(LevelFlowTest, AMissingNextLevelReachesTheCompletionScreen) {
  w.LevelNumber = 1;
  w.Score = 1234;
  w.GameRunning = kTrue;
  // The game ends by throwing ProgramEnded after the completion screen has been shown once with
  // the current score.
  EXPECT_THROW(NextLevel(), ProgramEnded);
  EXPECT_EQ(w.GameRunning, kFalse);
  EXPECT_EQ(h.fake().completions, 1);
  EXPECT_EQ(h.fake().completionScore, 1234);
}

}  // namespace
}  // namespace orch::test
