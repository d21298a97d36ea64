/*
 * Works out the colour a test should read back at a given depth. AtDepth writes the colour into a
 * one-pixel 24-bit RGB surface and copies it without blending into a 1x1 surface of that depth.
 * The expectation therefore goes through the same conversion as the pictures under test. GlyphAt
 * chains FontCell and AtDepth for HUD text.
 */
#include "pixels.h"

#include <SDL.h>

#include <stdexcept>

#include "display/sdl_surface.h"
#include "support/fixture_gfx.h"

namespace orch::test {

uint32_t AtDepth(uint32_t rgb, int depth) {
  SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24);
  if (one == nullptr) throw std::runtime_error(SDL_GetError());
  auto* p = static_cast<Uint8*>(one->pixels);
  p[0] = static_cast<Uint8>(rgb >> 16);
  p[1] = static_cast<Uint8>(rgb >> 8);
  p[2] = static_cast<Uint8>(rgb);
  auto target = SdlSurface::Create(1, 1, depth);
  SDL_SetSurfaceBlendMode(one, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(one, nullptr, target->Raw(), nullptr);
  SDL_FreeSurface(one);
  return target->PixelRGB(0, 0);
}

int FontCell(char ch) {
  static const std::string layout = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789: =.";
  size_t at = layout.find(ch);
  // Lower-case letters and any other character outside the layout throw rather than map to a wrong
  // cell.
  if (at == std::string::npos) throw std::invalid_argument(std::string("no glyph for ") + ch);
  return static_cast<int>(at);
}

uint32_t GlyphAt(char ch, int depth) { return AtDepth(FixtureGlyphColour(FontCell(ch)), depth); }

}  // namespace orch::test
