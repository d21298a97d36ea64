#include <gtest/gtest.h>

#include <algorithm>

#include "game/failure.h"
#include "game/tiles.h"
#include "game/world_state.h"
#include "gameplay/player.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class PlayerTest : public ::testing::Test {
 protected:
  // Starts a game on level 1 drawn from the rows (the rest floor).
  void Play(const std::vector<std::string>& rows) { Play(LevelBuilder().Map(rows)); }
  void Play(const LevelBuilder& level) {
    h.WriteLevel(1, level);
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    h.fake().effects.clear();
  }

  // One call of the player's key handler with these keys held.
  void Press(KeySet keys) {
    h.fake().keys = keys;
    HandlePlayerKeys();
  }

  void PutPlayer(int column, int row) {
    w.PlayerX = static_cast<int16_t>(16 * column);
    w.PlayerY = static_cast<int16_t>(16 * row);
  }

  int Column() const { return w.PlayerX / 16; }
  int Row() const { return w.PlayerY / 16; }
  std::vector<std::string> Sounds() { return h.fake().EffectPieces(); }

  Harness h;
  WorldState& w = World();
};

TEST_F(PlayerTest, TheFirstRuleThatAppliesChoosesTheStepAndTheFrame) {
  Play(std::vector<std::string>{});
  struct Case {
    const char* what;
    int x, y;  // start cell
    KeySet keys;
    int dx, dy, frame;  // frame -1: the frame is kept
  };
  const Case cases[] = {
      {"up-left", 10, 10, kLeft | kUp, -1, -1, 112},
      {"up-right", 10, 10, kRight | kUp, 1, -1, 64},
      {"down-left", 10, 10, kLeft | kDown, -1, 1, 96},
      {"down-right", 10, 10, kRight | kDown, 1, 1, 80},
      {"left", 10, 10, kLeft, -1, 0, 48},
      {"right", 10, 10, kRight, 1, 0, 32},
      {"up", 10, 10, kUp, 0, -1, 0},
      {"down", 10, 10, kDown, 0, 1, 16},
      {"left and right: left wins", 10, 10, kLeft | kRight, -1, 0, 48},
      {"left, right and up: up-left wins", 10, 10, kLeft | kRight | kUp, -1, -1, 112},
      {"all four keys", 10, 10, kLeft | kRight | kUp | kDown, -1, -1, 112},
      {"up and down: up wins", 10, 10, kUp | kDown, 0, -1, 0},
      {"right and up on the top row steps right", 10, 0, kRight | kUp, 1, 0, 32},
      {"left and up in the left column steps up", 0, 10, kLeft | kUp, 0, -1, 0},
      {"left and down on the bottom row steps left", 10, 29, kLeft | kDown, -1, 0, 48},
      {"right and down in the right column steps down", 39, 10, kRight | kDown, 0, 1, 16},
      {"right in the right column", 39, 10, kRight, 0, 0, -1},
      {"left in the left column", 0, 10, kLeft, 0, 0, -1},
      {"up on the top row", 10, 0, kUp, 0, 0, -1},
      {"down on the bottom row", 10, 29, kDown, 0, 0, -1},
      {"down-right in the corner", 39, 29, kRight | kDown, 0, 0, -1},
      {"no key", 10, 10, kNoKeys, 0, 0, -1},
  };
  for (const Case& c : cases) {
    PutPlayer(c.x, c.y);
    w.PlayerFrameRect = Rect{7, 0, 0, 16};  // a frame no rule sets, right edge out of step
    Press(c.keys);
    EXPECT_EQ(Column(), c.x + c.dx) << c.what;
    EXPECT_EQ(Row(), c.y + c.dy) << c.what;
    const int frame = c.frame < 0 ? 7 : c.frame;
    EXPECT_EQ(w.PlayerFrameRect.left, frame) << c.what;
    EXPECT_EQ(w.PlayerFrameRect.right, frame + 16) << c.what;
  }
}

