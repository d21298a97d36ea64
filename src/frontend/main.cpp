// Orchardia: the program's entry.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/audio_out.h"
#include "display/game_window.h"
#include "frontend/command_line.h"
#include "frontend/desktop_platform.h"
#include "frontend/front_end.h"
#include "frontend/one_level_run.h"
#include "frontend/qt_bitmap_reader.h"
#include "frontend/quit_signals.h"
#include "game/platform.h"
#include "game/world_state.h"
#include "loop/one_level_game.h"

namespace {

// The X server can go away with a game window open (the desktop session
// ends); Qt or the X library then end the program with exit() wherever it
// is. Closing that window would wait for an answer from the dead server for
// ever, so the window is left to the end of the process instead. Runs
// before the world state goes, having been registered after it was made.
void LeaveTheGameWindowAtExit() {
  static orch::DisplayPtr* left = nullptr;
  if (orch::World().DisplayDevice && left == nullptr) left = new orch::DisplayPtr(orch::World().DisplayDevice);
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and mistakes are answered before any window opens.
  orch::CommandLine commandLine = orch::ReadCommandLine(argc, argv);
  const bool oneLevel = commandLine.action == orch::CommandLine::Action::PlayLevel;
  if (commandLine.action != orch::CommandLine::Action::Play && !oneLevel) {
    return orch::AnswerCommandLine(commandLine);
  }
  // A level file that cannot even be read, or a scripts folder that is not
  // there, is refused before any window opens.
  if (oneLevel) {
    const std::string fault = orch::OneLevelFileFault(commandLine.levelFile, commandLine.scriptDir);
    if (!fault.empty()) {
      std::fprintf(stderr, "orchardia: %s\n", fault.c_str());
      return orch::kOneLevelNotPlayable;
    }
  }
  orch::SetGameWindowFullScreen(!commandLine.window);
  orch::InstallQuitSignals();  // before the sound starts SDL
  // Qt sees only the program's name: a level file named like one of its own
  // options (-reverse, -stylesheet) stays a level file.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::World();  // the world state exists before any window opens
  std::atexit(LeaveTheGameWindowAtExit);
  orch::DesktopPlatform platform;
  // A quit signal during a one-level game leaves the level unfinished.
  if (oneLevel) platform.SetEndStatus(orch::kOneLevelAbandoned);
  orch::SetHost(&platform);
  orch::SetFallbackBitmapReader(orch::ReadBitmapWithQt);  // for bitmaps SDL cannot read
  orch::OpenAudio();
  int code = oneLevel ? orch::RunOneLevel(commandLine.levelFile, commandLine.scriptDir) : orch::RunFrontEnd();
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return code;
}
