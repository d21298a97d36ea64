/*
 * Implements the headless device: two 640 x 480 memory surfaces at one depth. Flip copies the back
 * buffer into the primary surface and counts the flip, unless a queued result comes first.
 */
#include "display/sdl_display.h"

#include <cstring>

namespace orch {

HeadlessDisplay::HeadlessDisplay(int bitsPerPixel)
    : depth_(bitsPerPixel),
      primary_(SdlSurface::Create(640, 480, bitsPerPixel)),
      back_(SdlSurface::Create(640, 480, bitsPerPixel)) {}

SurfacePtr HeadlessDisplay::CreateSurface(int width, int height) {
  return SdlSurface::Create(width, height, depth_);
}

SurfacePtr HeadlessDisplay::LoadBitmap(const std::string& path) { return SdlSurface::Load(path, depth_); }

FlipResult HeadlessDisplay::Flip() {
  if (!queued_.empty()) {
    FlipResult r = queued_.front();
    queued_.erase(queued_.begin());
    // A queued Ok is used up and falls through to a real flip; any other result skips both the
    // copy and the count.
    if (r != FlipResult::Ok) return r;
  }
  ++flips_;
  // The screen shows a copy of the back buffer; the handles stay the same.
  SDL_Surface* a = primary_->Raw();
  SDL_Surface* b = back_->Raw();
  SDL_LockSurface(a);
  SDL_LockSurface(b);
  std::memcpy(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h);
  SDL_UnlockSurface(b);
  SDL_UnlockSurface(a);
  return FlipResult::Ok;
}

}  // namespace orch
