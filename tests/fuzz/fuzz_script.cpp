// Runs arbitrary bytes as a level script on a small level. A bad script ends
// in its error reports or a quiet file failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "display/sdl_display.h"
#include "fuzz_support.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "scripts/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orch::test::FakePlatform& fake = orch::fuzz::Fake();
  fake.secondsPerYield = 600;  // waits end at once
  static bool levelWritten = [] {
    std::filesystem::copy_file(std::filesystem::path(SEED_LEVEL), orch::fuzz::ProgramDir() + "/levels/1.Orl",
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  (void)levelWritten;
  orch::ResetWorld();
  orch::WorldState& w = orch::World();
  static auto display = std::make_shared<orch::HeadlessDisplay>(16);
  w.DisplayDevice = display;
  w.LevelDir = orch::fuzz::ProgramDir() + "/levels";
  w.LevelNumber = 1;
  for (int d = 0; d < 3; ++d) w.Drones[d].Kind = static_cast<int16_t>(d + 1);
  w.PlayerX = 32;
  w.PlayerY = 32;
  w.ScriptMap(2, 2) = 1;
  orch::fuzz::WriteInput("scripts/1.ORS", data, size);
  try {
    orch::RunTriggerScript();
  } catch (const orch::GameFailure&) {
  } catch (const orch::test::ProgramEnded&) {
  }
  fake.boxes.clear();
  fake.effects.clear();
  fake.musicLog.clear();
  return 0;
}
