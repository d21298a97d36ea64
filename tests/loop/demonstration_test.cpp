// F1 in a game: the level starts again and its recorded solution plays, and
// nothing the player keeps changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "display/compose.h"
#include "game/world_state.h"
#include "loop/demonstration.h"
#include "support/harness.h"

namespace orch::test {
namespace {

// A corridor: the start at column 2, a 5-point fruit at 3, the exit at 6.
class DemonstrationTest : public ::testing::Test {
 protected:
  // Walls run along rows 1 and 3 from column 1 to 7. Level 2 exists, so leaving level 1 would have
  // a level to go on to. The solution holds Right for four passes, from column 2 to the exit at 6.
  // RecordsName fixes the path of any records file.
  void SetUp() override {
    LevelBuilder level;
    level.Tile(2, 2, 5).Tile(3, 2, 13).Tile(6, 2, 8);
    for (int x = 1; x <= 7; ++x) level.Tile(x, 1, 1).Tile(x, 3, 1);
    h.WriteLevel(1, level);
    h.WriteLevel(2, LevelBuilder().Tile(4, 4, 5));
    WriteFile(h.levelDir() + "/1.solution", "seed 7\nR 4\n");
    h.world().RecordsName = "Ann";
  }

  // F1 is only noted in its own pass, and the demonstration begins at the top of the next one, so
  // both passes must go on.
  void TapF1() {
    ASSERT_EQ(h.Pass(kF1), Outcome::kGoesOn);
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);  // it starts at the top of this pass
  }

  std::string RecordsFile() { return h.fake().ProfileDir() + "/Ann.records"; }

  Harness h;
  // Taken once at construction; every check below reads the live state through this reference.
  WorldState& w = World();
};

// Trace: the player's Right takes the fruit at column 3 for 5 points. F1 restarts the level with
// seed 7, and the first recorded step lands again on column 3 with 5 points. Three more passes
// reach column 6. The pass after that ends the demonstration and restarts the level for the
// player: score 0, energy 100, the fruit back at (3, 2) and the player at column 2.
TEST_F(DemonstrationTest, F1PlaysTheSolutionToTheExitAndGivesThePlayerTheLevelBackAsItWas) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);  // the player takes the fruit
  ASSERT_EQ(w.Score, 5);
  w.Energy = 60;
  // A clock away from the recording's makes the fresh seed after the demonstration differ from 7.
  h.fake().clock = 12 * 3600.0 + 0.25;  // the time of day gives another seed
  TapF1();
  EXPECT_TRUE(w.Demo.Running);
  EXPECT_EQ(HudModeLine(), "DEMO");
  ASSERT_FALSE(h.fake().seeds.empty());
  EXPECT_EQ(h.fake().seeds.back(), 7u) << "the random source plays as it did in the recording";
  EXPECT_EQ(w.Score, 5) << "a demonstration plays as the recording did, from no points";
  EXPECT_EQ(w.PlayerX, 3 * 16) << "its first recorded step, from the start of the level";
  ASSERT_EQ(h.Passes(3), 3);
  EXPECT_TRUE(w.Demo.Left) << "the fourth step reached the exit";
  EXPECT_EQ(w.LevelNumber, 1) << "a demonstration never goes on to the next level";
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_FALSE(w.Demo.Running);
  EXPECT_EQ(HudModeLine(), "");
  EXPECT_NE(h.fake().seeds.back(), 7u) << "the player's game is seeded afresh";
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.Score, 0) << "the points of the level before F1 went with the restart";
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.TileMap(3, 2), 13);
  EXPECT_EQ(w.PlayerX, 2 * 16);
  EXPECT_TRUE(w.Run.DemoSeen);
  EXPECT_FALSE(std::filesystem::exists(RecordsFile())) << "a demonstration keeps no records";
  // The player plays on with his own keys.
  ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, 3 * 16);
  EXPECT_EQ(w.Score, 5);
}

