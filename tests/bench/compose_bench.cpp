// One pass's frame composition (the tile animation, the sprites and the
// heads-up text) at each colour depth, beside a plain copy of a 640 x 480
// frame of the same depth; the pace of passes whose frames are lost or
// fail; and the processor time of a paced game.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/compose.h"
#include "display/display.h"
#include "display/sdl_surface.h"
#include "display/window_platform.h"
#include "game/world_state.h"
#include "loop/main_loop.h"
#include "support/harness.h"

namespace orch::test {
namespace {

// A level as levels come: walls, water, items, a door, an exit, crushers,
// a few animated floor cells and all three drones.
LevelBuilder OrdinaryLevel() {
  LevelBuilder level;
  level.Map({
      "########################################",
      "#P.....1.....2.....3.....4.....H.......#",
      "#.######.########.~~~~~~.#######.#####.#",
      "#.#....#.#......#.~~~~~~.#.....#.#...#.#",
      "#.#.A..#.#..V...#........#..Z..#.#.X.#.#",
      "#.#....D.#......#..cCO...#.....#.#...#.#",
      "#.######.########........#######.##.##.#",
      "#...........K..........................#",
  });
  for (int x = 1; x < 39; x += 6) level.Tile(x, 12, 3).Tile(x, 20, 8);
  level.text1 = "The long orchard wall";
  level.text2 = "Mind the crushers";
  return level;
}

void BM_ComposePass(benchmark::State& state) {
  const auto depth = static_cast<int16_t>(state.range(0));
  Harness h;
  h.WriteLevel(1, OrdinaryLevel());
  if (h.Start(1, depth) != Outcome::kGoesOn) {
    state.SkipWithError("the game did not start");
    return;
  }
  WorldState& w = World();
  w.HudVisible = kTrue;
  w.StatusMessage = "Feelin Fine";
  h.Passes(2);
  const int64_t steps = state.range(1);
  for (auto _ : state) {
    if (steps & 1) AnimateTiles();
    if (steps & 2) ComposeFrame();
    if (steps & 4) DrawHud();
    benchmark::ClobberMemory();
  }
}

void BM_PlainFrameCopy(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto from = SdlSurface::Create(640, 480, depth);
  auto to = SdlSurface::Create(640, 480, depth);
  const Rect screen{0, 0, 640, 480};
  for (auto _ : state) {
    to->BltFast(0, 0, *from, screen, false);
    benchmark::ClobberMemory();
  }
}

// Showing one frame in the game window, unpaced: the texture update, the
// scaling to the screen and the present, on whatever renderer the video
// driver gives (a software one on the dummy driver).
void BM_PresentFrame(benchmark::State& state) {
  Harness h;
  h.WriteLevel(1, OrdinaryLevel());
  WindowPlatform window(h.programDir(), /*paced=*/false);
  SetHost(&window);
  if (h.Start(1, static_cast<int16_t>(state.range(0))) != Outcome::kGoesOn) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) PresentFrame();
  World().GameRunning = kFalse;
  h.Pass();
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// A whole game, paced as the real program is, for ten seconds: the share of
// one core it takes, and the passes it ran per second.
void BM_PacedGameCpu(benchmark::State& state) {
  for (auto _ : state) {
    Harness h;
    h.WriteLevel(1, OrdinaryLevel());
    WindowPlatform paced(h.programDir(), /*paced=*/true);
    SetHost(&paced);
    WorldState& w = World();
    w.ColourDepth = static_cast<int16_t>(state.range(0));
    w.LevelDir = h.levelDir();
    w.LevelNumber = 1;
    w.Energy = 100;
    w.HudVisible = kTrue;
    PrepareGameStart();
    BeginGame();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    int passes = 0;
    while (std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(10)) {
      RunPass();
      ++passes;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;
    w.GameRunning = kFalse;
    FinishGame();
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["passes_per_second"] = passes / wall;
    state.counters["vsync"] = paced.window && paced.window->UsesVsync() ? 1 : 0;
  }
}

// The longest the paced passes below may take before the run is reported as
// an error; the test suite allows more on a busy machine.
double gPacingMaxSeconds = 2.2;

// 120 passes of a paced game in which some frames are lost (their renderer
// reset, or made anew) and some fail (SDL will not convert a locked frame,
// so every flip of the pass fails): every pass still takes its frame's
// time, so the 120 passes last two seconds. Outside 1.9 to 2.2 seconds the
// run is reported as an error. Under 1.9 seconds passes went unpaced; over
// 2.2, passes ran late (on a busy machine, for one).
void BM_PacedPassesWithLostAndFailedFrames(benchmark::State& state) {
  constexpr int kPasses = 120;
  for (auto _ : state) {
    Harness h;
    h.WriteLevel(1, OrdinaryLevel());
    WindowPlatform paced(h.programDir(), /*paced=*/true);
    SetHost(&paced);
    if (h.Start(1, 16) != Outcome::kGoesOn || h.Pass() != Outcome::kGoesOn) {
      state.SkipWithError("the game did not start");
      return;
    }
    SDL_Surface* back = static_cast<SdlSurface&>(*World().BackBuffer).Raw();
    int lost = 0, failed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 1; pass <= kPasses; ++pass) {
      if (pass % 10 == 0 || pass % 25 == 0) {
        SDL_Event e{};
        e.type = pass % 25 == 0 ? SDL_RENDER_DEVICE_RESET : SDL_RENDER_TARGETS_RESET;
        SDL_PushEvent(&e);
        ++lost;
      }
      const bool failing = pass % 7 == 0;
      if (failing) {
        SDL_LockSurface(back);
        ++failed;
      }
      h.Pass();
      if (failing) SDL_UnlockSurface(back);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    World().GameRunning = kFalse;
    h.Pass();
    state.SetIterationTime(seconds);
    state.counters["passes_per_second"] = kPasses / seconds;
    state.counters["lost_frames"] = lost;
    state.counters["failed_frames"] = failed;
    state.counters["vsync"] = paced.window && paced.window->UsesVsync() ? 1 : 0;
    if (seconds < 1.9 || seconds > gPacingMaxSeconds) {
      char why[120];
      std::snprintf(why, sizeof why, "120 paced passes took %.2f s, not 1.9 to %.1f s", seconds, gPacingMaxSeconds);
      state.SkipWithError(why);
    }
  }
}

BENCHMARK(BM_ComposePass)->ArgsProduct({{8, 16, 24}, {7, 1, 2, 4}});
BENCHMARK(BM_PlainFrameCopy)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PresentFrame)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PacedPassesWithLostAndFailedFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PacedGameCpu)->Arg(8)->Arg(16)->Arg(24)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orch::test

int main(int argc, char** argv) {
  // Without a display of its own the paced game runs on SDL's dummy driver.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // --pacing_max_seconds=S: our own flag, taken out before the library's.
  const std::string flag = "--pacing_max_seconds=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind(flag, 0) == 0) {
      orch::test::gPacingMaxSeconds = std::atof(arg.c_str() + flag.size());
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
