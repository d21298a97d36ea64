// One frame of the completion screen's pieces must stay far inside the
// 16.7 ms a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <array>

#include "ending/end_screen.h"
#include "ending_support.h"

namespace orch::test {
namespace {

// A 337 x 207 picture in memory, as the window keeps.
class BitmapCanvas : public PiecesCanvas {
 public:
  void Clear() override { pixels_.fill(0); }
  void FillBlack(int l, int t, int r, int b) override {
    for (int y = std::max(t, 0); y <= std::min(b, kEndWindowHeight - 1); ++y) {
      for (int x = std::max(l, 0); x <= std::min(r, kEndWindowWidth - 1); ++x) pixels_[Index(x, y)] = 0;
    }
  }
  void SetRed(int x, int y) override {
    if (x >= 0 && y >= 0 && x < kEndWindowWidth && y < kEndWindowHeight) pixels_[Index(x, y)] = 0xFF0000;
  }

 private:
  static size_t Index(int x, int y) { return static_cast<size_t>(y * kEndWindowWidth + x); }
  std::array<uint32_t, kEndWindowWidth * kEndWindowHeight> pixels_{};
};

void BM_CompletionFrame(benchmark::State& state) {
  ScriptedHost host;
  BitmapCanvas canvas;
  CompletionScreen screen{canvas};
  screen.Load(640, 480);  // every explosion bursts near the window
  screen.Start();
  for (auto _ : state) {
    if (screen.Frame()) {
      state.PauseTiming();
      screen.credits() = Credits();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CompletionFrame);

}  // namespace
}  // namespace orch::test
