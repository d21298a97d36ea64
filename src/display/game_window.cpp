#include "display/game_window.h"

#include "game/failure.h"

namespace orch {

// The real game window joins with the display work.
DisplayPtr OpenGameWindow(int) { throw GameFailure("no game window yet"); }
bool GameWindowKeyHeld(Key) { return false; }
void ParkGameWindowPointer() {}
void PumpGameWindowEvents() {}

}  // namespace orch
