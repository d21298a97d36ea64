// The stored settings as the launcher and the sound effects read them, from
// arbitrary text: the value to show or the default, a truth value or a
// failure, never a crash. The input holds the four values separated by NUL.
#include <cstddef>
#include <cstdint>
#include <string>

#include "audio/sound.h"
#include "frontend/launcher_settings.h"
#include "fuzz_support.h"
#include "game/failure.h"
#include "game/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orch::test::FakePlatform& fake = orch::fuzz::Fake();
  const char* keys[] = {orch::kSettingPlayMidi, orch::kSettingPlaySfx, orch::kSettingColourDepth,
                        orch::kSettingFullGamePath};
  std::string input(reinterpret_cast<const char*>(data), size);
  fake.settings.clear();
  size_t start = 0;
  for (const char* key : keys) {
    size_t end = input.find('\0', start);
    if (end == std::string::npos) end = input.size();
    if (start <= input.size()) fake.settings[key] = input.substr(start, end - start);
    start = end + 1;
  }
  (void)orch::ShownSwitch(orch::kSettingPlayMidi);
  (void)orch::ShownSwitch(orch::kSettingPlaySfx);
  (void)orch::ShownColourEntry();
  (void)orch::ShownLevelFolder();
  try {
    orch::PlaySound("\\sound\\click.wav");
  } catch (const orch::GameFailure&) {
  }
  fake.effects.clear();
  return 0;
}
