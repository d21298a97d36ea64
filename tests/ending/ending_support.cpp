/*
 * Gives each ScriptedHost a program folder of its own with a sound subfolder. The host resets the
 * world and installs itself as the platform for its lifetime, then removes both on destruction.
 * Random serves the test's scripted draws before falling back to the seeded source.
 */
#include "ending_support.h"

#include <random>

#include "game/world_state.h"

namespace orch::test {

namespace {

std::string FreshProgramDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("orchardia-ending-" + std::to_string(rd()));
  std::filesystem::create_directories(dir / "sound");
  return dir.string();
}

}  // namespace

ScriptedHost::ScriptedHost() : FakePlatform(FreshProgramDir()) {
  ResetWorld();
  SetHost(this);
}

ScriptedHost::~ScriptedHost() {
  SetHost(nullptr);
  std::error_code ec;
  // The error_code form, so a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(ProgramDir(), ec);
}

double ScriptedHost::Random() {
  // Counted whether the draw is scripted or comes from the seeded source.
  ++randomCalls;
  if (draws.empty()) return FakePlatform::Random();
  double next = draws.front();
  draws.pop_front();
  return next;
}

std::vector<CanvasCall> RecordingCanvas::Of(CanvasCall::Kind kind) const {
  std::vector<CanvasCall> found;
  for (const CanvasCall& call : calls) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

void PixelCanvas::FillBlack(int l, int t, int r, int b) {
  for (auto it = red.begin(); it != red.end();) {
    // Both edges are inclusive, as in the other canvases.
    bool inside = it->first >= l && it->first <= r && it->second >= t && it->second <= b;
    // erase returns the element after the removed one, so the loop neither skips nor revisits an
    // element.
    it = inside ? red.erase(it) : std::next(it);
  }
}

}  // namespace orch::test
