// Orchardia: the program's entry. It takes no command line.
#include <QApplication>

#include "audio/audio_out.h"
#include "frontend/desktop_platform.h"
#include "frontend/front_end.h"
#include "frontend/qt_bitmap_reader.h"
#include "game/platform.h"
#include "game/world_state.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orchardia");
  orch::World();  // the world state exists before any window opens
  orch::DesktopPlatform platform;
  orch::SetHost(&platform);
  orch::SetFallbackBitmapReader(orch::ReadBitmapWithQt);  // for bitmaps SDL cannot read
  orch::OpenAudio();
  int code = orch::RunFrontEnd();
  orch::CloseAudio();
  orch::SetHost(nullptr);
  return code;
}
