#pragma once
// The persistent settings of the launcher, as text.
#include <string>

namespace orch {

inline constexpr const char* kSettingPlayMidi = "PlayMidi";
inline constexpr const char* kSettingPlaySfx = "Play SFX";
inline constexpr const char* kSettingColourDepth = "Colour Depth";
inline constexpr const char* kSettingFullGamePath = "Full Game Path";
// The game speed assist, in percent ("100" to "50"); absent until the player
// first applies a speed other than 100.
inline constexpr const char* kSettingGameSpeed = "Game Speed";

// The stored text of key, or fallback when the key is absent; never writes.
std::string ReadSetting(const std::string& key, const std::string& fallback);
// Creates or replaces the key's text.
void WriteSetting(const std::string& key, const std::string& value);

}  // namespace orch
