#include "gameplay/chaser.h"

#include "game/numbers.h"
#include "game/platform.h"
#include "game/world_state.h"
#include "gameplay/drone_cells.h"

namespace orch {
namespace {

constexpr int16_t kFarDistance = 64;      // this far from the anchor, in x or y, is far
constexpr int16_t kBoredomTop = 30;       // boredom rises only while at most this
constexpr int16_t kBoredomFloorTest = 0;  // and falls only while at least this
constexpr int16_t kStartWandering = 30;
constexpr int16_t kStopWandering = 20;
constexpr int16_t kStepsPerAnchor = 10;
constexpr int kJunction = 3;              // open neighbours that make it re-decide
constexpr double kSideChance = 0.5;

bool Set(int16_t flag) { return flag == kTrue; }
bool Clear(int16_t flag) { return flag == kFalse; }

// The neighbour is closed when the drone is at that edge of the map (no
// lookup then) or when the cell keeps drones out.
int16_t Free(bool atEdge, int column, int row) {
  if (atEdge) return kFalse;
  return DroneBlocked(column, row) ? kFalse : kTrue;
}

// Both side openings flipped since the last step and one side is open now.
bool SidesFlipped(int16_t prevA, int16_t nowA, int16_t prevB, int16_t nowB) {
  return prevA != nowA && prevB != nowB && (Set(nowA) || Set(nowB));
}

}  // namespace

bool ChaserMustChange(const DroneState& d) {
  const bool upDownFlipped = SidesFlipped(d.PrevFreeUp, d.FreeUp, d.PrevFreeDown, d.FreeDown);
  const bool leftRightFlipped = SidesFlipped(d.PrevFreeLeft, d.FreeLeft, d.PrevFreeRight, d.FreeRight);
  bool change = false;
  if (Set(d.MoveLeft) && (Clear(d.FreeLeft) || upDownFlipped)) change = true;
  if (Set(d.MoveRight) && (Clear(d.FreeRight) || upDownFlipped)) change = true;
  if (Set(d.MoveUp) && (Clear(d.FreeUp) || leftRightFlipped)) change = true;
  if (Set(d.MoveDown) && (Clear(d.FreeDown) || leftRightFlipped)) change = true;
  return change;
}

namespace {

int16_t Distance(int16_t a, int16_t b) {
  int16_t diff = Add16(a, -static_cast<int32_t>(b));
  return diff < 0 ? Mul16(diff, -1) : diff;
}

void ClearMoves(DroneState& d) { d.MoveLeft = d.MoveRight = d.MoveUp = d.MoveDown = kFalse; }

void HeadLeft(DroneState& d) {
  d.MoveLeft = kTrue;
  d.MoveRight = kFalse;
}
void HeadRight(DroneState& d) {
  d.MoveRight = kTrue;
  d.MoveLeft = kFalse;
}
void HeadUp(DroneState& d) {
  d.MoveUp = kTrue;
  d.MoveDown = kFalse;
}
void HeadDown(DroneState& d) {
  d.MoveDown = kTrue;
  d.MoveUp = kFalse;
}

// Closes in on the player: sideways only half the time for each side and
// only where a vertical way is open too; vertically whenever no sideways
// move was chosen. A closed way behind also sends the chaser on.
void Hunt(DroneState& d, int16_t x, int16_t y) {
  const WorldState& w = World();
  Platform& host = Host();
  const bool verticalOpen = Set(d.FreeUp) || Set(d.FreeDown);
  if (Set(d.FreeLeft)) {
    const double draw = host.Random();
    if (draw < kSideChance && verticalOpen) {
      if (w.PlayerX < x) HeadLeft(d);
      if (Clear(d.FreeRight)) HeadLeft(d);
    }
  }
  if (Set(d.FreeRight)) {
    const double draw = host.Random();
    if (draw < kSideChance && verticalOpen) {
      if (w.PlayerX > x) HeadRight(d);
      if (Clear(d.FreeLeft)) HeadRight(d);
    }
  }
  const bool sideways = Set(d.MoveLeft) || Set(d.MoveRight);
  if (!sideways && Set(d.FreeUp)) {
    if (w.PlayerY < y) HeadUp(d);
    if (Clear(d.FreeDown)) HeadUp(d);
  }
  if (!sideways && Set(d.FreeDown)) {
    if (w.PlayerY > y) HeadDown(d);
    if (Clear(d.FreeUp)) HeadDown(d);
  }
}

bool AnyMove(const DroneState& d) {
  return Set(d.MoveLeft) || Set(d.MoveRight) || Set(d.MoveUp) || Set(d.MoveDown);
}

// Picks one open direction at random, each with the same chance. With no
// open direction there is nothing to pick and the chaser stays put.
void RandomPick(DroneState& d) {
  Platform& host = Host();
  while (!AnyMove(d)) {
    d.OptionLeft = Set(d.FreeLeft) ? 1 : 0;
    d.OptionRight = Set(d.FreeRight) ? 2 : 0;
    d.OptionUp = Set(d.FreeUp) ? 3 : 0;
    d.OptionDown = Set(d.FreeDown) ? 4 : 0;
    if (d.OptionLeft + d.OptionRight + d.OptionUp + d.OptionDown == 0) return;
    const int k = static_cast<int>(4.0 * host.Random() + 1.0);
    if (d.OptionLeft == k) d.MoveLeft = kTrue;
    if (d.OptionRight == k) d.MoveRight = kTrue;
    if (d.OptionUp == k) d.MoveUp = kTrue;
    if (d.OptionDown == k) d.MoveDown = kTrue;
  }
}

void MoveAnchorHere(DroneState& d, int16_t x, int16_t y) {
  d.AnchorX = x;
  d.AnchorY = y;
}

}  // namespace

void ChooseChaserHeading(size_t i) {
  WorldState& w = World();
  DroneState& d = w.Drones[i];
  const int16_t x = w.DroneX[i];
  const int16_t y = w.DroneY[i];
  const int16_t c = DroneCellIndex(x);
  const int16_t r = DroneCellIndex(y);

  d.FreeLeft = d.FreeRight = d.FreeUp = d.FreeDown = kTrue;
  d.StepCount = Add16(d.StepCount, 1);

  // A chaser never looks outside the map: the edge test comes first.
  d.FreeLeft = Free(x <= 0, c - 1, r);
  d.FreeRight = Free(x >= MAX_PIXEL_X, c + 1, r);
  d.FreeUp = Free(y <= 0, c, r - 1);
  d.FreeDown = Free(y >= MAX_PIXEL_Y, c, r + 1);
  const int open = Set(d.FreeLeft) + Set(d.FreeRight) + Set(d.FreeUp) + Set(d.FreeDown);

  const bool change = ChaserMustChange(d);

  if (Clear(d.Wandering)) {
    const bool far = Distance(d.AnchorX, x) >= kFarDistance || Distance(d.AnchorY, y) >= kFarDistance;
    if (far && d.Boredom >= kBoredomFloorTest) d.Boredom = Add16(d.Boredom, -1);
    if (!far && d.Boredom <= kBoredomTop) d.Boredom = Add16(d.Boredom, 1);
  }
  if (d.Boredom >= kStartWandering && Clear(d.Wandering)) d.Wandering = kTrue;
  if (d.Boredom <= kStopWandering && Set(d.Wandering)) {
    d.Wandering = kFalse;
    MoveAnchorHere(d, x, y);
  }
  if (d.StepCount >= kStepsPerAnchor) {
    MoveAnchorHere(d, x, y);
    d.StepCount = 0;
  }

  if (Set(d.Wandering)) {
    // A wandering chaser keeps its heading unless it has to change.
    if (change) ClearMoves(d);
    d.Boredom = Add16(d.Boredom, -1);
  } else if (change || open >= kJunction) {
    ClearMoves(d);
    Hunt(d, x, y);
  }

  RandomPick(d);
}

}  // namespace orch
