#include "frontend/desktop_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTime>

#include <cstdlib>

#include "audio/audio_out.h"
#include "display/game_window.h"
#include "ending/completion_screen.h"
#include "flow/game_end.h"
#include "frontend/desktop_folders.h"
#include "frontend/settings_store.h"

namespace orch {

double DesktopPlatform::TimeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

bool DesktopPlatform::KeyHeld(Key key) { return GameWindowKeyHeld(key); }

void DesktopPlatform::Yield() {
  QApplication::processEvents();
  if (PumpGameWindowEvents()) GameWindowClosedByUser();
}

void DesktopPlatform::MessageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  QMessageBox box(icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromLocal8Bit(title.c_str()), QString::fromLocal8Bit(text.c_str()), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

void DesktopPlatform::PlayEffect(const std::string& fullPath) { AudioPlayEffect(fullPath); }

void DesktopPlatform::SetMusicFile(const std::string& fullPath) { AudioSetMusicFile(fullPath); }

void DesktopPlatform::MusicCommand(const std::string& command) { AudioMusicCommand(command); }

std::string DesktopPlatform::ReadSetting(const std::string& key, const std::string& fallback) {
  return StoreReadSetting(key, fallback);
}

void DesktopPlatform::WriteSetting(const std::string& key, const std::string& value) {
  StoreWriteSetting(key, value);
}

// Run from its build folder the data and profiles lie beside the program;
// installed, in share/orchardia and the player's own data folder.
std::string DesktopPlatform::ProgramDir() { return DesktopFolders().programDir; }

std::string DesktopPlatform::ProfileDir() { return DesktopFolders().profileDir; }

void DesktopPlatform::ParkPointer() { ParkGameWindowPointer(); }

DisplayPtr DesktopPlatform::OpenDisplay(int bitsPerPixel) { return OpenGameWindow(bitsPerPixel); }

void DesktopPlatform::ShowCompletionScreen() { RunCompletionScreen(); }

void DesktopPlatform::EndProgram() {
  CloseAudio();
  std::exit(0);
}

}  // namespace orch
