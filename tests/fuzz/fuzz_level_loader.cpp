// Feeds arbitrary bytes to the level loader as a level file. A bad file must
// end in the completion screen (the fake throws ProgramEnded), never crash.
#include <cstddef>
#include <cstdint>

#include "display/sdl_display.h"
#include "flow/level_loader.h"
#include "fuzz_support.h"
#include "game/world_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orch::fuzz::Fake();
  orch::ResetWorld();
  orch::WorldState& w = orch::World();
  static auto display = std::make_shared<orch::HeadlessDisplay>(16);
  w.DisplayDevice = display;
  for (int d = 0; d < 3; ++d) w.Drones[d].Kind = static_cast<int16_t>(d + 1);
  std::string path = orch::fuzz::WriteInput("levels/1.Orl", data, size);
  try {
    orch::LoadLevel(path);
  } catch (const orch::test::ProgramEnded&) {
  }
  orch::fuzz::Fake().musicLog.clear();
  return 0;
}
