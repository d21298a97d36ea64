#pragma once
// Display devices on SDL. The headless device draws into memory surfaces and
// shows nothing: tests and the harness use it, with no window and no pacing.
#include <memory>
#include <vector>

#include "display/sdl_surface.h"
#include "game/surface.h"

namespace orch {

class HeadlessDisplay : public DisplayDevice {
 public:
  explicit HeadlessDisplay(int bitsPerPixel);

  SurfacePtr Primary() override { return primary_; }
  SurfacePtr BackBuffer() override { return back_; }
  SurfacePtr CreateSurface(int width, int height) override;
  SurfacePtr LoadBitmap(const std::string& path) override;
  FlipResult Flip() override;
  void RestorePrimary() override {}
  void Close() override { closed_ = true; }

  int Flips() const { return flips_; }
  bool Closed() const { return closed_; }
  // The next flips report these results before flipping normally again.
  void QueueFlipResult(FlipResult result) { queued_.push_back(result); }

 private:
  int depth_;
  std::shared_ptr<SdlSurface> primary_;
  std::shared_ptr<SdlSurface> back_;
  int flips_ = 0;
  bool closed_ = false;
  std::vector<FlipResult> queued_;
};

}  // namespace orch
