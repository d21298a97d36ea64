#include "loop/main_loop.h"

#include <cstdint>

#include "display/compose.h"
#include "display/display.h"
#include "flow/game_end.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/world_state.h"
#include "gameplay/drones.h"
#include "gameplay/player.h"
#include "loop/demonstration.h"
#include "scripts/script_runner.h"

namespace orch {
namespace {

// Until the first frame of a game has been shown a failure ends the start;
// from then on a failing step is abandoned and the pass goes on. Once the
// game window has been closed, no further step of the pass runs.
bool gFirstFrameShown = false;

template <typename Step>
void RunStep(Step step) {
  if (World().GameWindowClosed) return;
  if (!gFirstFrameShown) {
    step();
    return;
  }
  try {
    step();
  } catch (const GameFailure&) {
    // the step is abandoned; the pass goes on with its next step
  }
}

}  // namespace

void PrepareGameStart() {
  WorldState& w = World();
  Platform& host = Host();
  host.SeedRandom(SeedFromTimeOfDay(host.TimeOfDay()));
  for (int d = 0; d < 3; ++d) w.Drones[d].Heading = 1;
  for (int d = 0; d < 3; ++d) w.Drones[d].Kind = static_cast<int16_t>(d + 1);
}

void StartGame() {
  PrepareGameStart();
  RunGame();
}

void BeginGame() {
  WorldState& w = World();
  gFirstFrameShown = false;
  w.GameWindowClosed = false;
  w.GameWindowLoaded = true;  // the window exists from here on, not yet shown
  ForgetDemonstration();
  w.Run = LevelRun{};
  try {
    Host().SetPassRate(w.GameSpeed);
    OpenDisplay();
    w.LevelNumber = Add16(w.LevelNumber, -1);
    NextLevel();
    w.BackgroundSurface = CreateBlankSurface(SCREEN_WIDTH, SCREEN_HEIGHT);
    w.PlayerSheet = LoadBitmapSurface(ProgramPath("\\gfx\\Player1.bmp"));
    w.DroneSheet = LoadBitmapSurface(ProgramPath("\\gfx\\Player2.bmp"));
    w.PlayerFrameRect = Rect{0, 0, TILE_SIZE, TILE_SIZE};
    for (Rect& r : w.DroneFrameRect) {
      r.left = 0;
      r.right = TILE_SIZE;
    }
    w.GameRunning = kTrue;
    RebuildBackground();
  } catch (const GameFailure&) {
    UnloadGameWindow();  // the desktop comes back before the launcher
    throw;
  }
}

void RunPass() {
  WorldState& w = World();
  try {
    // A demonstration starts and ends between passes, as a game starts.
    RunStep([] { StartOrEndDemonstration(); });
  } catch (const GameFailure&) {
    if (w.GameWindowClosed) return;
    UnloadGameWindow();
    throw;
  }
  // The player's time on the level, this pass included (the pass that
  // reaches the exit too); a demonstration's passes are not the player's.
  if (!w.Demo.Running && w.Run.Level != 0 && w.Run.Passes < INT32_MAX) ++w.Run.Passes;
  Platform& host = Host();
  try {
    RunStep([&] { host.ParkPointer(); });
    RunStep([&] {
      if (w.RedrawBackground == kTrue) {
        RebuildBackground();
        w.RedrawBackground = kFalse;
      }
    });
    RunStep([&] { host.Yield(); });
    RunStep([] { HandlePlayerKeys(); });
    RunStep([&] {
      if (w.SpeedBoost == kTrue) HandlePlayerKeys();
    });
    RunStep([] { HandleGameKeys(); });
    RunStep([] { HandleDemoKeys(); });
    RunStep([&] { host.KeysRead(); });
    RunStep([] { UpdateDrones(); });
    RunStep([] { CheckDroneContact(); });
    RunStep([] { RunTriggerScript(); });
    RunStep([] { UpdateClock(); });
    RunStep([] { AnimateTiles(); });
    RunStep([] { ComposeFrame(); });
    RunStep([] { DrawHud(); });
    RunStep([] { PresentFrame(); });
  } catch (const GameFailure&) {
    // The window closed in the first pass: the game ends as after Escape.
    if (w.GameWindowClosed) return;
    UnloadGameWindow();  // a failure in the first pass ends the start
    throw;
  }
  gFirstFrameShown = true;
}

void FinishGame() {
  AbandonDemonstration();
  UnloadGameWindow();
}

void RunGame() {
  BeginGame();
  try {
    while (World().GameRunning == kTrue) RunPass();
  } catch (...) {
    AbandonDemonstration();
    throw;
  }
  FinishGame();
}

void UpdateClock() {
  WorldState& w = World();
  int64_t elapsed = static_cast<int64_t>(ToInt32(Host().TimeOfDay())) - w.LevelStartTime;
  w.ElapsedSeconds = ToInt32(static_cast<double>(elapsed));
}

}  // namespace orch
