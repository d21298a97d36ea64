#pragma once
// The per-user settings store on QSettings: organisation and application
// "Orchardia", section "Front-End", text values. On Linux the file is
// Orchardia/Orchardia.conf in the user's configuration folder. What the
// launcher makes of the stored texts is in launcher_settings.h.
#include <string>

namespace orch {

// The stored text of key, or fallback when the key is absent. Never writes.
std::string StoreReadSetting(const std::string& key, const std::string& fallback);
// Creates or replaces the key's text. Throws GameFailure when the store
// cannot be written (a read-only or broken configuration folder); a file of
// garbage is no obstacle, it is written afresh.
void StoreWriteSetting(const std::string& key, const std::string& value);

}  // namespace orch
