// orch-record-solution: plays one level in the real game and writes the
// seed and the keys of every pass as a solution, for the test suite to
// replay. It lives in the program directory, beside the game.
//
//   orch-record-solution <level number> <solution file> [<level folder>]
//
// Play the level to its exit. A death spoils the recording: the game ends
// and nothing is written. Escape ends without writing, too.
#include <QApplication>

#include <cstdio>
#include <string>

#include "audio/audio_out.h"
#include "frontend/desktop_platform.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/recording_platform.h"
#include "loop/main_loop.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: orch-record-solution <level number> <solution file> [<level folder>]\n");
    return 2;
  }
  const int level = std::atoi(argv[1]);
  if (level < 1 || level > 32767) {
    std::fprintf(stderr, "orch-record-solution: the level number is a whole number from 1\n");
    return 2;
  }
  const std::string target = argv[2];

  QApplication app(argc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::WorldState& w = orch::World();
  orch::DesktopPlatform desktop;
  orch::levels::RecordingPlatform recorder(desktop, static_cast<int16_t>(level));
  int status = 1;
  recorder.onFinished = [&](const orch::levels::Solution& solution) {
    try {
      orch::levels::WriteFilesAtomically({{target, orch::levels::WriteSolution(solution)}});
      std::printf("recorded %zu passes of level %d into %s\n", solution.passes.size(), level, target.c_str());
      status = 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "orch-record-solution: %s\n", e.what());
    }
    w.GameRunning = orch::kFalse;
  };
  recorder.onDeath = [&] {
    std::fprintf(stderr, "orch-record-solution: a death spoils the recording; nothing is written\n");
    w.GameRunning = orch::kFalse;
  };
  orch::SetHost(&recorder);
  orch::OpenAudio();

  // What the launcher's Start does for a new game at this level.
  w.ColourDepth = 16;
  w.LevelDir = argc == 4 ? argv[3] : desktop.ProgramDir() + "/levels";
  w.LevelNumber = static_cast<int16_t>(level);
  w.Score = 0;
  w.Energy = 100;
  w.PlayerName = "Recorder";
  try {
    orch::StartGame();
  } catch (const orch::GameFailure& e) {
    std::fprintf(stderr, "orch-record-solution: the game did not start: %s\n", e.what());
  }
  if (!recorder.finished() && !recorder.died()) {
    std::fprintf(stderr, "orch-record-solution: the level was not finished; nothing is written\n");
  }
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return status;
}
