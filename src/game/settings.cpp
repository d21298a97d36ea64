/*
 * Forwards setting reads and writes to the installed platform; both throw GameFailure when none is
 * installed.
 */
#include "game/settings.h"

#include "game/platform.h"

namespace orch {

std::string ReadSetting(const std::string& key, const std::string& fallback) {
  return Host().ReadSetting(key, fallback);
}

void WriteSetting(const std::string& key, const std::string& value) { Host().WriteSetting(key, value); }

}  // namespace orch
