/*
 * Places the 640 x 480 picture centred on a screen, at the largest whole factor of 2 or more when
 * one fits, otherwise scaled to the screen's full height or width, whichever keeps 4:3.
 */
#include "display/viewport.h"

#include <algorithm>
#include <cstdint>

#include "game/world_state.h"

namespace orch {

Viewport PictureViewport(int screenWidth, int screenHeight) {
  Viewport v;
  if (screenWidth <= 0 || screenHeight <= 0) return v;
  // For 1920 x 1080, min(3, 2) gives 2: a 1280 x 960 picture at (320, 60).
  int factor = std::min(screenWidth / SCREEN_WIDTH, screenHeight / SCREEN_HEIGHT);
  if (factor >= 2) {
    v.w = SCREEN_WIDTH * factor;
    v.h = SCREEN_HEIGHT * factor;
    v.wholeFactor = true;
  } else if (static_cast<int64_t>(screenWidth) * SCREEN_HEIGHT >= static_cast<int64_t>(screenHeight) * SCREEN_WIDTH) {
    // Wider than 4:3 (or exactly 4:3): full height, bars left and right.
    v.h = screenHeight;
    v.w = static_cast<int>(static_cast<int64_t>(screenHeight) * SCREEN_WIDTH / SCREEN_HEIGHT);
  } else {
    v.w = screenWidth;
    v.h = static_cast<int>(static_cast<int64_t>(screenWidth) * SCREEN_HEIGHT / SCREEN_WIDTH);
  }
  v.x = (screenWidth - v.w) / 2;
  v.y = (screenHeight - v.h) / 2;
  return v;
}

}  // namespace orch