// The solution first holds no keys for two passes, so the player is still at the start when the
// key comes. The key only sets EndAsked; the following pass ends the demonstration and restarts
// the level with the player at column 2.
TEST(Demonstration, AnyKeyPressedDuringItEndsItAndRestartsTheLevel) {
  const KeySet keys[] = {kLeft, kUp, kRight, kDown, kEscape, kTab, kF1};
  for (KeySet key : keys) {
    SCOPED_TRACE(static_cast<int>(key));
    Harness game;
    LevelBuilder level;
    level.Tile(2, 2, 5).Tile(6, 2, 8);
    game.WriteLevel(1, level);
    WriteFile(game.levelDir() + "/1.solution", "seed 7\n- 2\nR 4\n");
    ASSERT_EQ(game.Start(), Outcome::kGoesOn);
    ASSERT_EQ(game.Pass(kF1), Outcome::kGoesOn);
    ASSERT_EQ(game.Pass(), Outcome::kGoesOn);
    ASSERT_TRUE(World().Demo.Running);
    ASSERT_EQ(game.Pass(key), Outcome::kGoesOn) << "the key that ends it does not reach the game";
    EXPECT_TRUE(World().Demo.EndAsked);
    ASSERT_EQ(game.Pass(), Outcome::kGoesOn);
    EXPECT_FALSE(World().Demo.Running);
    EXPECT_EQ(World().PlayerX, 2 * 16);
  }
}

// Without a solution file, F1 only sets the status message. Position and score stay as the player
// left them.
TEST_F(DemonstrationTest, WithoutASolutionTheStatusLineSaysSo) {
  std::filesystem::remove(h.levelDir() + "/1.solution");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);
  TapF1();
  EXPECT_FALSE(w.Demo.Running);
  EXPECT_EQ(w.StatusMessage, "No demonstration for this level.");
  EXPECT_EQ(w.PlayerX, 3 * 16) << "the level goes on where it was";
  EXPECT_EQ(w.Score, 5);
}

// A run count this large fails to parse, so the demonstration is refused with its own message
// instead of the missing-file one.
TEST_F(DemonstrationTest, ADamagedSolutionIsNotPlayed) {
  WriteFile(h.levelDir() + "/1.solution", "seed 7\nR 99999999999\n");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  TapF1();
  EXPECT_FALSE(w.Demo.Running);
  EXPECT_EQ(w.StatusMessage, "The demonstration of this level cannot be read.");
}

// The 20 passes of no keys keep the demonstration from reaching the exit within the six passes. A
// fresh F1 during a demonstration ends it (test above), so this shows a held F1 is not taken as a
// new press.
TEST_F(DemonstrationTest, F1HeldStartsOneDemonstrationOnly) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  WriteFile(h.levelDir() + "/1.solution", "seed 7\n- 20\n");
  for (int i = 0; i < 6; ++i) ASSERT_EQ(h.Pass(kF1), Outcome::kGoesOn);
  EXPECT_TRUE(w.Demo.Running) << "a held F1 does not end the demonstration it started";
}

// RestartScore is what leaving during a demonstration stores as the profile score. The 5 points
// the demonstration took are dropped, and the stored score is 40.
TEST_F(DemonstrationTest, AGameLeftDuringItKeepsThePlayersScore) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);
  w.Run.RestartScore = 40;  // as if the level had started with 40 points
  TapF1();
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.Score, 5) << "the demonstration took the fruit";
  w.GameRunning = kFalse;  // as Escape does, or the window closing
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
  EXPECT_EQ(w.ProfileScore, 40);
  EXPECT_FALSE(w.Demo.Running);
}

// GameSpeed 50 makes Start set the pass rate to 50 and marks the line ASSIST. During a
// demonstration, DEMO comes first, two spaces before it.
TEST_F(DemonstrationTest, TheSlowedGameIsPacedAndMarked) {
  w.GameSpeed = 50;
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(h.fake().passRate, 50);
  EXPECT_EQ(HudModeLine(), "ASSIST");
  TapF1();
  EXPECT_EQ(HudModeLine(), "DEMO  ASSIST");
}

// The pass rate is zeroed before Start, so the 100 afterwards shows that Start sets it at full
// speed.
TEST_F(DemonstrationTest, AtFullSpeedNothingIsMarked) {
  h.fake().passRate = 0;
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(h.fake().passRate, 100);
  EXPECT_EQ(HudModeLine(), "");
}

}  // namespace
}  // namespace orch::test
