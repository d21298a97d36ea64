#include "gameplay/patrols.h"

#include "game/numbers.h"
#include "game/world_state.h"
#include "gameplay/drone_cells.h"

namespace orch {
namespace {

// Heading 1 sets the forward flag, -1 the backward one, 0 neither.
void FlagsFromHeading(int16_t heading, int16_t& forward, int16_t& backward) {
  if (heading == 1) {
    forward = kTrue;
    backward = kFalse;
  } else if (heading == -1) {
    backward = kTrue;
    forward = kFalse;
  } else if (heading == 0) {
    forward = kFalse;
    backward = kFalse;
  }
}

}  // namespace

void DecideVerticalPatrol(size_t i) {
  WorldState& w = World();
  DroneState& d = w.Drones[i];
  const int16_t x = w.DroneX[i];
  const int16_t y = w.DroneY[i];
  const int16_t c = DroneCellIndex(x);
  const int16_t above = DroneCellIndex(y, -1);
  const int16_t below = DroneCellIndex(y, 1);

  d.FreeUp = kTrue;
  d.FreeDown = kTrue;
  d.MoveLeft = kFalse;
  d.MoveRight = kFalse;

  // Another drone straight ahead turns the patroller round; every slot is
  // looked at, present in the level or not, and the last match wins.
  const int16_t yAbove = Add16(y, -TILE_SIZE);
  const int16_t yBelow = Add16(y, TILE_SIZE);
  for (size_t j = 0; j < 3; ++j) {
    if (w.DroneX[j] == x && w.DroneY[j] == yAbove && d.Heading == -1) d.Heading = 1;
    if (w.DroneX[j] == x && w.DroneY[j] == yBelow && d.Heading == 1) d.Heading = -1;
  }

  if (y <= 0 || DroneBlocked(c, above)) d.Heading = 1;
  if (y >= MAX_PIXEL_Y || DroneBlocked(c, below)) d.Heading = -1;

  // Both cells are read wherever the patroller stands, even off the map.
  const bool stopAbove = PatrolStop(c, above);
  const bool stopBelow = PatrolStop(c, below);
  if (stopAbove && stopBelow) d.Heading = 0;

  FlagsFromHeading(d.Heading, d.MoveDown, d.MoveUp);
}

void DecideHorizontalPatrol(size_t i) {
  WorldState& w = World();
  DroneState& d = w.Drones[i];
  const int16_t x = w.DroneX[i];
  const int16_t r = DroneCellIndex(w.DroneY[i]);
  const int16_t left = DroneCellIndex(x, -1);
  const int16_t right = DroneCellIndex(x, 1);

  d.FreeLeft = kTrue;
  d.FreeRight = kTrue;
  d.MoveUp = kFalse;
  d.MoveDown = kFalse;

  if (x <= 0 || DroneBlocked(left, r)) d.Heading = 1;
  if (x >= MAX_PIXEL_X || DroneBlocked(right, r)) d.Heading = -1;

  const bool stopLeft = PatrolStop(left, r);
  const bool stopRight = PatrolStop(right, r);
  if (stopLeft && stopRight) d.Heading = 0;

  FlagsFromHeading(d.Heading, d.MoveRight, d.MoveLeft);
}

}  // namespace orch