TEST_F(PlayerTest, ADiagonalStepTestsOnlyTheDiagonalCell) {
  Play({
      "..........",
      "...#......",
      "...P#.....",
  });
  Press(kRight | kUp);
  EXPECT_EQ(Column(), 4);
  EXPECT_EQ(Row(), 1);
}

TEST_F(PlayerTest, BlockedCodesLeaveEverythingButTheFrameAsItWas) {
  Play({"P"});
  const int16_t blocked[] = {1, 14, 17, 19, 22, 24, 27, 29, 32, 34, 37, 39, 42, 44, 47,
                             48, 49, 56, 59, 66, 78, 79, 80, 81, 300, -1, -32768};
  for (int16_t code : blocked) {
    PutPlayer(5, 5);
    w.TileMap(6, 5) = code;
    w.PlayerFrameRect.left = 0;
    Press(kRight);
    EXPECT_EQ(Column(), 5) << "code " << code;
    EXPECT_EQ(w.PlayerFrameRect.left, 32) << "code " << code;
    EXPECT_EQ(w.TileMap(6, 5), code);
  }
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.Score, 0);
  EXPECT_EQ(w.SpeedBoost, 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerTest, FloorLikeCodesAreSteppedOnSilently) {
  Play({"P"});
  for (int16_t code : {0, 3, 4, 5, 6, 7, 57, 77}) {
    PutPlayer(5, 5);
    w.TileMap(5, 6) = code;
    Press(kDown);
    EXPECT_EQ(Row(), 6) << "code " << code;
    EXPECT_EQ(w.TileMap(5, 6), code);
  }
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.Score, 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerTest, ItemsClickMoveScoreAndStartVanishing) {
  Play({"P"});
  struct Case {
    int16_t code;
    int16_t points;
    int16_t boostAfter;
  };
  // The boost is on before each step, so the brake shows by clearing it.
  const Case cases[] = {{13, 5, -1}, {18, 10, -1}, {23, 20, -1}, {28, 25, -1}, {38, 0, 0}, {43, 5, -1}};
  for (const Case& c : cases) {
    PutPlayer(5, 5);
    w.TileMap(6, 5) = c.code;
    w.Score = 1000;
    w.SpeedBoost = kTrue;
    h.fake().effects.clear();
    Press(kRight);
    EXPECT_EQ(Column(), 6) << "code " << c.code;
    EXPECT_EQ(w.Score, 1000 + c.points) << "code " << c.code;
    EXPECT_EQ(w.TileMap(6, 5), c.code + 1) << "code " << c.code;
    EXPECT_EQ(w.SpeedBoost, c.boostAfter) << "code " << c.code;
    EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\click.wav"}) << "code " << c.code;
  }
  // The speed item switches the boost on.
  PutPlayer(5, 5);
  w.TileMap(6, 5) = 43;
  w.SpeedBoost = kFalse;
  Press(kRight);
  EXPECT_EQ(w.SpeedBoost, kTrue);
  EXPECT_EQ(w.Energy, 100);
}

