#pragma once
// A display device that keeps the game's passes to a steady rate itself.
// PresentFrame tells it when each pass's frame is over, shown or not, so a
// pass whose flip was lost or failed takes a frame's time all the same: the
// game's speed is counted in passes.
namespace orch {

class PacedDevice {
 public:
  virtual ~PacedDevice() = default;
  // The pass's frame is over; a frame that was not shown is paced here.
  virtual void FrameOver() = 0;
};

}  // namespace orch
