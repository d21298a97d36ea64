/*
 * Ends a game. ShutdownGame closes the display and the music and sets the profile score.
 * UnloadGameWindow runs it once per loaded window. The user-close (with a window loaded),
 * one-level and completion paths clear GameRunning, unload the window and throw GameFailure, so
 * the caller's pass is abandoned.
 */
#include "flow/game_end.h"

#include "display/display.h"
#include "game/failure.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {

void ShutdownGame() {
  WorldState& w = World();
  Platform& host = Host();
  // Each cleanup step swallows GameFailure, so a failing display close or music command still lets
  // the later steps and ReleaseDisplay run.
  auto quietly = [](auto step) {
    try {
      step();
    } catch (const GameFailure&) {
    }
  };
  quietly([] { CloseDisplay(); });
  quietly([&] { host.MusicCommand("stop"); });
  quietly([&] { host.MusicCommand("close"); });
  // A demonstration's score was never the player's.
  w.ProfileScore = w.Demo.Running ? w.Demo.SavedScore : w.Score;
  ReleaseDisplay();
}

void UnloadGameWindow() {
  WorldState& w = World();
  if (!w.GameWindowLoaded) return;
  // The flag is cleared before the shutdown, so a second call returns at once.
  w.GameWindowLoaded = false;
  ShutdownGame();
}

void GameWindowClosedByUser() {
  WorldState& w = World();
  if (!w.GameWindowLoaded) return;
  w.GameRunning = kFalse;
  w.GameWindowClosed = true;
  UnloadGameWindow();
  throw GameFailure("the game window was closed");
}

void EndOneLevelGame(OneLevelEnd how, const std::string& why) {
  WorldState& w = World();
  w.OneLevelOutcome = how;
  w.OneLevelFailure = how == OneLevelEnd::Unplayable ? why : std::string();
  w.GameRunning = kFalse;
  w.GameWindowClosed = true;
  UnloadGameWindow();
  throw GameFailure(why);
}

void EndGameWithCompletion() {
  World().GameRunning = kFalse;
  UnloadGameWindow();
  Host().ShowCompletionScreen();
  throw GameFailure("the completion screen returned");  // a platform must not let it
}

}  // namespace orch
