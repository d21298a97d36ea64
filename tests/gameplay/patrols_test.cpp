#include <gtest/gtest.h>

#include "game/tiles.h"
#include "gameplay/drones.h"
#include "gameplay/patrols.h"
#include "drone_fixture.h"

namespace orch::test {
namespace {

// Drones that a test does not watch are parked: the chaser walled in on all
// sides stays put without a draw, and a patroller between two walls stops.
using PatrolTest = DroneTest;

TEST_F(PatrolTest, AVerticalPatrollerShuttlesBetweenBlockedCellsOneCellPerPass) {
  DrawMap({
      "###.....",
      "#A#..#..",
      "###.....",
      ".#Z#....",
      ".....#..",
      ".....V..",
      "........",
      ".....C..",
  });
  std::vector<int> rows;
  std::vector<int32_t> frames;
  for (int pass = 0; pass < 8; ++pass) {
    UpdateDrones();
    rows.push_back(Row(1));
    frames.push_back(w.DroneFrameRect[1].left);
    EXPECT_EQ(w.DroneFrameRect[1].right, w.DroneFrameRect[1].left + 16);
  }
  // Down to the crusher (closed to drones), back up to the wall, and down.
  EXPECT_EQ(rows, (std::vector<int>{6, 5, 6, 5, 6, 5, 6, 5}));
  EXPECT_EQ(frames, (std::vector<int32_t>{16, 0, 16, 0, 16, 0, 16, 0}));
  EXPECT_EQ(Column(1), 5);
  EXPECT_EQ(Column(2), 2);  // parked
  EXPECT_EQ(Column(0), 1);
  EXPECT_EQ(host.drawsTaken, 0);
}

TEST_F(PatrolTest, AHorizontalPatrollerShuttlesAlongItsRow) {
  DrawMap({
      "###",
      "#A#",
      "###",
      "#V#",
      "###",
      "..~.Z..D",
  });
  std::vector<int> columns;
  std::vector<int32_t> frames;
  for (int pass = 0; pass < 6; ++pass) {
    UpdateDrones();
    columns.push_back(Column(2));
    frames.push_back(w.DroneFrameRect[2].left);
  }
  EXPECT_EQ(columns, (std::vector<int>{5, 6, 5, 4, 3, 4}));
  EXPECT_EQ(frames, (std::vector<int32_t>{32, 32, 48, 48, 48, 32}));
  EXPECT_EQ(Row(2), 5);
  EXPECT_EQ(w.Drones[2].FreeLeft, kTrue);
  EXPECT_EQ(w.Drones[2].PrevFreeRight, kTrue);
}

TEST_F(PatrolTest, BetweenAClosedDoorAboveAndAWallBelowItHeadsUpIntoTheDoor) {
  DrawMap({
      "###",
      "#A#",
      "###",
      "#Z#",
      "....D",
      "....V",
      "....#",
  });
  UpdateDrones();
  EXPECT_EQ(w.Drones[1].Heading, -1);
  EXPECT_EQ(Row(1), 4);
  EXPECT_EQ(w.TileMap(4, 4), TILE_CLOSED_DOOR);
}

TEST_F(PatrolTest, BetweenTwoStopCodesAPatrollerStopsUntilOneChanges) {
  struct Case {
    int16_t before, after;
  };
  for (const Case& c : {Case{1, 1}, Case{1, 2}, Case{2, 1}, Case{2, 2}}) {
    DrawMap({"###", "#A#", "###", "#Z#"});
    Place(1, 10, 10);
    w.TileMap(10, 9) = c.before;
    w.TileMap(10, 11) = c.after;
    w.Drones[1].Heading = 1;
    w.DroneFrameRect[1].left = 16;
    UpdateDrones();
    UpdateDrones();
    EXPECT_EQ(w.Drones[1].Heading, 0);
    EXPECT_EQ(w.Drones[1].MoveUp, kFalse);
    EXPECT_EQ(w.Drones[1].MoveDown, kFalse);
    EXPECT_EQ(Row(1), 10);
    EXPECT_EQ(w.DroneFrameRect[1].left, 16);  // the frame of the last move stays
  }
  // Another blocking code is no stop code: a door above lets it turn up.
  w.TileMap(10, 9) = TILE_CLOSED_DOOR;
  UpdateDrones();
  EXPECT_EQ(Row(1), 9);

  // Horizontally the same, between wall and water.
  DrawMap({"###", "#A#", "###", "#V#", "###", "......~Z#"});
  w.Drones[2].Heading = -1;
  UpdateDrones();
  EXPECT_EQ(w.Drones[2].Heading, 0);
  EXPECT_EQ(Column(2), 7);
  w.TileMap(8, 5) = 0;
  UpdateDrones();
  EXPECT_EQ(Column(2), 8);
}

TEST_F(PatrolTest, ADroneStraightAheadTurnsTheVerticalPatrollerInTheSamePass) {
  // The chaser comes down its corridor to the cell above the patroller,
  // which was heading up; the patroller turns down in the same pass.
  DrawMap({
      "###",
      "#Z#",
      "###",
      "#A#",
      "#.#",
      "#V#",
      "#.#",
      "#.#",
  });
  w.Drones[0].MoveDown = kTrue;
  w.Drones[1].Heading = -1;
  UpdateDrones();
  EXPECT_EQ(Row(0), 4);
  EXPECT_EQ(Row(1), 6);
  EXPECT_EQ(w.Drones[1].Heading, 1);
  EXPECT_EQ(host.drawsTaken, 0);
}

TEST_F(PatrolTest, WithDronesAboveAndBelowTheLaterSlotDecides) {
  struct Case {
    int16_t heading;
    int chaserRow, horizontalRow;  // the patroller stands on row 10
    int16_t expected;
  };
  const Case cases[] = {
      {1, 9, 11, -1},   // drone 2 below: away from it, up
      {-1, 9, 11, -1},
      {1, 11, 9, 1},    // drone 2 above: down
      {-1, 11, 9, 1},
  };
  DrawMap({});
  for (const Case& c : cases) {
    Place(1, 10, 10);
    Place(0, 10, c.chaserRow);
    Place(2, 10, c.horizontalRow);
    w.Drones[1].Heading = c.heading;
    DecideVerticalPatrol(1);
    EXPECT_EQ(w.Drones[1].Heading, c.expected) << c.heading << " " << c.chaserRow;
  }
  // A drone in another column is not ahead.
  Place(0, 11, 9);
  Place(2, 11, 11);
  w.Drones[1].Heading = 1;
  DecideVerticalPatrol(1);
  EXPECT_EQ(w.Drones[1].Heading, 1);
}

TEST_F(PatrolTest, TheHorizontalPatrollerIgnoresOtherDrones) {
  DrawMap({});
  Place(2, 10, 10);
  Place(0, 11, 10);
  Place(1, 9, 10);
  w.Drones[2].Heading = 1;
  DecideHorizontalPatrol(2);
  EXPECT_EQ(w.Drones[2].Heading, 1);
  EXPECT_EQ(w.Drones[2].MoveRight, kTrue);
}

TEST_F(PatrolTest, TheStopTestReadsOffTheMapAndFreezesTheLaterDrones) {
  // Drone 1 was never given a start cell and stands on (0, 0): its stop
  // test reads row -1, and the pass's drone update ends there.
  DrawMap({
      "V.......",
      "........",
      "..A.....",
      "........",
      "....Z...",
  });
  w.Drones[1].Heading = -1;
  w.Drones[1].MoveUp = kTrue;
  w.Drones[1].MoveLeft = kTrue;
  host.draws = {0.9, 0.9, 0.9, 0.9};
  UpdateDrones();
  EXPECT_EQ(Row(0), 1);  // drone 0 went first and closed in on the player
  // Drone 1 kept what it had written before the failure and did not step.
  EXPECT_EQ(w.Drones[1].Heading, 1);
  EXPECT_EQ(w.Drones[1].FreeUp, kTrue);
  EXPECT_EQ(w.Drones[1].MoveLeft, kFalse);
  EXPECT_EQ(w.Drones[1].MoveUp, kTrue);
  EXPECT_EQ(w.Drones[1].MoveDown, kFalse);
  EXPECT_EQ(w.Drones[1].PrevFreeUp, kFalse);
  EXPECT_EQ(w.DroneX[1], 0);
  EXPECT_EQ(w.DroneY[1], 0);
  for (int pass = 0; pass < 5; ++pass) UpdateDrones();
  EXPECT_EQ(Column(2), 4);
  EXPECT_EQ(Row(2), 4);
  EXPECT_EQ(w.Drones[2].MoveRight, kFalse);  // never even decided
}

TEST_F(PatrolTest, OnTheMapEdgeTheTurnTestsSkipTheLookupButTheStopTestFails) {
  // The turn tests do not read past the edge, so the far neighbour still
  // turns the patroller; then the stop test reads off the map and the drone
  // stays where it is.
  struct Case {
    const char* what;
    size_t drone;
    int column, row;
    int16_t headingBefore;
    int wallColumn, wallRow;  // -1: no wall
    int16_t headingAfter;
  };
  const Case cases[] = {
      {"top row, open below", 1, 5, 0, -1, -1, -1, 1},
      {"top row, wall below", 1, 5, 0, 1, 5, 1, -1},
      {"bottom row, wall above", 1, 5, 29, 1, 5, 28, -1},
      {"bottom row, open above", 1, 5, 29, 1, -1, -1, -1},
      {"left column, open right", 2, 0, 5, -1, -1, -1, 1},
      {"left column, wall right", 2, 0, 5, 1, 1, 5, -1},
      {"right column, wall left", 2, 39, 5, 1, 38, 5, -1},
  };
  for (const Case& c : cases) {
    DrawMap({"###", "#A#", "###"});
    Place(1, 20, 10);
    Place(2, 20, 20);
    w.Drones[1].Heading = w.Drones[2].Heading = 1;
    Place(c.drone, c.column, c.row);
    w.Drones[c.drone].Heading = c.headingBefore;
    if (c.wallColumn >= 0) w.TileMap(c.wallColumn, c.wallRow) = 1;
    UpdateDrones();
    EXPECT_EQ(w.Drones[c.drone].Heading, c.headingAfter) << c.what;
    UpdateDrones();
    EXPECT_EQ(Column(c.drone), c.column) << c.what;
    EXPECT_EQ(Row(c.drone), c.row) << c.what;
  }
}

}  // namespace
}  // namespace orch::test
