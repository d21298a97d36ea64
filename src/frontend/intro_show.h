#pragma once
// The intro's show, apart from its window: the info sound, the title picture
// fading in over the starfield, the pause, all paced by the platform clock.
#include <cstdint>

namespace orch {

// The intro's two values; both 0 when the program starts.
struct IntroState {
  int16_t IntroFadeOn = 0;  // -1 while the fade is wanted
  int16_t IntroAlpha = 0;   // opacity of the latest fade step
};
IntroState& Intro();

// The window the show draws on.
class IntroCanvas {
 public:
  virtual ~IntroCanvas() = default;
  // Blends the whole title picture over what the window shows with the
  // opacity (0..100) and repaints the window.
  virtual void FadeStep(int opacity) = 0;
  // Shows the title picture at once.
  virtual void ShowTitle() = 0;
};

// Seconds each fade step lasts: the steps come at a steady 60 a second.
inline constexpr double kFadeStepSeconds = 1.0 / 60.0;

// The load of the intro: no platform of ours reports a version that picks
// the old test, so the fade always runs.
void IntroLoad();

// The show: the info sound; then, with the fade on, 49 steps of opacity 2 to
// 98, each after the window system has had its turn; otherwise the title at
// once; then a pause of two seconds.
void IntroActivate(IntroCanvas& canvas);

}  // namespace orch
