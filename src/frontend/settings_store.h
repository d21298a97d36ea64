#pragma once
// The per-user settings store on QSettings: organisation and application
// "Orchardia", section "Front-End", text values. On Linux the file is
// Orchardia/Orchardia.conf in the user's configuration folder.
#include <string>

namespace orch {

// The stored text of key, or fallback when the key is absent. Never writes.
std::string StoreReadSetting(const std::string& key, const std::string& fallback);
// Creates or replaces the key's text. Throws GameFailure when the store
// cannot be written (a read-only or broken configuration folder); a file of
// garbage is no obstacle, it is written afresh.
void StoreWriteSetting(const std::string& key, const std::string& value);

// The three entries of the colour-depth list, exactly as stored.
inline constexpr const char* kColourDepthChoices[] = {
    "8 BPP (256 colours)", "16 BPP (65,536 colours)", "24 BPP (16,000,000 colours)"};

// Whether the launcher's control for key can show text: a check box ("PlayMidi",
// "Play SFX") takes a truth value (a number or True/False), the colour-depth
// list one of its three entries, the folder box any text. Unknown keys: no.
bool SettingIsShowable(const std::string& key, const std::string& text);

// What the launcher's control shows for key: the stored text, or fallback
// when the key is absent or holds text its control cannot show. Check-box
// keys come back as "1" (ticked) or "0" (cleared), so a stored "True" shows
// ticked and "False" cleared, exactly as the game then behaves. Never writes,
// so garbage in the store stays until the player applies the options.
std::string SettingForDisplay(const std::string& key, const std::string& fallback);

}  // namespace orch
