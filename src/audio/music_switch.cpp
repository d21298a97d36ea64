/*
 * Reads the PlayMidi setting afresh on each call; unreadable text or a GameFailure counts as on.
 */
#include "audio/music_switch.h"

#include <optional>

#include "audio/sound.h"
#include "game/failure.h"
#include "game/settings.h"

namespace orch {

bool MusicWanted() {
  try {
    std::optional<bool> on = ReadSwitch(ReadSetting(kSettingPlayMidi, "1"));
    return on.value_or(true);
  } catch (const GameFailure&) {
    return true;
  }
}

}  // namespace orch
