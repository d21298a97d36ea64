#include <gtest/gtest.h>

#include "gameplay/chaser.h"
#include "gameplay/drones.h"
#include "drone_fixture.h"

namespace orch::test {
namespace {

enum Dir { kNone, kGoLeft, kGoRight, kGoUp, kGoDown };

class ChaserTest : public DroneTest {
 protected:
  // Draws the map; the patrollers stand walled in near the bottom of the
  // map, stopped and out of the way.
  void DrawMap(const std::vector<std::string>& rows) {
    DroneTest::DrawMap(rows);
    for (int x = 30; x <= 34; ++x) {
      for (int y = 25; y <= 27; ++y) w.TileMap(x, y) = 1;
    }
    w.TileMap(31, 26) = w.TileMap(33, 26) = 0;
    Place(1, 31, 26);
    Place(2, 33, 26);
  }

  DroneState& chaser() { return w.Drones[0]; }

  Dir Heading() {
    const DroneState& d = chaser();
    int set = (d.MoveLeft == kTrue) + (d.MoveRight == kTrue) + (d.MoveUp == kTrue) + (d.MoveDown == kTrue);
    if (set == 0) return kNone;
    EXPECT_EQ(set, 1) << "more than one move flag";
    if (d.MoveLeft == kTrue) return kGoLeft;
    if (d.MoveRight == kTrue) return kGoRight;
    if (d.MoveUp == kTrue) return kGoUp;
    return kGoDown;
  }

  void SetHeading(Dir dir) {
    DroneState& d = chaser();
    d.MoveLeft = dir == kGoLeft ? kTrue : kFalse;
    d.MoveRight = dir == kGoRight ? kTrue : kFalse;
    d.MoveUp = dir == kGoUp ? kTrue : kFalse;
    d.MoveDown = dir == kGoDown ? kTrue : kFalse;
  }

