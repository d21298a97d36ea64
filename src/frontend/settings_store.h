#pragma once
// The per-user settings store on QSettings: application "Orchardia",
// section "Front-End", text values.
#include <string>

namespace orch {

std::string StoreReadSetting(const std::string& key, const std::string& fallback);
void StoreWriteSetting(const std::string& key, const std::string& value);

}  // namespace orch
