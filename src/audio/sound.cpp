/*
 * Parses stored switch text into truth values and plays effects only while the PlaySfx switch
 * reads as on.
 */
#include "audio/sound.h"

#include <cctype>
#include <cstdlib>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/settings.h"

namespace orch {
namespace {

// Strips only spaces and tabs at both ends; all-blank text gives an empty string.
std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  for (char& c : s) {
    // Only ASCII letters change, so the result never depends on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

std::optional<bool> ReadSwitch(const std::string& text) {
  std::string t = Lower(Trimmed(text));
  if (t == "true") return true;
  if (t == "false") return false;
  if (!IsPlainDecimal(t)) return std::nullopt;
  // "0.0001e-400" underflows to zero, which is off, as its value says.
  return std::strtod(t.c_str(), nullptr) != 0.0;
}

bool SwitchIsOn(const std::string& text) {
  std::optional<bool> on = ReadSwitch(text);
  // A setting such as "maybe" stops PlaySound with this failure rather than choosing silence.
  if (!on) throw GameFailure("the sound switch holds no truth value: " + text);
  return *on;
}

void PlaySound(const std::string& path) {
  if (!SwitchIsOn(ReadSetting(kSettingPlaySfx, "1"))) return;
  Host().PlayEffect(ProgramPath(path));
}

}  // namespace orch
