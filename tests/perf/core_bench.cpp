// The cost of the game's own work, each beside its floor in the same run:
// a pass of the main loop without presenting against one plain copy of a
// 640 x 480 frame, LoadLevel of a shipped level against reading the same
// file's bytes, and a script of 100 lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "display/compose.h"
#include "display/kept_pictures.h"
#include "flow/level_flow.h"
#include "flow/level_loader.h"
#include "game/tiles.h"
#include "game/world_state.h"
#include "gameplay/drones.h"
#include "gameplay/player.h"
#include "loop/main_loop.h"
#include "scripts/script_runner.h"
#include "support/harness.h"

namespace orch::test {
namespace {

LevelBuilder BusyLevel() {
  LevelBuilder level;
  level.Map({
      "########################################",
      "#P.....3333...........~~~~.............#",
      "#.####.4444.###.###...~~~~...#####.....#",
      "#.#..#.1111.#.....#..........#...#.....#",
      "#.#..#.2222.#..A..#...cccc...#.V.#..Z..#",
      "#.####......#######...CCCC...#...#.....#",
      "#......XXXX...........OOOO...#####.....#",
      "########################################",
  });
  for (int x = 0; x < 40; ++x) {
    for (int y = 8; y < 30; ++y) level.Tile(x, y, static_cast<int16_t>(3 + (x + y) % 5));
  }
  return level;
}

void StartBusyGame(Harness& h, int16_t depth) {
  h.WriteLevel(1, BusyLevel());
  h.Start(1, depth);
  h.Pass();
  World().HudVisible = kTrue;
}

enum class Pick { Busiest, Median };

// Copies the shipped pictures and levels into the harness and starts the
// shipped level with the most animated cells, or the one with the median
// count of them (a level as levels come). Returns its number.
int StartShippedGame(Harness& h, int16_t depth, Pick pick = Pick::Busiest) {
  namespace fs = std::filesystem;
  h.CopyProgramData(ORCH_PROGRAM_DIR);
  std::vector<std::pair<size_t, int>> animatedCells;  // (count, level)
  for (int n = 1; fs::exists(h.levelDir() + "/" + std::to_string(n) + ".Orl"); ++n) {
    h.Start(static_cast<int16_t>(n), depth);
    size_t animated = 0;
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y < 30; ++y) animated += RoleOf(World().TileMap(x, y)).animated ? 1 : 0;
    }
    animatedCells.emplace_back(animated, n);
    World().GameRunning = kFalse;
    h.Pass();
  }
  std::sort(animatedCells.begin(), animatedCells.end());
  int level = animatedCells.empty() ? 1
              : pick == Pick::Busiest ? animatedCells.back().second
                                      : animatedCells[animatedCells.size() / 2].second;
  h.Start(static_cast<int16_t>(level), depth);
  h.Pass();
  World().HudVisible = kTrue;
  return level;
}

// Starts the busiest shipped level at 16 bits; its level file.
std::string StartShippedLevelFile(Harness& h) {
  return h.levelDir() + "/" + std::to_string(StartShippedGame(h, 16)) + ".Orl";
}

// The steps of a pass before the drawing.
void RunLogicSteps() {
  HandlePlayerKeys();
  HandleGameKeys();
  UpdateDrones();
  CheckDroneContact();
  RunTriggerScript();
  UpdateClock();
}

void RunPassWithoutPresenting(benchmark::State& state) {
  for (auto _ : state) {
    RunLogicSteps();
    AnimateTiles();
    ComposeFrame();
    DrawHud();
  }
}

// A pass on the shipped level with the most animated cells.
void BM_PassWithoutPresenting(benchmark::State& state) {
  Harness h;
  state.counters["level"] = StartShippedGame(h, static_cast<int16_t>(state.range(0)));
  RunPassWithoutPresenting(state);
}
BENCHMARK(BM_PassWithoutPresenting)->Arg(8)->Arg(16)->Arg(24);

// A pass on the shipped level with the median number of animated cells.
void BM_PassOnATypicalLevel(benchmark::State& state) {
  Harness h;
  state.counters["level"] = StartShippedGame(h, static_cast<int16_t>(state.range(0)), Pick::Median);
  RunPassWithoutPresenting(state);
}
BENCHMARK(BM_PassOnATypicalLevel)->Arg(8)->Arg(16)->Arg(24);

// The same pass split into its steps, to show where the time goes.
template <int Step>
void BM_PassStep(benchmark::State& state) {
  Harness h;
  StartShippedGame(h, static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    if constexpr (Step == 0) {
      RunLogicSteps();
    } else if constexpr (Step == 1) {
      AnimateTiles();
    } else if constexpr (Step == 2) {
      ComposeFrame();
    } else {
      DrawHud();
    }
  }
}
BENCHMARK(BM_PassStep<0>)->Name("BM_PassStep/logic")->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PassStep<1>)->Name("BM_PassStep/AnimateTiles")->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PassStep<2>)->Name("BM_PassStep/ComposeFrame")->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PassStep<3>)->Name("BM_PassStep/DrawHud")->Arg(8)->Arg(16)->Arg(24);

// The worst case: 880 animated cells, every one redrawn in every pass.
void BM_PassEveryCellAnimated(benchmark::State& state) {
  Harness h;
  StartBusyGame(h, static_cast<int16_t>(state.range(0)));
  RunPassWithoutPresenting(state);
}
BENCHMARK(BM_PassEveryCellAnimated)->Arg(8)->Arg(16)->Arg(24);

void BM_FrameCopyFloor(benchmark::State& state) {
  Harness h;
  StartBusyGame(h, static_cast<int16_t>(state.range(0)));
  WorldState& w = World();
  Rect screen{0, 0, 640, 480};
  for (auto _ : state) benchmark::DoNotOptimize(w.BackBuffer->BltFast(0, 0, *w.BackgroundSurface, screen, false));
}
BENCHMARK(BM_FrameCopyFloor)->Arg(8)->Arg(16)->Arg(24);

// Loading the busiest shipped level again, as after a death: its tileset
// and font are still kept.
void BM_LoadLevel(benchmark::State& state) {
  Harness h;
  std::string path = StartShippedLevelFile(h);
  for (auto _ : state) LoadLevel(path);
}
BENCHMARK(BM_LoadLevel);

// The same level loaded as the first of its tileset and font.
void BM_LoadLevelWithNewPictures(benchmark::State& state) {
  Harness h;
  std::string path = StartShippedLevelFile(h);
  for (auto _ : state) {
    ForgetKeptPictures();
    LoadLevel(path);
  }
}
BENCHMARK(BM_LoadLevelWithNewPictures);

void BM_ReadLevelBytesFloor(benchmark::State& state) {
  Harness h;
  std::string path = StartShippedLevelFile(h);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadLevelBytesFloor);

void BM_ScriptOf100Lines(benchmark::State& state) {
  Harness h;
  StartBusyGame(h, 16);
  std::string script = "100\r\n";
  for (int i = 0; i < 100; ++i) script += (i % 2 ? "SET_X " : "SET_V ") + std::to_string(i) + "\r\n";
  h.WriteScript(1, script);
  WorldState& w = World();
  for (auto _ : state) {
    w.ScriptMap(w.PlayerX / 16, w.PlayerY / 16) = 1;
    RunTriggerScript();
  }
}
BENCHMARK(BM_ScriptOf100Lines);

}  // namespace
}  // namespace orch::test

BENCHMARK_MAIN();
