/*
 * Scatters 260 stars using only the star index and fixed salts as input to Noise, so each call
 * gives the same sky.
 */
#include "starfield.h"

namespace orch::assets {

Canvas MakeStarfield(int width, int height) {
  Canvas sky(width, height);
  for (int i = 0; i < 260; ++i) {
    int x = static_cast<int>(Noise(i, 1, 501) * width);
    int y = static_cast<int>(Noise(i, 2, 502) * height);
    double b = Noise(i, 3, 503);
    Rgb dim = Mix(Rgb{60, 20, 90}, Rgb{150, 90, 220}, b);
    sky.Set(x, y, dim);
    if (b > 0.82) {  // the bright ones get a small cross of light
      // (b - 0.82) / 0.18 maps the bright range 0.82..1 onto 0..1 for the core colour, while the
      // four arms keep the dim colour.
      Rgb core = Mix(Rgb{200, 150, 255}, Rgb{250, 230, 255}, (b - 0.82) / 0.18);
      sky.Set(x, y, core);
      sky.Set(x + 1, y, dim);
      sky.Set(x - 1, y, dim);
      sky.Set(x, y + 1, dim);
      sky.Set(x, y - 1, dim);
    }
  }
  return sky;
}

}  // namespace orch::assets
