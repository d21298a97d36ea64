#include "loop/demonstration.h"

#include <array>
#include <filesystem>
#include <memory>

#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/small_file.h"
#include "game/solution.h"
#include "game/world_state.h"
#include "loop/demo_host.h"

namespace orch {
namespace {

// A solution is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxSolutionBytes = 4u << 20;

constexpr Key kAllKeys[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape, Key::Tab, Key::Demo};

// The demonstration's host while it runs, and what it put aside.
std::unique_ptr<DemoHost> gHost;
std::array<DroneState, 3> gSavedDrones{};
ScriptVariables gSavedScript;

// The player's keys of the last pass, to tell a key that went down.
unsigned gHeldBefore = 0;

Platform& PlayerHost() { return gHost ? gHost->inner() : Host(); }

unsigned HeldKeys(Platform& host) {
  unsigned held = 0;
  for (Key key : kAllKeys) {
    if (host.KeyHeld(key)) held |= 1u << static_cast<unsigned>(key);
  }
  return held;
}

// The solution's text, or nothing when the level has none.
bool ReadSolutionText(const std::string& path, std::string* text) {
  switch (ReadSmallFile(path, kMaxSolutionBytes, text)) {
    case SmallFile::Read:
      return true;
    case SmallFile::Missing:
    case SmallFile::NotAFile:
      return false;
    case SmallFile::TooLarge:
      break;
  }
  throw GameFailure("the solution file is too large");
}

// The level starts again for whoever plays now.
void RestartLevel(int16_t level) {
  WorldState& w = World();
  w.LevelNumber = Add16(level, -1);
  NextLevel();
}

void StartDemonstration() {
  WorldState& w = World();
  std::string text;
  Solution solution;
  try {
    if (!ReadSolutionText(DemonstrationPath(), &text)) {
      w.StatusMessage = kNoDemonstration;
      return;
    }
    solution = ParseSolution(text);
  } catch (const GameFailure&) {
    w.StatusMessage = kDamagedDemonstration;
    return;
  }
  // A new game's start, as the recording had it: no points yet, the script
  // values and drones of a fresh game, the random source on the recorded seed.
  w.Demo.SavedScore = w.Run.RestartScore;
  w.Demo.Level = w.LevelNumber;
  gSavedDrones = w.Drones;
  gSavedScript = w.Script;
  w.Run.DemoSeen = true;
  w.Demo.Running = true;
  w.Score = 0;
  w.Script = ScriptVariables{};
  w.Drones = {};
  for (int d = 0; d < 3; ++d) {
    w.Drones[d].Heading = 1;
    w.Drones[d].Kind = static_cast<int16_t>(d + 1);
  }
  Platform& player = Host();
  player.SeedRandom(solution.seed);
  w.StatusMessage.clear();
  RestartLevel(w.Demo.Level);
  w.Demo.Loaded = true;
  gHost = std::make_unique<DemoHost>(player, std::move(solution));
  SetHost(gHost.get());
}

// The player's host, score, script values and drones come back.
void PutBack() {
  WorldState& w = World();
  if (gHost) SetHost(&gHost->inner());
  gHost.reset();
  w.Score = w.Demo.SavedScore;
  w.Script = gSavedScript;
  w.Drones = gSavedDrones;
  w.Demo.Asked = w.Demo.EndAsked = w.Demo.Running = w.Demo.Loaded = w.Demo.Left = false;
}

}  // namespace

std::string DemonstrationPath() {
  const WorldState& w = World();
  if (!w.LevelFile.empty()) {
    std::filesystem::path file(w.LevelFile);
    return file.replace_extension(".solution").string();
  }
  std::string dir = w.LevelDir;
  if (!dir.empty() && dir.back() == '\\') dir.pop_back();
  return ResolvePath(dir + "\\" + DecimalText(w.LevelNumber) + ".solution");
}

void StartOrEndDemonstration() {
  WorldState& w = World();
  if (w.Demo.Running && (w.Demo.EndAsked || w.Demo.Left)) {
    const int16_t level = w.Demo.Level;
    PutBack();
    Platform& player = Host();
    player.SeedRandom(SeedFromTimeOfDay(player.TimeOfDay()));
    RestartLevel(level);
    return;
  }
  if (w.Demo.Asked && !w.Demo.Running) {
    w.Demo.Asked = false;
    StartDemonstration();
  }
}

void HandleDemoKeys() {
  WorldState& w = World();
  const unsigned held = HeldKeys(PlayerHost());
  const unsigned pressed = held & ~gHeldBefore;
  gHeldBefore = held;
  if (!w.Demo.Running) {
    if (pressed & (1u << static_cast<unsigned>(Key::Demo))) w.Demo.Asked = true;
    return;
  }
  if (pressed != 0 || (gHost && gHost->RanOut())) w.Demo.EndAsked = true;
}

void ForgetDemonstration() {
  gHost.reset();
  gHeldBefore = 0;
  World().Demo = DemoState{};
}

void AbandonDemonstration() {
  if (World().Demo.Running) PutBack();
  gHeldBefore = 0;
}

}  // namespace orch
