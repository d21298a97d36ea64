/*
 * Reads stored options back as values the launcher's controls can show, and writes the game speed.
 * Every read for display goes through StoredOrDefault. A stored value that no control can show
 * falls back to its default: the switch to ticked, the colour entry to 16 BPP, the speed to 100.
 */
#include "frontend/launcher_settings.h"

#include <string>

#include "audio/sound.h"
#include "frontend/launcher_actions.h"
#include "game/failure.h"
#include "game/platform.h"
#include "game/settings.h"

namespace orch {
namespace {

constexpr const char* kDefaultColourEntry = "16 BPP (65,536 colours)";

// The one place the launcher reads a stored value it will show.
std::string StoredOrDefault(const std::string& key, const std::string& fallback) { return ReadSetting(key, fallback); }

}  // namespace

std::string DefaultLevelFolder() { return Host().ProgramDir() + "/levels"; }

bool ShownSwitch(const std::string& key) {
  try {
    return SwitchIsOn(StoredOrDefault(key, "1"));
  } catch (const GameFailure&) {
    return true;  // not a truth value: the default, ticked
  }
}

std::string ShownColourEntry() {
  // The stored text must match an entry exactly, spaces and case included.
  std::string text = StoredOrDefault(kSettingColourDepth, kDefaultColourEntry);
  for (const char* entry : kColourEntries) {
    if (text == entry) return text;
  }
  return kDefaultColourEntry;
}

std::string ShownLevelFolder() { return StoredOrDefault(kSettingFullGamePath, DefaultLevelFolder()); }

std::string GameSpeedEntry(int percent) { return std::to_string(percent) + " %"; }

int GameSpeedOf(const std::string& entry) {
  for (int speed : kGameSpeeds) {
    // Accepts both "80 %" and a bare "80", so a speed stored as the plain number that
    // ApplyGameSpeed writes maps back to its entry.
    if (entry == GameSpeedEntry(speed) || entry == std::to_string(speed)) return speed;
  }
  return 100;
}

int ShownGameSpeed() { return GameSpeedOf(StoredOrDefault(kSettingGameSpeed, "100")); }

void ApplyGameSpeed(int percent) {
  if (percent == 100 && ReadSetting(kSettingGameSpeed, "").empty()) return;
  WriteSetting(kSettingGameSpeed, std::to_string(percent));
}

}  // namespace orch
