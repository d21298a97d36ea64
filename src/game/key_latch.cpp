/*
 * Keeps two key masks, current presses and taps since the last PassRead, so Held reports either.
 */
#include "game/key_latch.h"

namespace orch {

void KeyLatch::Press(Key key) {
  down_ |= Bit(key);
  tapped_ |= Bit(key);
}

void KeyLatch::Release(Key key) { down_ &= ~Bit(key); }

void KeyLatch::ReleaseAll() { down_ = 0; }

void KeyLatch::Clear() {
  down_ = 0;
  tapped_ = 0;
}

bool KeyLatch::Held(Key key) const { return ((down_ | tapped_) & Bit(key)) != 0; }

void KeyLatch::PassRead() { tapped_ = 0; }

}  // namespace orch
