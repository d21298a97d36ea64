// orch-record-solution: plays one level in the real game and writes the
// seed and the keys of every pass as a solution, for the test suite to
// replay. It lives in the program directory, beside the game.
//
//   orch-record-solution <level number> <solution file> [<level folder>]
//   orch-record-solution --level-file <level file> [--scripts <folder>] <solution file>
//
// The second form plays one level file on its own, as the game's
// --play-level does, with its scripts from the folder (by default the
// program's own). Play the level to its exit. A death spoils the recording: the game ends
// and nothing is written. Escape ends without writing, too.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/audio_out.h"
#include "flow/game_end.h"
#include "frontend/desktop_platform.h"
#include "frontend/quit_signals.h"
#include "game/failure.h"
#include "game/paths.h"
#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/path_faults.h"
#include "levels/recording_platform.h"
#include "loop/main_loop.h"
#include "loop/one_level_game.h"

namespace {

constexpr const char* kUsage =
    "usage: orch-record-solution <level number> <solution file> [<level folder>]\n"
    "       orch-record-solution --level-file <level file> [--scripts <folder>] <solution file>\n";

// What to record, from the command line.
struct Request {
  int level = 1;            // the numbered form's level
  std::string levelFolder;  // the numbered form's folder ("" for the program's own)
  std::string levelFile;    // the one-file form's level file
  std::string scriptDir;    // the one-file form's scripts folder ("" for the program's own)
  std::string target;       // the solution file
};

// Reads the arguments; false (after the usage) for a command line it cannot take.
bool ReadRequest(int argc, char** argv, Request& request) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--level-file") {
    size_t next = 2;
    if (args.size() > 3 && args[2] == "--scripts") {
      request.scriptDir = args[3];
      next = 4;
    }
    if (args.size() != next + 1 || args[1].empty() || args[next].empty() || args[next].rfind("--", 0) == 0) {
      std::fputs(kUsage, stderr);
      return false;
    }
    if (next == 4 && request.scriptDir.empty()) {
      std::fputs("orch-record-solution: --scripts needs a folder\n", stderr);
      return false;
    }
    request.levelFile = args[1];
    request.target = args[next];
    return true;
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fputs(kUsage, stderr);
    return false;
  }
  request.level = std::atoi(args[0].c_str());
  if (request.level < 1 || request.level > 32767) {
    std::fputs("orch-record-solution: the level number is a whole number from 1\n", stderr);
    return false;
  }
  request.target = args[1];
  if (args.size() == 3) {
    request.levelFolder = args[2];
    if (std::string fault = orch::levels::FolderFault(request.levelFolder); !fault.empty()) {
      std::fprintf(stderr, "orch-record-solution: cannot use the level folder %s: %s\n%s", request.levelFolder.c_str(),
                   fault.c_str(), kUsage);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    std::fputs("\nPlays a level in the game and writes the seed and the keys of every pass to the\n"
               "solution file when the player reaches the exit. A death or Escape writes nothing.\n",
               stdout);
    return 0;
  }
  Request request;
  if (!ReadRequest(argc, argv, request)) return 2;
  const bool oneFile = !request.levelFile.empty();
  if (oneFile) {
    const std::string fault = orch::OneLevelFileFault(request.levelFile, request.scriptDir);
    if (!fault.empty()) {
      std::fprintf(stderr, "orch-record-solution: %s\n%s", fault.c_str(), kUsage);
      return 2;
    }
  }
  const int level = oneFile ? 1 : request.level;
  const std::string& target = request.target;
  const std::string levelName = oneFile ? request.levelFile : "level " + std::to_string(level);

  // Ctrl+C, a kill or a closed terminal ends the recording as a closed
  // window does, a message box open or not; nothing is written.
  orch::InstallQuitSignals();  // before the sound starts SDL
  // Qt sees only the program's name: the paths are ours, whatever they look like.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::WorldState& w = orch::World();
  orch::DesktopPlatform desktop;
  desktop.SetEndStatus(1);  // a game ended early by a signal has recorded nothing
  const std::string levelDir = request.levelFolder.empty() ? desktop.ProgramDir() + "/levels" : request.levelFolder;
  if (!oneFile) {
    std::error_code ec;
    const std::string levelPath = orch::ResolvePath(levelDir + "/" + std::to_string(level) + ".Orl");
    if (!std::filesystem::is_regular_file(levelPath, ec)) {
      std::fprintf(stderr, "orch-record-solution: there is no level %d in %s\n%s", level, levelDir.c_str(), kUsage);
      return 2;
    }
  }
  orch::levels::RecordingPlatform recorder(desktop, static_cast<int16_t>(level));
  int status = 1;
  recorder.onFinished = [&](const orch::levels::Solution& solution) {
    try {
      orch::levels::WriteFilesAtomically({{target, orch::levels::WriteSolution(solution)}});
      std::printf("recorded %zu passes of %s into %s\n", solution.passes.size(), levelName.c_str(), target.c_str());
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
  orch::QuitSignalWatch watch([] {
    std::fprintf(stderr, "orch-record-solution: stopped by a signal; nothing is written\n");
    try {
      orch::GameWindowClosedByUser();
    } catch (const orch::GameFailure&) {
      // the game's pass stops at the yield this handler runs in
    }
  });
  orch::OpenAudio();

  w.PlayerName = "Recorder";
  if (oneFile) {
    orch::OneLevelGameEnd end = orch::PlayOneLevelGame(request.levelFile, request.scriptDir, 16);
    recorder.GameEnded();
    if (!end.message.empty()) std::fprintf(stderr, "orch-record-solution: %s\n", end.message.c_str());
  } else {
    // What the launcher's Start does for a new game at this level.
    w.ColourDepth = 16;
    w.LevelDir = levelDir;
    w.LevelNumber = static_cast<int16_t>(level);
    w.Score = 0;
    w.Energy = 100;
    try {
      orch::StartGame();
    } catch (const orch::GameFailure& e) {
      std::fprintf(stderr, "orch-record-solution: the game did not start: %s\n", e.what());
    }
  }
  if (!recorder.finished() && !recorder.died()) {
    std::fprintf(stderr, "orch-record-solution: the level was not finished; nothing is written\n");
  }
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return status;
}
