// Loads arbitrary bytes as a profile file. A bad file shows the profile
// message and keeps what was assigned before the fault, never crashes.
#include <cstddef>
#include <cstdint>

#include "frontend/profiles.h"
#include "fuzz_support.h"
#include "game/world_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orch::test::FakePlatform& fake = orch::fuzz::Fake();
  orch::ResetWorld();
  orch::fuzz::WriteInput("profiles/Fuzzed.sav", data, size);
  orch::LoadProfile("Fuzzed");
  fake.boxes.clear();
  return 0;
}
