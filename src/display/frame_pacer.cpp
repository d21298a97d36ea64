#include "display/frame_pacer.h"

#include <thread>

namespace orch {

PaceClock::time_point NextFrameDeadline(PaceClock::time_point deadline, PaceClock::time_point now,
                                        PaceClock::duration period) {
  PaceClock::time_point next = deadline + period;
  if (next + period < now) return now;
  return next;
}

PaceClock::duration PassPeriod(int percent) {
  if (percent < 50) percent = 50;
  if (percent > 100) percent = 100;
  return std::chrono::duration_cast<PaceClock::duration>(std::chrono::duration<double>(100.0 / (60.0 * percent)));
}

void FramePacer::Wait() {
  ++waits_;
  PaceClock::time_point now = PaceClock::now();
  if (!started_) {
    started_ = true;
    deadline_ = now;
    return;
  }
  deadline_ = NextFrameDeadline(deadline_, now, period_);
  if (deadline_ > now) std::this_thread::sleep_until(deadline_);
}

void FramePacer::Shown(PaceClock::time_point now) {
  started_ = true;
  deadline_ = now;
}

void VsyncCheck::Note(PaceClock::duration sinceLastPresent) {
  // Judged in blocks of a second's worth of frames, so that a sync that
  // stops holding later on (a hidden window) is noticed as well.
  constexpr int kSample = 60;
  if (failed_) return;
  ++frames_;
  if (sinceLastPresent < kFramePeriod * 3 / 4) ++early_;
  if (frames_ < kSample) return;
  failed_ = early_ > kSample / 2;
  frames_ = 0;
  early_ = 0;
}

}  // namespace orch
