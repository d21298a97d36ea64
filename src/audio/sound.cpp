#include "audio/sound.h"

#include <cstdlib>

#include "game/failure.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/settings.h"

namespace orch {
namespace {

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

bool SwitchIsOn(const std::string& text) {
  std::string t = Lower(Trimmed(text));
  if (t == "true") return true;
  if (t == "false") return false;
  if (!t.empty()) {
    char* end = nullptr;
    double value = std::strtod(t.c_str(), &end);
    if (end != nullptr && *end == '\0') return value != 0.0;
  }
  throw GameFailure("the sound switch holds no truth value: " + text);
}

void PlaySound(const std::string& path) {
  if (!SwitchIsOn(ReadSetting(kSettingPlaySfx, "1"))) return;
  Host().PlayEffect(ProgramPath(path));
}

}  // namespace orch
