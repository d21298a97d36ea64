/*
 * Writes a Canvas as a 24-bit BMP. It copies the pixels row by row into an SDL RGB24 surface,
 * stepping rows by pitch because SDL may pad them, and then saves the surface with SDL_SaveBMP.
 */
#include "bmp_file.h"

#include <SDL.h>

#include <stdexcept>

namespace orch::assets {

void SaveBmp24(const Canvas& canvas, const std::string& path) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 24, SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_LockSurface(s);
  for (int y = 0; y < canvas.Height(); ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < canvas.Width(); ++x) {
      Rgb c = canvas.Get(x, y);
      row[x * 3 + 0] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
  }
  SDL_UnlockSurface(s);
  int rc = SDL_SaveBMP(s, path.c_str());
  // The surface is freed before rc is checked, so it is released when saving fails too.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace orch::assets
