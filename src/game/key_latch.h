#pragma once
// The game's keys as a window's key events tell them, read once per pass. A
// key held across passes acts on every pass; a key pressed and released
// between two passes still acts on the next pass, once, as if held for it.
#include "game/platform.h"

namespace orch {

class KeyLatch {
 public:
  void Press(Key key);
  void Release(Key key);
  // Every key up at once (the window lost the keyboard); taps already seen
  // still act on the coming pass.
  void ReleaseAll();
  // Every key up and every tap forgotten (a new game window).
  void Clear();

  // Held now, or tapped since the last PassRead.
  bool Held(Key key) const;
  // The pass has read its keys: taps are forgotten.
  void PassRead();

 private:
  static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }
  unsigned down_ = 0;
  unsigned tapped_ = 0;  // pressed since the last PassRead
};

}  // namespace orch