TEST_F(PlayerTest, TheEnergyItemAddsEnergyCappedAt500) {
  Play({"PH"});
  struct Case {
    int16_t before, after;
    const char* phrase;
  };
  for (const Case& c : {Case{100, 125, "Havin a great time"}, Case{480, 500, "High as a kite"},
                        Case{490, 500, "High as a kite"}}) {
    PutPlayer(0, 0);
    w.TileMap(1, 0) = 33;
    w.Energy = c.before;
    w.Score = 0;
    h.fake().effects.clear();
    Press(kRight);
    EXPECT_EQ(w.Energy, c.after);
    EXPECT_EQ(w.StatusMessage, c.phrase);
    EXPECT_EQ(w.Score, 50);
    EXPECT_EQ(Column(), 1);
    EXPECT_EQ(w.TileMap(1, 0), 34);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\click.wav"});
  }
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(PlayerTest, ScorePastItsRangeStopsTheStepAfterTheClick) {
  Play({"P1.H.S"});
  struct Case {
    int x;
    int16_t code;
  };
  for (const Case& c : {Case{1, 13}, Case{3, 33}, Case{5, 43}}) {
    PutPlayer(c.x - 1, 0);
    w.Score = 32767 - 4;
    w.Energy = 100;
    w.SpeedBoost = kFalse;
    h.fake().effects.clear();
    h.fake().keys = kRight;
    EXPECT_THROW(HandlePlayerKeys(), GameFailure) << "code " << c.code;
    EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\click.wav"});
    EXPECT_EQ(Column(), c.x - 1);
    EXPECT_EQ(w.Score, 32767 - 4);
    EXPECT_EQ(w.TileMap(c.x, 0), c.code);
    EXPECT_EQ(w.SpeedBoost, kFalse);
    EXPECT_EQ(w.PlayerFrameRect.left, 32);
  }
  // The energy item had already added its energy before the click.
  PutPlayer(2, 0);
  w.Energy = 100;
  w.Score = 32767;
  h.fake().keys = kRight;
  EXPECT_THROW(HandlePlayerKeys(), GameFailure);
  EXPECT_EQ(w.Energy, 125);
  EXPECT_EQ(w.StatusMessage, "Havin a great time");
}

TEST_F(PlayerTest, AFailedStepLeavesTheGameRunning) {
  Play({"P1"});
  ASSERT_EQ(h.Pass(kNoKeys), Outcome::kGoesOn);  // the first frame is shown
  w.Score = 32767;
  EXPECT_EQ(h.Pass(kRight), Outcome::kGoesOn);
  EXPECT_EQ(Column(), 0);
  EXPECT_EQ(w.TileMap(1, 0), 13);
  EXPECT_EQ(h.Pass(kDown), Outcome::kGoesOn);  // the next pass plays on
  EXPECT_EQ(Row(), 1);
}

TEST_F(PlayerTest, ATargetOffTheMapStopsTheCallAfterTheFrame) {
  Play({"P"});
  w.PlayerX = 16 * 50;  // only a script can put the player here
  w.PlayerY = 16 * 3;
  w.PlayerFrameRect.left = 0;
  h.fake().keys = kLeft;
  EXPECT_THROW(HandlePlayerKeys(), GameFailure);
  EXPECT_EQ(w.PlayerFrameRect.left, 48);
  EXPECT_EQ(w.PlayerFrameRect.right, 64);
  EXPECT_EQ(w.PlayerX, 16 * 50);
  EXPECT_TRUE(Sounds().empty());

  // One column off the map, a step back in is an ordinary step.
  w.PlayerX = 16 * 40;
  Press(kLeft);
  EXPECT_EQ(Column(), 39);
}

// Only a script can put the player outside the map. From the first cell
// outside, a step toward the map is an ordinary step; from two cells out
// every step, and standing still, aims at a cell outside the map and fails,
// so the player cannot move again.
TEST_F(PlayerTest, OffTheMapOnlyTheFirstCellOutsideLeadsBack) {
  Play(std::vector<std::string>{});
  struct Case {
    int column, row;
    KeySet toward;  // the keys that point back to the map
    bool back;
  };
  const Case cases[] = {
      {-1, 5, kRight, true},  {40, 5, kLeft, true},  {5, -1, kDown, true},  {5, 30, kUp, true},
      {-1, -1, kRight | kDown, true},
      {-2, 5, kRight, false}, {41, 5, kLeft, false}, {5, -2, kDown, false}, {5, 31, kUp, false},
      {-2, -2, kRight | kDown, false}, {-1, 40, kUp, false},
  };
  const KeySet everyKey[] = {kNoKeys, kLeft, kRight, kUp, kDown, kLeft | kUp, kRight | kUp, kLeft | kDown, kRight | kDown};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    if (c.back) {
      PutPlayer(c.column, c.row);
      Press(c.toward);
      EXPECT_TRUE(MapLayer::Inside(Column(), Row()));
      continue;
    }
    for (KeySet keys : everyKey) {
      PutPlayer(c.column, c.row);
      h.fake().keys = keys;
      EXPECT_THROW(HandlePlayerKeys(), GameFailure) << int{keys};
      EXPECT_EQ(Column(), c.column);
      EXPECT_EQ(Row(), c.row);
    }
  }
}

