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

// The player's walk, pass by pass (cells as column, row):
//   1-7    right: (2,1) .. (8,1); pass 6 takes the 5-point item at (7,1)
//   8-9    down-right: (9,2), (10,3)
//   10-13  left: (9,3), (8,3), then the wall at (7,3) holds
//   14-16  down: the wall at (8,4) holds
//   17-36  nothing held
//   37-41  up-right: (9,2), (10,1), then the wall at (11,0) holds
//   42-43  Tab, twice: the heads-up text goes and comes back
//   44-55  right: (11,1), the water at (12..14,1) takes 3 energy, (15..21,1),
//          and pass 55 takes the 10-point item at (22,1)
//   56-61  left, right and down: left-down wins: (21,2) .. (16,7)
//   62-67  up-left: (15,6) .. (10,1)
//   68-71  left: (9,1), (8,1), (7,1) (the item there is floor again since
//          pass 9), (6,1)
//   72-74  down-left: (5,2), (4,3), (3,4)
//   75-76  down: (3,5), then pass 76 takes the key at (3,6), which opens the
//          door at (28,4) (link 2)
//   77-96  nothing held; the door's frames run 49 .. 57 and it is floor
//          after pass 84
//   97     Escape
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
  hold(kLeft | kUp, 6);
  hold(kLeft, 4);
  hold(kLeft | kDown, 3);
  hold(kDown, 2);
  hold(kNoKeys, 20);
  return keys;
}

struct RecordedRun {
  std::vector<int> world;
  std::vector<std::string> sounds;
  size_t boxes = 0;
  int passes = 0;
  Outcome outcome = Outcome::kNoGame;
};

RecordedRun PlayRecorded(uint32_t seed) {
  Harness h;
  LevelBuilder level;
  level.Map(kArena).Link(3, 6, 2).Link(28, 4, 2);
  h.WriteLevel(1, level);
  h.fake().forcedSeed = seed;
  PassResult end = h.PlayScripted(RecordedKeys());
  return RecordedRun{Snapshot(World()), h.fake().EffectPieces(), h.fake().boxes.size(), h.fake().passes,
                     end.outcome()};
}

TEST(GameRunTest, ARecordedKeySequenceGivesTheWorkedOutGameOnEveryRun) {
  RecordedRun first = PlayRecorded(4242);
  EXPECT_EQ(first.outcome, Outcome::kBackToLauncher);
  EXPECT_EQ(first.passes, static_cast<int>(RecordedKeys().size()) + 1);
  EXPECT_EQ(first.passes, 97);
  // What the walk above gives whatever the drones do: the patroller Z keeps
  // to row 8 and V to column 33, and the chaser is shut in behind the door
  // until it opens. The door is open to drones from pass 84 at the earliest,
  // and from it the chaser needs at least 27 steps to the key's cell: it
  // cannot reach the player before the Escape in pass 97. So no death, and:
  const WorldState& w = World();
  EXPECT_EQ(first.boxes, 0u);
  EXPECT_EQ(w.Score, 15);  // 5 + 10
  EXPECT_EQ(w.ProfileScore, 15);
  EXPECT_EQ(w.Energy, 97);  // three cells of water
  EXPECT_EQ(w.StatusMessage, "Feelin Fine");
  EXPECT_EQ(w.PlayerX, 3 * 16);
  EXPECT_EQ(w.PlayerY, 6 * 16);
  EXPECT_EQ(w.PlayerFrameRect.left, 16);  // the last step went down
  EXPECT_EQ(w.LevelNumber, 1);
  EXPECT_EQ(w.TileMap(7, 1), 0);   // both items taken
  EXPECT_EQ(w.TileMap(22, 1), 0);
  EXPECT_EQ(w.TileMap(3, 6), 0);   // the key taken
  EXPECT_EQ(w.TileMap(28, 4), 0);  // the door opened all the way
  EXPECT_EQ(w.TileMap(3, 3), 43);  // the speed item never reached
  EXPECT_EQ(first.sounds,
            (std::vector<std::string>{"\\sound\\end.wav",      // the level's start
                                      "\\sound\\click.wav",    // pass 6, the 5-point item
                                      "\\sound\\info.wav",     // passes 42 and 43, Tab
                                      "\\sound\\info.wav",
                                      "\\sound\\click.wav",    // pass 55, the 10-point item
                                      "\\sound\\door.wav",     // pass 76, the key
                                      "\\sound\\warning.wav"}));  // pass 97, Escape

  // The drones draw from the seeded source: the same seed, the same world.
  RecordedRun second = PlayRecorded(4242);
  EXPECT_EQ(first.world, second.world);
  EXPECT_EQ(first.sounds, second.sounds);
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
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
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
