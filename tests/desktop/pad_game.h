#pragma once
// A game in the real game window (SDL's dummy video driver here) whose keys
// are the window's own: the keyboard and the gamepads, as in the program.
#include "display/game_window.h"
#include "display/window_platform.h"
#include "support/harness.h"

namespace orch::test {

class WindowKeysPlatform : public WindowPlatform {
 public:
  using WindowPlatform::WindowPlatform;
  bool KeyHeld(Key key) override { return GameWindowKeyHeld(key); }
  void KeysRead() override { GameWindowKeysRead(); }
};

// Starts a game on a small level: the player in an open field.
inline bool StartWindowGame(Harness& h, WindowKeysPlatform& platform) {
  LevelBuilder level;
  level.Map({
      "..........",
      "..........",
      ".....P....",
      "..........",
      "..........",
  });
  h.WriteLevel(1, level);
  SetHost(&platform);
  return h.Start(1, 16) == Outcome::kGoesOn && platform.window != nullptr;
}

}  // namespace orch::test
