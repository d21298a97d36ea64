#pragma once
// Starting a game, its main loop and its end.
namespace orch {

// Seeds the random source, sets the drones' kinds and runs the game. Returns
// when the game has ended by Escape (or the game window was closed); throws
// GameFailure when the start failed before the first frame was shown, after
// giving the screen back. At the end of the last level the completion screen
// ends the program instead.
void StartGame();

// Opens the display, starts the chosen level, runs the loop until
// GameRunning is cleared and closes the game window.
void RunGame();

// The pieces of StartGame and RunGame, for the harness that plays a game
// pass by pass.
void PrepareGameStart();  // StartGame's own steps: seeding, drone kinds
void BeginGame();         // RunGame's set-up
void RunPass();           // one pass of the main loop
void FinishGame();        // after the loop: the game window closes

// Sets ElapsedSeconds from the time of day.
void UpdateClock();

// Runs when the game window unloads: the desktop's screen comes back, the
// music stops, Score is kept in ProfileScore and the display is released.
void ShutdownGame();

// Unloads the game window if it is loaded, which runs ShutdownGame.
void UnloadGameWindow();

// The window system closed the game window while the game ran: the game ends
// as after Escape and nothing draws into the released display.
void GameWindowClosedByUser();

// The level loader's failure path: GameRunning cleared, the game window
// closed, and the completion screen shown; it never returns.
[[noreturn]] void EndGameWithCompletion();

}  // namespace orch
