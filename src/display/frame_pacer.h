#pragma once
// Keeps passes at a steady 60 per second where the display does not: the
// pacer sleeps until each frame is due (no busy waiting), and the vertical
// sync check notices a sync that does not actually hold the frames back.
#include <chrono>

namespace orch {

using PaceClock = std::chrono::steady_clock;
constexpr PaceClock::duration kFramePeriod = std::chrono::duration_cast<PaceClock::duration>(
    std::chrono::duration<double>(1.0 / 60.0));

// The time of one pass at percent of the game's speed of 60 passes a
// second: 1/60 s at 100, 1/30 s at 50. A share outside 50..100 is taken as
// the nearest end of that range.
PaceClock::duration PassPeriod(int percent);

// The next frame's deadline after the one at deadline, seen at now. A frame
// that ran a little late is made up by the next one; a game that fell more
// than a frame behind starts counting afresh from now instead of racing.
PaceClock::time_point NextFrameDeadline(PaceClock::time_point deadline, PaceClock::time_point now,
                                        PaceClock::duration period = kFramePeriod);

class FramePacer {
 public:
  // Sleeps until the next frame is due; the first call returns at once.
  void Wait();
  // A frame was shown at now, paced by other means (the vertical sync): the
  // next wait counts from there.
  void Shown(PaceClock::time_point now);
  // How many frames it has paced by waiting.
  int Waits() const { return waits_; }
  // The time between frames from the next wait on (kFramePeriod at first).
  void SetPeriod(PaceClock::duration period) { period_ = period; }
  PaceClock::duration Period() const { return period_; }

 private:
  int waits_ = 0;
  PaceClock::duration period_ = kFramePeriod;
  bool started_ = false;
  PaceClock::time_point deadline_{};
};

// Watches the time between presents while the display's vertical sync is
// meant to pace them, and tells once most frames of a second came early: the
// sync does not hold them back (a driver that ignores it, a hidden window).
class VsyncCheck {
 public:
  void Note(PaceClock::duration sinceLastPresent);
  bool Failed() const { return failed_; }

 private:
  int frames_ = 0;
  int early_ = 0;
  bool failed_ = false;
};

}  // namespace orch
