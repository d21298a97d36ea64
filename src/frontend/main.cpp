// Orchardia: the program's entry.
#include <QApplication>

#include <cstdlib>

#include "audio/audio_out.h"
#include "display/game_window.h"
#include "frontend/command_line.h"
#include "frontend/desktop_platform.h"
#include "frontend/front_end.h"
#include "frontend/qt_bitmap_reader.h"
#include "frontend/quit_signals.h"
#include "game/platform.h"
#include "game/world_state.h"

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
  if (commandLine.action != orch::CommandLine::Action::Play) return orch::AnswerCommandLine(commandLine);
  orch::SetGameWindowFullScreen(!commandLine.window);
  orch::InstallQuitSignals();  // before the sound starts SDL
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::World();  // the world state exists before any window opens
  std::atexit(LeaveTheGameWindowAtExit);
  orch::DesktopPlatform platform;
  orch::SetHost(&platform);
  orch::SetFallbackBitmapReader(orch::ReadBitmapWithQt);  // for bitmaps SDL cannot read
  orch::OpenAudio();
  int code = orch::RunFrontEnd();
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return code;
}
