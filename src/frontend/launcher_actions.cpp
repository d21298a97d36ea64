/*
 * Turns the launcher's choices into world state and stored settings. A new game and a play from a
 * profile fill World() fields, and both read the colour depth from the chosen entry through
 * ColourDepthOf. Options are written key by key, and failures are gathered into one result. The
 * About text is assembled line by line. Try lets a failing step leave the old value in place.
 */
#include "frontend/launcher_actions.h"

#include <utility>

#include "audio/sound.h"
#include "frontend/profiles.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/platform.h"
#include "game/settings.h"
#include "game/world_state.h"

namespace orch {
namespace {

// A step whose value cannot be taken over is skipped; the next one runs.
template <typename Step>
void Try(Step step) {
  try {
    step();
  } catch (const GameFailure&) {
  }
}

}  // namespace

int16_t ColourDepthOf(const std::string& entry) {
  std::string digits;
  // Only the first two characters count: "8 BPP..." gives "8 " and then "8", and "16 BPP..." gives
  // "16".
  for (char c : entry.substr(0, 2)) {
    if (c != ' ') digits.push_back(c);
  }
  return TextToInt16(digits);
}

bool PrepareNewGame(const std::string& colourEntry, const std::string& levelFolder, const std::string& name) {
  WorldState& w = World();
  // When the conversion fails, ColourDepth keeps its earlier value and the remaining fields are
  // still set.
  Try([&] { w.ColourDepth = ColourDepthOf(colourEntry); });
  w.Energy = 100;
  w.LevelDir = levelFolder;
  w.LevelNumber = 1;
  w.Score = 0;
  w.PlayerName = name;
  if (!w.PlayerName.empty()) return true;
  Host().MessageBox(kNamelessTitle, kNamelessPrompt, BoxIcon::Information);
  return false;
}

void PreparePlay(const std::string& colourEntry, const std::string& levelFolder) {
  WorldState& w = World();
  Try([&] { w.ColourDepth = ColourDepthOf(colourEntry); });
  w.LevelDir = levelFolder;
  Try([&] { w.Score = ToInt16(w.ProfileScore); });
  w.Energy = w.ProfileEnergy;
  w.LevelNumber = w.ProfileLevel == 0 ? int16_t{1} : w.ProfileLevel;
  w.DroneActive = {0, 0, 0};
}

bool ApplyOptions(bool playMidi, bool playSfx, const std::string& colourEntry, const std::string& levelFolder) {
  const std::pair<const char*, std::string> options[] = {
      {kSettingPlayMidi, playMidi ? "1" : "0"},
      {kSettingPlaySfx, playSfx ? "1" : "0"},
      {kSettingColourDepth, colourEntry},
      {kSettingFullGamePath, levelFolder},
  };
  bool allSaved = true;
  for (const auto& [key, value] : options) {
    try {
      WriteSetting(key, value);
    } catch (const GameFailure&) {
      allSaved = false;  // the others are still worth keeping
    }
  }
  Try([] { PlaySound("\\sound\\menu.wav"); });
  if (!allSaved) Host().MessageBox(kOptionsWriteTitle, kOptionsWritePrompt, BoxIcon::Critical);
  return allSaved;
}

bool SaveCurrentGame(const std::string& profileName) {
  // Set before SaveProfile runs, so the save sees the current level.
  World().ProfileLevel = World().LevelNumber;
  return SaveProfile(profileName);
}

std::string BuildAboutText() {
  const std::string team = "The Orchardia Team: ";
  const char* lines[] = {
      "Orchardia",
      nullptr,  // the version
      "front end, editor, graphics and game",
      "graphics engine, AI engine and game",
      "beta testing",
      "testing and sound engine",
  };
  std::string text;
  for (const char* line : lines) {
    // The null slot marks the version line. Major 1, minor 2 and patch 3 would give "Version: 1x
    // 2-3".
    if (line == nullptr) {
      text += "Version: " + DecimalText(ORCH_VERSION_MAJOR) + "x " + DecimalText(ORCH_VERSION_MINOR) + "-" +
              DecimalText(ORCH_VERSION_PATCH);
    } else if (text.empty()) {
      text += line;
    } else {
      text += team + line;
    }
    text += '\r';
  }
  text += "\r\rContact List:\r";
  text += team + "\r";
  text += "orchardia@example.org\r";
  return text;
}

}  // namespace orch