  // The free flags the chaser sensed last, as the step keeps them.
  void SensedBefore(int16_t left, int16_t right, int16_t up, int16_t down) {
    DroneState& d = chaser();
    d.PrevFreeLeft = left;
    d.PrevFreeRight = right;
    d.PrevFreeUp = up;
    d.PrevFreeDown = down;
  }
};

TEST_F(ChaserTest, SensingClosesEdgesWithoutALookupAndReadsTheCodesThatBlock) {
  DrawMap({});
  struct Case {
    int column, row;
    int16_t left, right, up, down;
  };
  // Open floor all round, at each edge and corner.
  const Case edges[] = {
      {0, 0, 0, -1, 0, -1},    {39, 29, -1, 0, -1, 0}, {0, 29, 0, -1, -1, 0},
      {39, 0, -1, 0, 0, -1},   {10, 10, -1, -1, -1, -1},
  };
  for (const Case& c : edges) {
    Place(0, c.column, c.row);
    ChooseChaserHeading(0);
    EXPECT_EQ(chaser().FreeLeft, c.left) << c.column << "," << c.row;
    EXPECT_EQ(chaser().FreeRight, c.right) << c.column << "," << c.row;
    EXPECT_EQ(chaser().FreeUp, c.up) << c.column << "," << c.row;
    EXPECT_EQ(chaser().FreeDown, c.down) << c.column << "," << c.row;
  }
  // Each code on the left neighbour.
  Place(0, 10, 10);
  const int16_t closed[] = {1, 2, 48, 49, 56, 68, 76, 77};
  const int16_t open[] = {0, 3, 8, 13, 14, 33, 57, 58, 59, 67, 78, 80, 81, 500, -4};
  for (int16_t code : closed) {
    w.TileMap(9, 10) = code;
    ChooseChaserHeading(0);
    EXPECT_EQ(chaser().FreeLeft, kFalse) << "code " << code;
  }
  for (int16_t code : open) {
    w.TileMap(9, 10) = code;
    ChooseChaserHeading(0);
    EXPECT_EQ(chaser().FreeLeft, kTrue) << "code " << code;
  }
}

TEST_F(ChaserTest, TheChangeTestTakesABlockedWayOrBothSidesFlippingToOpen) {
  struct Case {
    const char* what;
    Dir heading;
    int16_t free[4];  // left, right, up, down now
    int16_t prev[4];  // and at the last step
    bool change;
  };
  const Case cases[] = {
      {"left, way open, sides as before", kGoLeft, {-1, -1, 0, 0}, {-1, -1, 0, 0}, false},
      {"left, way blocked", kGoLeft, {0, -1, 0, 0}, {-1, -1, 0, 0}, true},
      {"left, both sides flipped, up open", kGoLeft, {-1, 0, -1, 0}, {-1, 0, 0, -1}, true},
      {"left, both sides flipped, down open", kGoLeft, {-1, 0, 0, -1}, {-1, 0, -1, 0}, true},
      {"left, both sides flipped shut", kGoLeft, {-1, -1, 0, 0}, {-1, -1, -1, -1}, false},
      {"left, only up flipped", kGoLeft, {-1, -1, -1, 0}, {-1, -1, 0, 0}, false},
      {"left, left and right flipped", kGoLeft, {-1, -1, 0, 0}, {0, 0, 0, 0}, false},
      {"right, way blocked", kGoRight, {-1, 0, 0, 0}, {-1, 0, 0, 0}, true},
      {"right, both sides flipped", kGoRight, {0, -1, -1, -1}, {0, -1, 0, 0}, true},
      {"right, only down flipped", kGoRight, {0, -1, 0, -1}, {0, -1, 0, 0}, false},
      {"up, way blocked", kGoUp, {0, 0, 0, -1}, {0, 0, -1, -1}, true},
      {"up, both sides flipped", kGoUp, {-1, 0, -1, 0}, {0, -1, -1, 0}, true},
      {"up, up and down flipped", kGoUp, {0, 0, -1, -1}, {0, 0, 0, 0}, false},
      {"up, only right flipped", kGoUp, {0, -1, -1, 0}, {0, 0, -1, 0}, false},
      {"down, way blocked", kGoDown, {-1, -1, -1, 0}, {-1, -1, -1, 0}, true},
      {"down, both sides flipped", kGoDown, {-1, -1, 0, -1}, {0, 0, 0, -1}, true},
      {"down, both sides flipped shut", kGoDown, {0, 0, 0, -1}, {-1, -1, 0, -1}, false},
      {"no heading", kNone, {0, 0, 0, 0}, {-1, -1, -1, -1}, false},
  };
  for (const Case& c : cases) {
    SetHeading(c.heading);
    DroneState& d = chaser();
    d.FreeLeft = c.free[0], d.FreeRight = c.free[1], d.FreeUp = c.free[2], d.FreeDown = c.free[3];
    SensedBefore(c.prev[0], c.prev[1], c.prev[2], c.prev[3]);
    EXPECT_EQ(ChaserMustChange(d), c.change) << c.what;
  }
}

TEST_F(ChaserTest, InACorridorItKeepsItsHeadingUntilTheWayIsBlocked) {
  DrawMap({
      "##########",
      "#A.......#",
      "##########",
  });
  w.PlayerX = 16 * 20;  // far off to the right
  SetHeading(kGoRight);
  std::vector<int> columns;
  for (int pass = 0; pass < 7; ++pass) {
    UpdateDrones();
    columns.push_back(Column(0));
  }
  EXPECT_EQ(columns, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(host.drawsTaken, 0);
  EXPECT_EQ(Heading(), kGoRight);
  EXPECT_EQ(w.DroneFrameRect[0].left, 32);
  EXPECT_EQ(w.DroneFrameRect[0].right, 48);

  // At the dead end no hunting option fits: one draw for the left option,
  // then the random pick draws until it comes up left.
  host.draws = {0.1, 0.9, 0.3, 0.1};
  host.drawsTaken = 0;
  UpdateDrones();
  EXPECT_EQ(Column(0), 7);
  EXPECT_EQ(host.drawsTaken, 4);
  EXPECT_EQ(Heading(), kGoLeft);
  EXPECT_EQ(chaser().OptionLeft, 1);
  EXPECT_EQ(chaser().OptionRight, 0);
  EXPECT_EQ(chaser().OptionUp, 0);
}

TEST_F(ChaserTest, AtTheEndOfAVerticalCorridorItHeadsAwayFromTheBlockedWay) {
  DrawMap({
      "###",
      "#.#",
      "#.#",
      "#A#",
      "###",
  });
  w.PlayerX = 16;
  w.PlayerY = 16 * 20;  // below: the hunt would go down if it could
  SetHeading(kGoDown);
  SensedBefore(0, 0, -1, -1);
  UpdateDrones();
  EXPECT_EQ(Row(0), 2);
  EXPECT_EQ(Heading(), kGoUp);
  EXPECT_EQ(host.drawsTaken, 0);
  EXPECT_EQ(w.DroneFrameRect[0].left, 0);
}

TEST_F(ChaserTest, TheHuntingOptionsDrawInOrderAndCloseIn) {
  struct Case {
    const char* what;
    std::vector<std::string> map;
    int playerDx, playerDy;  // player's cell relative to the chaser's
    std::vector<double> draws;
    Dir expected;
    int drawsTaken;
    Dir heading = kNone;  // the heading before the call
  };
  // The chaser stands on column 10, row 5.
  const std::vector<std::string> open = {"", "", "", "", "", "..........A"};
  const std::vector<std::string> wallRight = {"", "", "", "", "", "..........A#"};
  const std::vector<std::string> wallLeft = {"", "", "", "", "", ".........#A"};
  const std::vector<std::string> wallBelow = {"", "", "", "", "", "..........A", "..........#"};
  const std::vector<std::string> wallAbove = {"", "", "", "", "..........#", "..........A"};
  const std::vector<std::string> leftRightOnly = {"", "", "", "", "..........#", "..........A",
                                                  "..........#"};
  const Case cases[] = {
      {"left half of the time, player left", open, -3, -3, {0.4, 0.9}, kGoLeft, 2},
      {"left draw too high, player left and up", open, -3, -3, {0.5, 0.9}, kGoUp, 2},
      {"right half of the time, player right", open, 3, 3, {0.9, 0.4}, kGoRight, 2},
      {"both draws low, player left", open, -3, 0, {0.1, 0.1}, kGoLeft, 2},
      {"both draws low, player right", open, 3, 0, {0.1, 0.1}, kGoRight, 2},
      {"no sideways move: player below", open, 3, 3, {0.9, 0.9}, kGoDown, 2},
      {"no sideways move: player above", open, -3, -3, {0.9, 0.9}, kGoUp, 2},
      {"left with the right way closed, player right", wallRight, 3, 3, {0.3}, kGoLeft, 1},
      {"right with the left way closed, player left", wallLeft, -3, -3, {0.3}, kGoRight, 1},
      {"same row, wall below: up", wallBelow, 5, 0, {0.9, 0.9}, kGoUp, 2},
      {"same row, wall above: down", wallAbove, 5, 0, {0.9, 0.9}, kGoDown, 2},
      {"same row, both ways open: the pick decides", open, 5, 0, {0.9, 0.9, 0.6}, kGoUp, 3},
      {"player below but down closed and up open", wallBelow, 0, 4, {0.9, 0.9}, kGoUp, 2},
      {"no vertical way: no sideways hunt", leftRightOnly, -3, 0, {0.1, 0.1, 0.3}, kGoRight, 3, kGoUp},
  };
  for (const Case& c : cases) {
    DrawMap(c.map);
    w.PlayerX = static_cast<int16_t>(16 * (10 + c.playerDx));
    w.PlayerY = static_cast<int16_t>(16 * (5 + c.playerDy));
    SetHeading(c.heading);
    chaser().Wandering = kFalse;
    chaser().Boredom = 0;
    host.draws.assign(c.draws.begin(), c.draws.end());
    host.drawsTaken = 0;
    ChooseChaserHeading(0);
    EXPECT_EQ(Heading(), c.expected) << c.what;
    EXPECT_EQ(host.drawsTaken, c.drawsTaken) << c.what;
  }
}

TEST_F(ChaserTest, TheRandomPickGivesEachOpenDirectionAQuarter) {
  struct Case {
    double draw;
    Dir expected;
  };
  const Case cases[] = {{0.0, kGoLeft},  {0.2499, kGoLeft}, {0.25, kGoRight}, {0.4999, kGoRight},
                        {0.5, kGoUp},    {0.7499, kGoUp},   {0.75, kGoDown},  {0.9999, kGoDown}};
  DrawMap({});
  for (const Case& c : cases) {
    Place(0, 10, 10);
    w.PlayerX = w.DroneX[0];  // on the chaser: no hunting option fires
    w.PlayerY = w.DroneY[0];
    SetHeading(kNone);
    host.draws = {0.9, 0.9, c.draw};
    ChooseChaserHeading(0);
    EXPECT_EQ(Heading(), c.expected) << c.draw;
    EXPECT_EQ(chaser().OptionDown, 4);
  }
  // A draw that names a closed direction is drawn again.
  w.TileMap(9, 10) = 1;
  host.draws = {0.9, 0.1, 0.1, 0.8};  // right option; then left (closed), left, down
  host.drawsTaken = 0;
  ChooseChaserHeading(0);
  EXPECT_EQ(Heading(), kGoDown);
  EXPECT_EQ(host.drawsTaken, 4);
  EXPECT_EQ(chaser().OptionLeft, 0);
}

TEST_F(ChaserTest, WithNoOpenNeighbourItStaysWithoutDrawing) {
  DrawMap({"###", "#A#", "###"});
  for (Dir dir : {kNone, kGoLeft, kGoDown}) {
    SetHeading(dir);
    chaser().Wandering = dir == kGoDown ? kTrue : kFalse;
    chaser().Boredom = 25;
    UpdateDrones();
    EXPECT_EQ(Heading(), kNone);
    EXPECT_EQ(Column(0), 1);
    EXPECT_EQ(Row(0), 1);
  }
  EXPECT_EQ(host.drawsTaken, 0);
}

TEST_F(ChaserTest, BoredomRisesNearTheAnchorAndFallsFarFromIt) {
  struct Case {
    int16_t before;
    int anchorDx, anchorDy;
    int16_t after;
    int16_t wandering;
  };
  const Case cases[] = {
      {5, 63, 0, 6, 0},  {5, 0, -63, 6, 0}, {5, 64, 0, 4, 0}, {5, -64, 0, 4, 0},
      {5, 0, 64, 4, 0},  {0, 64, 0, -1, 0}, {-1, 64, 0, -1, 0}, {-1, 0, 0, 0, 0},
      {29, 0, 0, 29, -1},  // reaches 30: wandering starts and takes its first step down
      {30, 0, 0, 30, -1},  // still rises at 30
      {31, 0, 0, 30, -1},  // no longer rises above 30
  };
  DrawMap({});
  for (const Case& c : cases) {
    Place(0, 10, 10);
    chaser().AnchorX = static_cast<int16_t>(w.DroneX[0] + c.anchorDx);
    chaser().AnchorY = static_cast<int16_t>(w.DroneY[0] + c.anchorDy);
    chaser().Boredom = c.before;
    chaser().Wandering = kFalse;
    chaser().StepCount = 0;
    ChooseChaserHeading(0);
    EXPECT_EQ(chaser().Boredom, c.after) << c.before << " " << c.anchorDx << " " << c.anchorDy;
    EXPECT_EQ(chaser().Wandering, c.wandering) << c.before;
  }
}

TEST_F(ChaserTest, TheAnchorFollowsTheChaserEveryTenSteps) {
  DrawMap({});
  Place(0, 10, 10);
  chaser().AnchorX = 0;
  chaser().AnchorY = 0;
  chaser().StepCount = 8;
  chaser().Boredom = 5;
  ChooseChaserHeading(0);
  EXPECT_EQ(chaser().StepCount, 9);
  EXPECT_EQ(chaser().AnchorX, 0);
  ChooseChaserHeading(0);
  EXPECT_EQ(chaser().StepCount, 0);
  EXPECT_EQ(chaser().AnchorX, 160);
  EXPECT_EQ(chaser().AnchorY, 160);
  EXPECT_EQ(chaser().Boredom, 3);  // both calls measured against the old anchor
}

TEST_F(ChaserTest, AShuttlingChaserWandersFromBoredom30AndHuntsAgainTenPassesLater) {
  DrawMap({
      "####",
      "#A.#",
      "####",
  });
  chaser().Boredom = 0;
  std::vector<int16_t> wandering, boredom;
  std::vector<int> columns;
  for (int pass = 1; pass <= 41; ++pass) {
    UpdateDrones();
    wandering.push_back(chaser().Wandering);
    boredom.push_back(chaser().Boredom);
    columns.push_back(Column(0));
  }
  for (int pass = 1; pass <= 29; ++pass) {
    EXPECT_EQ(wandering[pass - 1], kFalse) << pass;
    EXPECT_EQ(boredom[pass - 1], pass) << pass;
  }
  for (int pass = 30; pass <= 39; ++pass) {
    EXPECT_EQ(wandering[pass - 1], kTrue) << pass;
    EXPECT_EQ(boredom[pass - 1], 59 - pass) << pass;  // 29 down to 20
  }
  EXPECT_EQ(wandering[39], kFalse);  // pass 40 hunts again
  EXPECT_EQ(boredom[39], 20);
  EXPECT_EQ(boredom[40], 21);
  for (size_t k = 0; k < columns.size(); ++k) EXPECT_EQ(columns[k], k % 2 == 0 ? 2 : 1) << k;
}

TEST_F(ChaserTest, WanderingEndsWithTheAnchorOnTheChaser) {
  DrawMap({});
  Place(0, 10, 10);
  chaser().Wandering = kTrue;
  chaser().Boredom = 20;
  chaser().AnchorX = chaser().AnchorY = 0;
  chaser().StepCount = 0;
  ChooseChaserHeading(0);
  EXPECT_EQ(chaser().Wandering, kFalse);
  EXPECT_EQ(chaser().AnchorX, 160);
  EXPECT_EQ(chaser().AnchorY, 160);
  EXPECT_EQ(chaser().Boredom, 20);
}

TEST_F(ChaserTest, AWanderingChaserGoesStraightThroughJunctionsAndTurnsAtRandomWhenBlocked) {
  // Junctions at columns 1 and 4 open one side each; column 6 is a corner.
  DrawMap({
      "#.####.#",
      "A......#",
      "####.###",
  });
  w.PlayerX = 16 * 3;
  w.PlayerY = 16 * 20;
  chaser().Wandering = kTrue;
  chaser().Boredom = 30;
  SetHeading(kGoRight);
  SensedBefore(0, -1, 0, 0);
  for (int pass = 0; pass < 6; ++pass) UpdateDrones();
  EXPECT_EQ(Column(0), 6);
  EXPECT_EQ(host.drawsTaken, 0);
  EXPECT_EQ(chaser().Boredom, 24);
  // Blocked ahead: the heading is dropped and the pick decides, no hunt.
  host.draws = {0.6};  // up
  UpdateDrones();
  EXPECT_EQ(host.drawsTaken, 1);
  EXPECT_EQ(Row(0), 0);
  EXPECT_EQ(Column(0), 6);
}

TEST_F(ChaserTest, AHuntOnARingFollowsTheDrawsAsWorkedOut) {
  // Two corridors joined by two short ones; the player far below, left of
  // everything, so a hunt heads left or down where it can.
  DrawMap({
      "#######",
      "#A....#",
      "###.#.#",
      "#.....#",
      "#######",
  });
  w.PlayerX = 16;
  w.PlayerY = 16 * 20;
  chaser().Boredom = 0;
  chaser().StepCount = 0;
  // Worked out pass by pass from the rules:
  //  1 (1,1): one way open, no heading: the pick draws 0.3 (right)
  //  2 (2,1): corridor, keeps right
  //  3 (3,1): junction (3 open): left option draws 0.9 (no), right 0.1
  //     (the player is not to the right); not sideways, and up is closed:
  //     down
  //  4 (3,2): both sides closed since the last step, none open: keeps down
  //  5 (3,3): blocked below: left draws 0.2 and the player is to the left:
  //     left; right still draws 0.4
  //  6 (2,3): keeps left
  //  7 (1,3): blocked; no option for left, right draws 0.6 (and neither
  //     up nor down is open); the pick draws 0.8 (down, closed), 0.3: right
  //  8 (2,3): keeps right
  //  9 (3,3): three open: left draws 0.7 (no), right 0.2 (the player is not
  //     to the right); up because down is closed
  // 10 (3,2): keeps up; the tenth step moves the anchor to (3,2)
  // 11 (3,1): blocked above: left draws 0.45: left; right draws 0.99
  // 12 (2,1): keeps left
  host.draws = {0.3, 0.9, 0.1, 0.2, 0.4, 0.6, 0.8, 0.3, 0.7, 0.2, 0.45, 0.99};
  const std::vector<std::pair<int, int>> expected = {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3},
                                                     {2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}};
  std::vector<std::pair<int, int>> path;
  for (size_t pass = 0; pass < expected.size(); ++pass) {
    UpdateDrones();
    path.emplace_back(Column(0), Row(0));
  }
  EXPECT_EQ(path, expected);
  EXPECT_EQ(host.drawsTaken, 12);
  EXPECT_TRUE(host.draws.empty());
  EXPECT_EQ(Heading(), kGoLeft);
  EXPECT_EQ(chaser().Boredom, 12);  // never 64 pixels from its anchor
  EXPECT_EQ(chaser().StepCount, 2);
  EXPECT_EQ(chaser().AnchorX, 3 * 16);
  EXPECT_EQ(chaser().AnchorY, 2 * 16);
}

TEST_F(ChaserTest, TheSamePathFollowsFromTheSameSeed) {
  auto run = [this](uint32_t seed) {
    host.SeedRandom(seed);
    DrawMap({
        "........................................",
        ".####.....#.........~~~.........#.......",
        "....#.....#..........~..........#..##...",
        "....#######.....................#...#...",
        ".........................C......#.......",
    });
    chaser() = DroneState{};
    chaser().Kind = 1;
    Place(0, 20, 10);
    w.PlayerX = 16 * 5;
    w.PlayerY = 16 * 3;
    std::vector<std::pair<int, int>> path;
    for (int pass = 0; pass < 300; ++pass) {
      UpdateDrones();
      path.emplace_back(Column(0), Row(0));
    }
    return path;
  };
  auto first = run(1234);
  EXPECT_EQ(run(1234), first);
  EXPECT_NE(run(99), first);
}

}  // namespace
}  // namespace orch::test
