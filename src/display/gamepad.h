#pragma once
// Gamepads in a game: any controller SDL knows walks the player with its
// D-pad or its left stick, leaves the game with Start or B and shows or hides
// the score line with Back or Y. Controllers may be plugged in and pulled out
// while the game runs.
#include <SDL.h>

#include <map>

#include "game/platform.h"

namespace orch {

// How far a stick must lean before it walks, of SDL's 32767.
inline constexpr int kStickDeadZone = 8000;

// Whether a left stick at (x, y) (SDL's axis values, y grows downwards)
// holds the arrow key. Inside the dead zone it holds none; outside it, an
// arrow is held while the stick points within 67.5 degrees of it, so the
// stick picks one of eight directions and a diagonal holds two arrows.
// Escape and Tab are never held by a stick.
bool StickHolds(int x, int y, Key key);

class Gamepads {
 public:
  // Starts SDL's game controllers and opens every one plugged in. Without
  // them (no joystick support at all) the game plays on with the keyboard.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens a controller that was plugged in and closes one pulled out; every
  // other event is left alone.
  void Note(const SDL_Event& e);

  // Whether any open controller holds the key now.
  bool Held(Key key) const;

  int Count() const { return static_cast<int>(pads_.size()); }

 private:
  void Open(int deviceIndex);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace orch
