#include "frontend/desktop_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QDate>
#include <QTime>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_out.h"
#include "display/game_window.h"
#include "ending/completion_screen.h"
#include "flow/game_end.h"
#include "frontend/desktop_folders.h"
#include "frontend/quit_signals.h"
#include "frontend/settings_store.h"
#include "game/failure.h"
#include "game/world_state.h"

namespace orch {

double DesktopPlatform::TimeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

bool DesktopPlatform::KeyHeld(Key key) { return GameWindowKeyHeld(key); }

void DesktopPlatform::KeysRead() { GameWindowKeysRead(); }

void DesktopPlatform::SetPassRate(int percent) { SetGameWindowPassRate(percent); }

std::string DesktopPlatform::Today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

void DesktopPlatform::Yield() {
  // A signal seen at an earlier turn has ended any game already; whatever
  // runs on now (the intro, a script's wait, the completion screen) ends here.
  if (QuitSignalSeen()) EndProgram();
  const bool inGame = World().GameWindowLoaded;
  QApplication::processEvents();
  // A handler that ran just now (a signal's) may have closed the game
  // window: the pass stops here as for a close by the window system.
  if (inGame && World().GameWindowClosed) throw GameFailure("the game window was closed");
  if (PumpGameWindowEvents()) GameWindowClosedByUser();
}

void DesktopPlatform::MessageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  if (QuitSignalSeen()) return;  // the program is ending: nobody waits for a click
  QMessageBox box(icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromLocal8Bit(title.c_str()), QString::fromLocal8Bit(text.c_str()), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
  GameWindowTakeKeyboard();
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

void DesktopPlatform::ShowCompletionScreen() {
  // A game that a signal ended does not go on to the end of the game.
  if (QuitSignalSeen()) EndProgram();
  RunCompletionScreen();
}

void DesktopPlatform::EndProgram() {
  // The window that ends the program has closed; its last sound (the click
  // on the completion screen) is heard out first, at most as long as it
  // lasts. Meanwhile the window system only redraws and watches for
  // signals: no click reaches a window any more, and a signal ends at once.
  while (!QuitSignalSeen() && AudioEffectSounding()) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  CloseAudio();
  std::exit(endStatus_);
}

}  // namespace orch
