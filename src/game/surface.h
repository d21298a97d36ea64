#pragma once
// The drawing surfaces of the game and the display device that makes them.
// Game logic sees only these two interfaces; the SDL side implements them.
#include <cstdint>
#include <memory>
#include <string>

#include "game/rect.h"

namespace orch {

class Surface {
 public:
  virtual ~Surface() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Copies rectangle r of src to (x, y) of this surface. The copy never clips:
  // when r does not lie wholly inside src, or its copy at (x, y) not wholly
  // inside this surface, nothing is drawn and the result is false. With keyed
  // set, source pixels of src's black colour key are skipped.
  virtual bool BltFast(int32_t x, int32_t y, Surface& src, const Rect& r, bool keyed) = 0;

  // Gives the surface a source colour key of black.
  virtual void SetBlackColourKey() = 0;

  // The colour of one pixel as 0xRRGGBB (for tests and tools); 0 outside.
  virtual uint32_t PixelRGB(int x, int y) const = 0;
};

using SurfacePtr = std::shared_ptr<Surface>;

enum class FlipResult { Ok, SurfaceLost, Failed };

class DisplayDevice {
 public:
  virtual ~DisplayDevice() = default;

  // The visible surface and its one back buffer, both 640 x 480.
  virtual SurfacePtr Primary() = 0;
  virtual SurfacePtr BackBuffer() = 0;

  // A new off-screen surface in the display's pixel format, pixels undefined.
  // Throws GameFailure when it cannot be made.
  virtual SurfacePtr CreateSurface(int width, int height) = 0;

  // A new off-screen surface holding the bitmap file at path, converted to the
  // display's pixel format. Throws GameFailure when the file cannot be read.
  virtual SurfacePtr LoadBitmap(const std::string& path) = 0;

  // Shows the back buffer. SurfaceLost: the frame was not shown and the
  // screen must be restored; Failed: try again.
  virtual FlipResult Flip() = 0;
  virtual void RestorePrimary() = 0;

  // Gives the screen back to the desktop (the desktop's own mode returns).
  virtual void Close() = 0;
};

using DisplayPtr = std::shared_ptr<DisplayDevice>;

}  // namespace orch
