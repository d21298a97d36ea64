#include "gameplay/player.h"

#include "audio/sound.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {

void HandlePlayerKeys() {}

void HandleGameKeys() {
  WorldState& w = World();
  Platform& host = Host();
  if (host.KeyHeld(Key::Escape)) {
    PlaySound("\\sound\\warning.wav");
    w.GameRunning = kFalse;
  }
  if (host.KeyHeld(Key::Tab)) {
    PlaySound("\\sound\\info.wav");
    w.HudVisible = (w.HudVisible == kTrue) ? kFalse : kTrue;
  }
}

}  // namespace orch
