/*
 * Loads a bitmap from the program directory converted to packed 24-bit RGB, and reads one pixel of
 * that layout back as 0xRRGGBB.
 */
#include "program_dir.h"

namespace orch::test {

SurfacePtr LoadRgb(const std::string& relative) {
  SurfacePtr raw(SDL_LoadBMP(ProgramFile(relative).c_str()));
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB24, 0));
}

uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
  return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

}  // namespace orch::test
