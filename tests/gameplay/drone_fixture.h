#pragma once
// A small world for the drone logic without a level file: a map drawn from
// rows of characters, the drones placed on their letters, and a platform
// whose random draws the test can line up one by one.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/world_state.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"

namespace orch::test {

// The fake platform with a queue of random draws in front of its own
// seeded source; counts every draw taken.
class DrawnPlatform : public FakePlatform {
 public:
  DrawnPlatform() : FakePlatform(std::string()) {}

  std::deque<double> draws;
  int drawsTaken = 0;

  double Random() override {
    ++drawsTaken;
    if (draws.empty()) return FakePlatform::Random();
    double next = draws.front();
    draws.pop_front();
    return next;
  }
};

class DroneTest : public ::testing::Test {
 protected:
  DroneTest() {
    ResetWorld();
    SetHost(&host);
    for (size_t d = 0; d < 3; ++d) {
      w.Drones[d].Kind = static_cast<int16_t>(d + 1);
      w.Drones[d].Heading = 1;
    }
  }
  ~DroneTest() override { SetHost(nullptr); }

  // Draws the map (the rest floor). A, V and Z place drones 0, 1 and 2 and
  // P the player; the letters keep their codes in the map, as a level's do.
  void DrawMap(const std::vector<std::string>& rows) {
    w.TileMap.Fill(0);
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) {
        int cx = static_cast<int>(x), cy = static_cast<int>(y);
        w.TileMap(cx, cy) = CodeOfChar(rows[y][x]);
        switch (rows[y][x]) {
          case 'A': Place(0, cx, cy); break;
          case 'V': Place(1, cx, cy); break;
          case 'Z': Place(2, cx, cy); break;
          case 'P':
            w.PlayerX = static_cast<int16_t>(16 * cx);
            w.PlayerY = static_cast<int16_t>(16 * cy);
            break;
          default: break;
        }
      }
    }
  }

  // Puts drone d on a cell with its anchor there, as a level load does.
  void Place(size_t d, int column, int row) {
    w.DroneX[d] = static_cast<int16_t>(16 * column);
    w.DroneY[d] = static_cast<int16_t>(16 * row);
    w.Drones[d].AnchorX = w.DroneX[d];
    w.Drones[d].AnchorY = w.DroneY[d];
  }

  int Column(size_t d) const { return w.DroneX[d] / 16; }
  int Row(size_t d) const { return w.DroneY[d] / 16; }

  DrawnPlatform host;
  WorldState& w = World();
};

}  // namespace orch::test
