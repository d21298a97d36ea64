/*
 * Busy-waits by yielding to the window system and rereading the clock until the rounded start plus
 * the wait is reached.
 */
#include "game/pause.h"

#include "game/numbers.h"
#include "game/platform.h"

namespace orch {

void Pause(double seconds) {
  Platform& host = Host();
  double previous = host.TimeOfDay();
  double start = RoundHalfEven(previous);
  while (true) {
    host.Yield();
    double now = host.TimeOfDay();
    if (now < previous) start -= 86400.0;  // midnight has passed
    previous = now;
    if (start + seconds <= now) return;
  }
}

}  // namespace orch
