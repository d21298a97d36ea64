#pragma once
// Helpers of the completion screen's tests: a platform whose random draws a
// test can script, and canvases that record what the pieces drew.
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ending/pieces.h"
#include "support/fake_platform.h"

namespace orch::test {

// The fake platform, installed for the life of the object, whose next random
// draws can be set by the test; once they run out the seeded source goes on.
class ScriptedHost : public FakePlatform {
 public:
  ScriptedHost();
  ~ScriptedHost() override;
  std::deque<double> draws;
  int randomCalls = 0;
  double Random() override;
};

// Records every call in order.
struct CanvasCall {
  enum Kind { kClear, kFill, kRed } kind;
  int left = 0, top = 0, right = 0, bottom = 0;  // a red pixel is (left, top)
  bool operator==(const CanvasCall&) const = default;
};

class RecordingCanvas : public PiecesCanvas {
 public:
  std::vector<CanvasCall> calls;
  void Clear() override { calls.push_back({CanvasCall::kClear}); }
  void FillBlack(int l, int t, int r, int b) override { calls.push_back({CanvasCall::kFill, l, t, r, b}); }
  void SetRed(int x, int y) override { calls.push_back({CanvasCall::kRed, x, y, x, y}); }
  std::vector<CanvasCall> Of(CanvasCall::Kind kind) const;
};

// Keeps the red pixels as a picture would, without bounds.
class PixelCanvas : public PiecesCanvas {
 public:
  std::set<std::pair<int, int>> red;
  void Clear() override { red.clear(); }
  void FillBlack(int l, int t, int r, int b) override;
  void SetRed(int x, int y) override { red.insert({x, y}); }
};

}  // namespace orch::test
