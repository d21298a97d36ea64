// The role of every tile code, -1 to 85, as the game acts on it: what the
// player's step onto the cell does and what it scores, whether a drone may
// enter the cell and whether it stops a patroller, and the code the cell
// holds after one pass of the tile animation.
#include <gtest/gtest.h>

#include <string>

#include "display/compose.h"
#include "game/tiles.h"
#include "game/world_state.h"
#include "gameplay/drone_cells.h"

namespace orch {
namespace {

using PE = PlayerEffect;

constexpr int kStill = -1000;  // the code never changes by itself

// Codes from..to share a row. Where the row animates, each code but the last
// becomes code + 1 and the last becomes lastNext.
struct Row {
  int from, to;
  PE player;
  int points;
  bool droneOpen;
  bool stop;
  int lastNext;
};

constexpr Row kTable[] = {
    {-1, -1, PE::Blocked, 0, true, false, kStill},       // scenery
    {0, 0, PE::Move, 0, true, false, kStill},            // floor
    {1, 1, PE::Blocked, 0, false, true, kStill},         // wall
    {2, 2, PE::Water, 0, false, true, kStill},           // water
    {3, 7, PE::Move, 0, true, false, 3},                 // animated floor
    {8, 12, PE::Exit, 0, true, false, 8},                // exit
    {13, 13, PE::Item, 5, true, false, kStill},
    {14, 17, PE::Blocked, 0, true, false, 0},            // vanishing
    {18, 18, PE::Item, 10, true, false, kStill},
    {19, 22, PE::Blocked, 0, true, false, 0},
    {23, 23, PE::Item, 20, true, false, kStill},
    {24, 27, PE::Blocked, 0, true, false, 0},
    {28, 28, PE::Item, 25, true, false, kStill},
    {29, 32, PE::Blocked, 0, true, false, 0},
    {33, 33, PE::EnergyItem, 50, true, false, kStill},
    {34, 37, PE::Blocked, 0, true, false, 0},
    {38, 38, PE::Brake, 0, true, false, kStill},
    {39, 42, PE::Blocked, 0, true, false, 0},
    {43, 43, PE::Speed, 5, true, false, kStill},
    {44, 47, PE::Blocked, 0, true, false, 0},
    {48, 48, PE::Blocked, 0, false, false, kStill},      // closed door
    {49, 56, PE::Blocked, 0, false, false, 57},          // opening door
    {57, 57, PE::Move, 0, true, false, 0},               // open door, last frame
    {58, 58, PE::Key, 0, true, false, kStill},
    {59, 66, PE::Blocked, 0, true, false, 67},           // crusher starting up
    {67, 67, PE::Crusher, 0, true, false, 68},           // its last frame
    {68, 76, PE::Crusher, 0, false, false, 77},          // crusher closed
    {77, 77, PE::Move, 0, false, false, 68},             // crusher open
    {78, 80, PE::Blocked, 0, true, false, kStill},       // drone start cells
    {81, 85, PE::Blocked, 0, true, false, kStill},       // scenery
};

std::string EffectName(PE effect) {
  switch (effect) {
    case PE::Move: return "move";
    case PE::Water: return "water";
    case PE::Exit: return "exit";
    case PE::Item: return "item";
    case PE::EnergyItem: return "energy item";
    case PE::Brake: return "brake";
    case PE::Speed: return "speed";
    case PE::Key: return "key";
    case PE::Crusher: return "crusher";
    case PE::Blocked: return "blocked";
  }
  return "?";
}

TEST(TileTable, EveryCodeFromMinusOneTo85PlaysItsRole) {
  ResetWorld();
  WorldState& w = World();
  int next = -1;  // every code from -1 to 85 has exactly one row
  for (const Row& row : kTable) {
    ASSERT_EQ(row.from, next) << "the table has a gap or an overlap";
    next = row.to + 1;
    for (int code = row.from; code <= row.to; ++code) {
      SCOPED_TRACE("code " + std::to_string(code));
      const int16_t c = static_cast<int16_t>(code);
      EXPECT_EQ(EffectName(RoleOf(c).player), EffectName(row.player));
      EXPECT_EQ(RoleOf(c).points, row.points);

      w.TileMap.Fill(c);
      EXPECT_EQ(!DroneBlocked(5, 5), row.droneOpen);
      EXPECT_EQ(PatrolStop(5, 5), row.stop);

      AnimateTiles();
      int expected = row.lastNext == kStill ? code : code < row.to ? code + 1 : row.lastNext;
      EXPECT_EQ(w.TileMap(5, 5), expected);
    }
  }
  EXPECT_EQ(next, 86);
  ResetWorld();
}

}  // namespace
}  // namespace orch
