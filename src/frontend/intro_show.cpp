#include "frontend/intro_show.h"

#include "audio/sound.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/pause.h"
#include "game/platform.h"

namespace orch {
namespace {

// Yields until the clock has moved on by seconds from start (a midnight
// passed on the way is allowed for).
void WaitUntil(double start, double seconds) {
  Platform& host = Host();
  double previous = start;
  while (true) {
    double now = host.TimeOfDay();
    if (now < previous) start -= 86400.0;
    previous = now;
    if (now >= start + seconds) return;
    host.Yield();
  }
}

}  // namespace

IntroState& Intro() {
  static IntroState state;
  return state;
}

void IntroLoad() { Intro().IntroFadeOn = -1; }

void IntroActivate(IntroCanvas& canvas) {
  try {
    PlaySound("\\sound\\info.wav");
  } catch (const GameFailure&) {
    // The intro goes on silent.
  }
  IntroState& intro = Intro();
  Platform& host = Host();
  if (intro.IntroFadeOn == -1) {
    while (intro.IntroAlpha != 98) {
      double stepStart = host.TimeOfDay();
      host.Yield();
      intro.IntroAlpha = Add16(intro.IntroAlpha, 2);
      canvas.FadeStep(intro.IntroAlpha);
      WaitUntil(stepStart, kFadeStepSeconds);
    }
  } else {
    canvas.ShowTitle();
  }
  Pause(2);
}

}  // namespace orch
