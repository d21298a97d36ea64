#pragma once
// How a game ends: the game window unloads, the screen and the music are given
// back, and at the end of the last level the completion screen takes over.
#include <string>

#include "game/world_state.h"

namespace orch {

// Runs when the game window unloads: the desktop's screen comes back, the
// music stops, Score is kept in ProfileScore and the display is released.
void ShutdownGame();

// Unloads the game window if it is loaded, which runs ShutdownGame.
void UnloadGameWindow();

// The window system closed the game window while the game ran: the game ends
// as after Escape. The yield that noticed the close throws GameFailure, so
// whatever called it (a script line, a wait, the rest of the pass) is
// abandoned: nothing may load a level or draw into the released display.
// Without a loaded game window it does nothing.
void GameWindowClosedByUser();

// Ends a one-level game, as Left or Unplayable (why says what was wrong):
// GameRunning is cleared, the game window closes, and GameFailure stops the
// rest of the pass as after a close of the window.
[[noreturn]] void EndOneLevelGame(OneLevelEnd how, const std::string& why);

// The level loader's failure path: GameRunning cleared, the game window
// closed, and the completion screen shown; it never returns.
[[noreturn]] void EndGameWithCompletion();

}  // namespace orch
