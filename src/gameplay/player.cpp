#include "gameplay/player.h"

#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "game/numbers.h"
#include "game/platform.h"
#include "game/tiles.h"
#include "game/world_state.h"
#include "gameplay/energy.h"

namespace orch {
namespace {

constexpr int16_t kEnergyItemBoost = 25;
constexpr int16_t kCauseDrowning = 0;
constexpr int16_t kCauseCrushed = 1;

struct HeldKeys {
  bool left, up, right, down;
};

// One row of the step rules: the keys that must all be held, the edges the
// player must be clear of, the step and the sprite's frame column.
struct StepRule {
  bool left, up, right, down;
  int16_t dx, dy;
  int32_t frameColumn;
};

// The rules in the order they are tried; the first that applies is taken.
constexpr StepRule kRules[] = {
    {true, true, false, false, -16, -16, 112},  // up-left
    {false, true, true, false, 16, -16, 64},    // up-right
    {true, false, false, true, -16, 16, 96},    // down-left
    {false, false, true, true, 16, 16, 80},     // down-right
    {true, false, false, false, -16, 0, 48},    // left
    {false, false, true, false, 16, 0, 32},     // right
    {false, true, false, false, 0, -16, 0},     // up
    {false, false, false, true, 0, 16, 16},     // down
};

bool Applies(const StepRule& rule, const HeldKeys& keys, int16_t x, int16_t y) {
  if (rule.left && !(keys.left && x > 0)) return false;
  if (rule.right && !(keys.right && x < MAX_PIXEL_X)) return false;
  if (rule.up && !(keys.up && y > 0)) return false;
  if (rule.down && !(keys.down && y < MAX_PIXEL_Y)) return false;
  return true;
}

struct Step {
  int16_t dx = 0;
  int16_t dy = 0;
};

// Picks the step and turns the player's frame toward it.
Step ChooseStep(WorldState& w) {
  Platform& host = Host();
  HeldKeys keys{host.KeyHeld(Key::Left), host.KeyHeld(Key::Up), host.KeyHeld(Key::Right),
                host.KeyHeld(Key::Down)};
  Step step;
  for (const StepRule& rule : kRules) {
    if (Applies(rule, keys, w.PlayerX, w.PlayerY)) {
      step = Step{rule.dx, rule.dy};
      w.PlayerFrameRect.left = rule.frameColumn;
      break;
    }
  }
  w.PlayerFrameRect.right = w.PlayerFrameRect.left + TILE_SIZE;
  return step;
}

void Click() { PlaySound("\\sound\\click.wav"); }

void Move(WorldState& w, Step step) {
  int16_t x = Add16(w.PlayerX, step.dx);
  int16_t y = Add16(w.PlayerY, step.dy);
  w.PlayerX = x;
  w.PlayerY = y;
}

// An item: the click, then the move and the points; the cell starts vanishing.
// Points that would carry the score past its range stop the step before the
// move, leaving the player, the score and the cell as they were.
void Collect(WorldState& w, Step step, int column, int row, int16_t points,
             std::optional<int16_t> boost = std::nullopt) {
  Click();
  int16_t score = Add16(w.Score, points);
  Move(w, step);
  w.Score = score;
  if (boost) w.SpeedBoost = *boost;
  int16_t& cell = w.TileMap(column, row);
  cell = Add16(cell, 1);
}

}  // namespace

void HandlePlayerKeys() {
  WorldState& w = World();
  Step step = ChooseStep(w);
  int column = ToInt16(static_cast<double>(w.PlayerX) / TILE_SIZE + step.dx / TILE_SIZE);
  int row = ToInt16(static_cast<double>(w.PlayerY) / TILE_SIZE + step.dy / TILE_SIZE);
  const int16_t code = w.TileMap(column, row);  // a cell outside the map stops the call here
  const TileRole& role = RoleOf(code);

  switch (role.player) {
    case PlayerEffect::Move:
      Move(w, step);
      break;
    case PlayerEffect::Water:
      Move(w, step);
      w.Energy = Add16(w.Energy, -1);
      UpdateStatus(kCauseDrowning);
      break;
    case PlayerEffect::Exit:
      w.SpeedBoost = kFalse;
      Move(w, step);
      NextLevel();
      Host().Yield();
      break;
    case PlayerEffect::Item:
      Collect(w, step, column, row, role.points);
      break;
    case PlayerEffect::EnergyItem:
      w.Energy = Add16(w.Energy, kEnergyItemBoost);
      UpdateStatus(kCauseCrushed);
      Collect(w, step, column, row, role.points);
      break;
    case PlayerEffect::Brake:
      Collect(w, step, column, row, 0, kFalse);
      break;
    case PlayerEffect::Speed:
      Collect(w, step, column, row, role.points, kTrue);
      break;
    case PlayerEffect::Key:
      Move(w, step);
      w.TileMap(column, row) = TILE_FLOOR;
      OpenDoors(w.LinkMap(column, row));
      break;
    case PlayerEffect::Crusher:
      w.Energy = Add16(w.Energy, -1);
      UpdateStatus(kCauseCrushed);
      break;
    case PlayerEffect::Blocked:
      break;
  }
}

void HandleGameKeys() {
  WorldState& w = World();
  Platform& host = Host();
  if (host.KeyHeld(Key::Escape)) {
    PlaySound("\\sound\\warning.wav");
    w.GameRunning = kFalse;
  }
  if (host.KeyHeld(Key::Tab)) {
    PlaySound("\\sound\\info.wav");
    w.HudVisible = (w.HudVisible == kTrue) ? kFalse : kTrue;
  }
}

}  // namespace orch