TEST_F(PlayerTest, WaterDrainsOneEnergyPerCallAndDrownsAtZero) {
  Play({
      "P~#",
      "...",
  });
  Press(kRight);
  EXPECT_EQ(Column(), 1);
  EXPECT_EQ(w.Energy, 99);
  EXPECT_EQ(w.StatusMessage, "Feelin Fine");
  Press(kNoKeys);  // standing in the water
  EXPECT_EQ(w.Energy, 98);
  Press(kRight);  // into the wall: the wall is the target, the water costs nothing
  EXPECT_EQ(w.Energy, 98);
  EXPECT_EQ(Column(), 1);

  w.Energy = 1;
  w.StatusMessage.clear();
  Press(kNoKeys);
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Drowning");
  EXPECT_EQ(w.Score, -5000);
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(Column(), 0);  // back on the start cell of the restarted level
  EXPECT_EQ(w.StatusMessage, "Feelin Fine");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"\\sound\\die1.wav", "\\sound\\end.wav"}));
}

TEST_F(PlayerTest, CrushersHoldThePlayerBackAndCrushAtZero) {
  Play({"PCc"});
  for (int16_t code : {67, 68, 76}) {
    PutPlayer(0, 0);
    w.TileMap(1, 0) = code;
    w.Energy = 50;
    Press(kRight);
    EXPECT_EQ(Column(), 0) << "code " << code;
    EXPECT_EQ(w.Energy, 49) << "code " << code;
    EXPECT_EQ(w.StatusMessage, "On a knife edge");
  }
  // A crusher closing under a player who stands still costs energy too.
  PutPlayer(1, 0);
  w.TileMap(1, 0) = 70;
  w.Energy = 1;
  Press(kNoKeys);
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Crushed");
  EXPECT_EQ(w.Energy, 100);
  EXPECT_EQ(w.TileMap(1, 0), 68);  // the level came back from its file
  EXPECT_EQ(Column(), 0);
}

TEST_F(PlayerTest, AKeyClearsItsCellAndOpensTheDoorsOfItsId) {
  LevelBuilder level;
  level.Map({"PK.D.D.D"}).Link(1, 0, 4).Link(3, 0, 4).Link(5, 0, 9).Link(7, 0, 4).Tile(7, 0, 50);
  Play(level);
  w.RedrawBackground = kFalse;
  Press(kRight);
  EXPECT_EQ(Column(), 1);
  EXPECT_EQ(w.TileMap(1, 0), 0);
  EXPECT_EQ(w.TileMap(3, 0), 49);  // same id: starts opening
  EXPECT_EQ(w.TileMap(5, 0), 48);  // another id
  EXPECT_EQ(w.TileMap(7, 0), 50);  // already opening
  EXPECT_EQ(w.RedrawBackground, kTrue);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\door.wav"});

  // A key whose id no door carries still sounds and is taken.
  w.TileMap(2, 0) = 58;
  w.LinkMap(2, 0) = 77;
  h.fake().effects.clear();
  Press(kRight);
  EXPECT_EQ(w.TileMap(2, 0), 0);
  EXPECT_EQ(w.TileMap(5, 0), 48);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\door.wav"});
}

TEST_F(PlayerTest, AnExitEndsTheBoostLoadsTheNextLevelAndThenYields) {
  Play({"PX"});
  h.WriteLevel(2, LevelBuilder().Map({"", "", "..P"}));
  w.SpeedBoost = kTrue;
  int16_t levelAtYield = 0;
  const int yieldsBefore = h.fake().yields;
  h.fake().onYield = [&] { levelAtYield = w.LevelNumber; };
  Press(kRight);
  EXPECT_EQ(h.fake().yields, yieldsBefore + 1);
  EXPECT_EQ(levelAtYield, 2);
  EXPECT_EQ(w.LevelNumber, 2);
  EXPECT_EQ(Column(), 2);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(w.SpeedBoost, kFalse);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\sound\\end.wav"});
}

}  // namespace
}  // namespace orch::test
