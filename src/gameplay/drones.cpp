#include "gameplay/drones.h"

#include "game/failure.h"
#include "game/numbers.h"
#include "game/world_state.h"
#include "gameplay/chaser.h"
#include "gameplay/patrols.h"

namespace orch {
namespace {

constexpr int16_t kChaser = 1;
constexpr int16_t kVerticalPatroller = 2;
constexpr int16_t kHorizontalPatroller = 3;

void Decide(size_t i) {
  switch (World().Drones[i].Kind) {
    case kChaser:
      ChooseChaserHeading(i);
      break;
    case kVerticalPatroller:
      DecideVerticalPatrol(i);
      break;
    case kHorizontalPatroller:
      DecideHorizontalPatrol(i);
      break;
    default:
      break;
  }
}

// Moves the drone by its flags, turns its frame toward the last move and
// remembers what it sensed for the next pass.
void StepDrone(size_t i) {
  WorldState& w = World();
  DroneState& d = w.Drones[i];
  Rect& frame = w.DroneFrameRect[i];
  int32_t column = frame.left;
  if (d.MoveLeft == kTrue) {
    w.DroneX[i] = Add16(w.DroneX[i], -TILE_SIZE);
    column = 48;
  }
  if (d.MoveRight == kTrue) {
    w.DroneX[i] = Add16(w.DroneX[i], TILE_SIZE);
    column = 32;
  }
  if (d.MoveUp == kTrue) {
    w.DroneY[i] = Add16(w.DroneY[i], -TILE_SIZE);
    column = 0;
  }
  if (d.MoveDown == kTrue) {
    w.DroneY[i] = Add16(w.DroneY[i], TILE_SIZE);
    column = 16;
  }
  frame.left = column;
  frame.right = frame.left + TILE_SIZE;
  d.PrevFreeLeft = d.FreeLeft;
  d.PrevFreeRight = d.FreeRight;
  d.PrevFreeUp = d.FreeUp;
  d.PrevFreeDown = d.FreeDown;
}

}  // namespace

void UpdateDrones() {
  try {
    for (size_t i = 0; i < 3; ++i) {
      Decide(i);
      StepDrone(i);
    }
  } catch (const GameFailure&) {
    // A lookup off the map or an overflow ends the drones' turn for this
    // pass: the drone being handled and every drone after it stay put.
  }
}

}  // namespace orch
