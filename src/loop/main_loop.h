#pragma once
// Starting a game and its main loop.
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

}  // namespace orch
