/*
 * Reads the game's keys from SDL game controllers. Gamepads maps each open controller's instance
 * id to its handle: the map is filled at start and on added events, and emptied on removed ones.
 * Held asks each controller in turn. A pad holds an arrow by its D-pad or its left stick
 * (StickHolds), and Escape or Tab by two buttons each.
 */
#include "display/gamepad.h"

#include <cstdint>

namespace orch {
namespace {

bool Pressed(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(pad, button) != 0;
}

// The stick is read once for all four arrows, and Demo has no pad control.
bool PadHolds(SDL_GameController* pad, Key key) {
  int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  switch (key) {
    case Key::Left:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || StickHolds(x, y, key);
    case Key::Right:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || StickHolds(x, y, key);
    case Key::Up:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) || StickHolds(x, y, key);
    case Key::Down:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || StickHolds(x, y, key);
    case Key::Escape:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_START) || Pressed(pad, SDL_CONTROLLER_BUTTON_B);
    case Key::Tab:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_BACK) || Pressed(pad, SDL_CONTROLLER_BUTTON_Y);
    case Key::Demo:
      return false;
  }
  return false;
}

}  // namespace

// With the stick at (20000, -20000), up and right, lean is 8e8, past the dead zone's 6.4e7. For Up
// and Right, along is 20000 and 4e8 > 0.146 × 8e8, so both are held. For Left and Down, along is
// -20000, so neither is. Squaring loses the sign, so along must be positive before the squares are
// compared.
bool StickHolds(int x, int y, Key key) {
  int64_t along = 0;  // how far the stick leans towards the key's direction
  switch (key) {
    case Key::Left:
      along = -int64_t{x};
      break;
    case Key::Right:
      along = x;
      break;
    case Key::Up:
      along = -int64_t{y};
      break;
    case Key::Down:
      along = y;
      break;
    case Key::Escape:
    case Key::Tab:
    case Key::Demo:
      return false;
  }
  // This is 64-bit because two squares of -32768 add up to 2^31, past int.
  int64_t lean = int64_t{x} * x + int64_t{y} * y;  // squared
  if (lean <= int64_t{kStickDeadZone} * kStickDeadZone || along <= 0) return false;
  // Within 67.5 degrees of the key's direction: along / lean > cos 67.5.
  constexpr double kCos67_5Squared = 0.14644660940672624;
  return static_cast<double>(along) * static_cast<double>(along) > kCos67_5Squared * static_cast<double>(lean);
}

Gamepads::Gamepads() {
  // If the subsystem fails, started_ stays false: Open does nothing, Held finds no pad and the
  // destructor quits nothing.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  started_ = true;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int deviceIndex) {
  if (!started_ || !SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || pads_.count(id) != 0) return;  // opened already (its added event came late)
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad != nullptr) pads_[id] = pad;
}

void Gamepads::Note(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    Open(e.cdevice.which);  // a device index
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = pads_.find(e.cdevice.which);  // an instance id
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
  }
}

bool Gamepads::Held(Key key) const {
  for (const auto& [id, pad] : pads_) {
    if (PadHolds(pad, key)) return true;
  }
  return false;
}

}  // namespace orch
