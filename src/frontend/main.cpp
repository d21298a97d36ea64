// Orchardia: the program's entry.
#include <QApplication>

#include "audio/audio_out.h"
#include "display/game_window.h"
#include "frontend/command_line.h"
#include "frontend/desktop_platform.h"
#include "frontend/front_end.h"
#include "game/platform.h"
#include "game/world_state.h"

int main(int argc, char** argv) {
  // --help, --version and mistakes are answered before any window opens.
  orch::CommandLine commandLine = orch::ReadCommandLine(argc, argv);
  if (commandLine.action != orch::CommandLine::Action::Play) return orch::AnswerCommandLine(commandLine);
  orch::SetGameWindowFullScreen(!commandLine.window);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::World();  // the world state exists before any window opens
  orch::DesktopPlatform platform;
  orch::SetHost(&platform);
  orch::OpenAudio();
  int code = orch::RunFrontEnd();
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return code;
}
