#pragma once
// Surfaces of the game on SDL surfaces, in the display's pixel format.
#include <SDL.h>

#include <memory>

#include "game/surface.h"

namespace orch {

// The pixel format of a colour depth: 8 bits indexed (with the game's fixed
// palette), 16 bits RGB565, 24 bits three bytes a pixel (blue, green, red).
// Throws GameFailure for others.
Uint32 PixelFormatForDepth(int bitsPerPixel);

// The fixed palette of 8-bit surfaces: 3 bits red, 3 green, 2 blue.
SDL_Palette* GamePalette();

class SdlSurface : public Surface {
 public:
  // Takes ownership of surface.
  explicit SdlSurface(SDL_Surface* surface);
  ~SdlSurface() override;
  SdlSurface(const SdlSurface&) = delete;
  SdlSurface& operator=(const SdlSurface&) = delete;

  // A blank surface of the given size in the format of the depth.
  static std::shared_ptr<SdlSurface> Create(int width, int height, int bitsPerPixel);
  // The bitmap file, converted to the format of the depth.
  static std::shared_ptr<SdlSurface> Load(const std::string& path, int bitsPerPixel);

  int Width() const override { return surface_->w; }
  int Height() const override { return surface_->h; }
  bool BltFast(int32_t x, int32_t y, Surface& src, const Rect& r, bool keyed) override;
  void SetBlackColourKey() override;
  uint32_t PixelRGB(int x, int y) const override;

  SDL_Surface* Raw() { return surface_; }

 private:
  void UseKey(bool keyed);

  SDL_Surface* surface_;
  Uint32 blackKey_;  // black in the surface's format, the colour key
  bool hasKey_ = false;
  bool keyActive_ = false;
};

}  // namespace orch
