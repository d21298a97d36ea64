/*
 * Provides the fake host that tests put in place of the real platform. It records message boxes,
 * sound paths, yields and seeds in public fields, takes keys from a per-pass script or a fixed
 * mask, and advances a fake clock on each yield. The completion screen and program end become
 * thrown ProgramEnded values that a test can catch. FakeHost resets the world and installs the
 * fake for its lifetime.
 */
#include "support/fake_platform.h"

#include "game/failure.h"
#include "game/world_state.h"

namespace orch::test {

FakePlatform::FakePlatform(std::string programDir) : programDir_(std::move(programDir)) {}

std::vector<std::string> FakePlatform::EffectPieces() const {
  std::vector<std::string> pieces;
  for (const std::string& path : effects) {
    // Keeps the last two path pieces. The inner rfind finds the last '/', and the outer one
    // searches from just before it for the previous '/'. For example, ".../sound/click.wav"
    // becomes "/sound/click.wav", and then "\sound\click.wav" after the loop below.
    std::string piece = path.substr(path.rfind('/', path.rfind('/') - 1));
    for (char& c : piece) {
      if (c == '/') c = '\\';
    }
    pieces.push_back(piece);
  }
  return pieces;
}

void FakePlatform::SeedRandom(uint32_t seed) {
  seeds.push_back(seed);
  // The seed the game asked for is recorded, but forcedSeed replaces it when set.
  random_.Seed(forcedSeed ? *forcedSeed : seed);
}

bool FakePlatform::KeyHeld(Key key) {
  if (keyEvents.Held(key)) return true;
  switch (key) {
    case Key::Left:
      return (keys & kLeft) != 0;
    case Key::Up:
      return (keys & kUp) != 0;
    case Key::Right:
      return (keys & kRight) != 0;
    case Key::Down:
      return (keys & kDown) != 0;
    case Key::Escape:
      return (keys & kEscape) != 0;
    case Key::Tab:
      return (keys & kTab) != 0;
    case Key::Demo:
      return (keys & kF1) != 0;
  }
  return false;
}

void FakePlatform::Yield() {
  ++yields;
  clock += secondsPerYield;
  if (onYield) onYield();
}

void FakePlatform::MessageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  boxes.push_back(RecordedBox{title, text, icon});
  if (onMessageBox) onMessageBox(boxes.back());
}

std::string FakePlatform::ReadSetting(const std::string& key, const std::string& fallback) {
  auto it = settings.find(key);
  return it == settings.end() ? fallback : it->second;
}

void FakePlatform::ParkPointer() {
  // The top of a pass: the keys of this pass come from the script.
  if (static_cast<size_t>(passes) < keyScript.size()) {
    // Each pass takes its own entry from keyScript. Past the end, keys become Escape or none. With
    // no script and no flag, the keys set by the test stay as they are.
    keys = keyScript[static_cast<size_t>(passes)];
  } else if (!keyScript.empty() || escapeWhenScriptEnds) {
    keys = escapeWhenScriptEnds ? kEscape : kNoKeys;
  }
  ++passes;
}

DisplayPtr FakePlatform::OpenDisplay(int bitsPerPixel) {
  if (failOpenDisplay) throw GameFailure("no display");
  display = std::make_shared<HeadlessDisplay>(bitsPerPixel);
  return display;
}

void FakePlatform::ShowCompletionScreen() {
  ++completions;
  // The score is copied before the throw ends the run, so tests can still read it.
  completionScore = World().Score;
  throw ProgramEnded{true};
}

void FakePlatform::EndProgram() { throw ProgramEnded{false}; }

FakeHost::FakeHost(std::string programDir) : fake_(std::move(programDir)) {
  ResetWorld();
  SetHost(&fake_);
}

FakeHost::~FakeHost() { SetHost(nullptr); }

}  // namespace orch::test
