#pragma once
// The host of the game while a demonstration runs: the arrow keys of each
// pass come from the recording (as in the level tools' replays), the
// player's own keys reach the game not at all, and everything else goes to
// the real host.
#include <cstddef>
#include <utility>

#include "game/forwarding_platform.h"
#include "game/solution.h"

namespace orch {

class DemoHost : public ForwardingPlatform {
 public:
  DemoHost(Platform& inner, Solution solution) : ForwardingPlatform(inner), solution_(std::move(solution)) {}

  // Every recorded pass has been played.
  bool RanOut() const { return ranOut_; }

  bool KeyHeld(Key key) override { return RecordedKeyHeld(keys_, key); }
  // The top of a pass: the keys of the next recorded pass.
  void ParkPointer() override {
    if (next_ < solution_.passes.size()) {
      keys_ = solution_.passes[next_++];
    } else {
      keys_ = 0;
      ranOut_ = true;
    }
    inner_.ParkPointer();
  }

 private:
  Solution solution_;
  size_t next_ = 0;
  uint8_t keys_ = 0;
  bool ranOut_ = false;
};

}  // namespace orch
