// Whole games on fixture levels: the same keys and seed give the same world,
// and what a level load leaves alone in a drone's record carries over.
#include <gtest/gtest.h>

#include <vector>

#include "flow/level_flow.h"
#include "game/world_state.h"
#include "gameplay/drones.h"
#include "support/harness.h"

namespace orch::test {
namespace {

const std::vector<std::string> kArena = {
    "########################################",
    "#P.....1....~~~.......2.....#..........#",
    "#......#....~~~.......#.....#....A.....#",
    "#..S...#..............#..C..#..........#",
    "#......######..H......#.....D..........#",
    "#..........#..........#.....#....V.....#",
    "#..K.......#....B.....#.....#..........#",
    "#..........#..........#.....#..........#",
    "#.....Z....#..............3.#.........X#",
    "########################################",
};

// Every value the game logic changes, in one comparable list.
std::vector<int> Snapshot(const WorldState& w) {
  std::vector<int> s = {w.PlayerX, w.PlayerY, w.PlayerFrameRect.left, w.PlayerFrameRect.right,
                        w.Score, w.Energy, w.SpeedBoost, w.LevelNumber, w.HudVisible};
  for (size_t d = 0; d < 3; ++d) {
    const DroneState& r = w.Drones[d];
    s.insert(s.end(), {w.DroneX[d], w.DroneY[d], w.DroneFrameRect[d].left, r.MoveLeft, r.MoveRight,
                       r.MoveUp, r.MoveDown, r.FreeLeft, r.FreeRight, r.FreeUp, r.FreeDown,
                       r.PrevFreeLeft, r.PrevFreeRight, r.PrevFreeUp, r.PrevFreeDown, r.OptionLeft,
                       r.OptionRight, r.OptionUp, r.OptionDown, r.Heading, r.Boredom, r.Wandering,
                       r.AnchorX, r.AnchorY, r.StepCount});
  }
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) s.push_back(w.TileMap(x, y));
  }
  return s;
}

std::vector<KeySet> RecordedKeys() {
  std::vector<KeySet> keys;
  auto hold = [&keys](KeySet k, int passes) { keys.insert(keys.end(), passes, k); };
  hold(kRight, 7);
  hold(kDown | kRight, 2);
  hold(kLeft, 4);
  hold(kDown, 3);
  hold(kNoKeys, 20);
  hold(kRight | kUp, 5);
  hold(kTab, 2);
  hold(kRight, 12);
  hold(kLeft | kRight | kDown, 6);
  hold(kNoKeys, 60);
  return keys;
}

struct RecordedRun {
  std::vector<int> world;
  std::vector<std::string> sounds;
  int passes = 0;
};

RecordedRun PlayRecorded(uint32_t seed) {
  Harness h;
  LevelBuilder level;
  level.Map(kArena).Link(3, 6, 2).Link(28, 4, 2);
  h.WriteLevel(1, level);
  h.fake().forcedSeed = seed;
  h.PlayScripted(RecordedKeys());
  return RecordedRun{Snapshot(World()), h.fake().EffectPieces(), h.fake().passes};
}

TEST(GameRunTest, ARecordedKeySequenceGivesTheSameWorldOnEveryRun) {
  RecordedRun first = PlayRecorded(4242);
  RecordedRun second = PlayRecorded(4242);
  EXPECT_EQ(first.passes, static_cast<int>(RecordedKeys().size()) + 1);
  EXPECT_EQ(first.world, second.world);
  EXPECT_EQ(first.sounds, second.sounds);
  // The run did something worth comparing: points, a door and drones moved.
  EXPECT_GT(first.world[4], 0);  // points were collected
  EXPECT_NE(std::make_pair(first.world[9], first.world[10]), std::make_pair(33 * 16, 2 * 16));  // the chaser left its start
}

TEST(GameRunTest, ALevelLoadLeavesTheDronesDecisionStateAlone) {
  Harness h;
  const std::vector<std::string> corridor = {
      "P",
      "",
      "#################",
      "#.........A.....#",
      "#################",
      "V",
      "",
      "Z",
  };
  h.WriteLevel(1, LevelBuilder().Map(corridor));
  h.WriteLevel(2, LevelBuilder().Map(corridor));
  ASSERT_TRUE(h.Start());
  WorldState& w = World();
  DroneState& chaser = w.Drones[0];
  chaser.MoveLeft = kTrue;
  chaser.FreeLeft = chaser.PrevFreeLeft = kTrue;
  chaser.FreeRight = chaser.PrevFreeRight = kTrue;
  chaser.OptionUp = 3;
  chaser.Boredom = 7;
  chaser.Wandering = kFalse;
  chaser.StepCount = 4;
  chaser.AnchorX = 0;
  w.Drones[1].Heading = -1;
  w.DroneX[0] = 64;

  NextLevel();
  EXPECT_EQ(w.LevelNumber, 2);
  EXPECT_EQ(w.DroneX[0], 160);  // back on its start cell, anchored there
  EXPECT_EQ(chaser.AnchorX, 160);
  EXPECT_EQ(chaser.AnchorY, 48);
  EXPECT_EQ(w.Drones[1].Heading, 1);
  EXPECT_EQ(chaser.MoveLeft, kTrue);
  EXPECT_EQ(chaser.OptionUp, 3);
  EXPECT_EQ(chaser.Boredom, 7);
  EXPECT_EQ(chaser.StepCount, 4);
  EXPECT_EQ(chaser.PrevFreeLeft, kTrue);

  // It goes on heading left, with nothing to decide in a corridor.
  UpdateDrones();
  EXPECT_EQ(w.DroneX[0], 144);
  EXPECT_EQ(chaser.StepCount, 5);
}

}  // namespace
}  // namespace orch::test
