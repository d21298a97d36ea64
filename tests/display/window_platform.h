#pragma once
// The test platform with the real game window in place of the headless
// device: the game draws into an SDL window (on whichever video driver the
// environment names), its pointer is parked there and its events pumped.
#include <memory>
#include <string>

#include "display/game_window.h"
#include "display/sdl_game_display.h"
#include "flow/game_end.h"
#include "support/fake_platform.h"

namespace orch::test {

class WindowPlatform : public FakePlatform {
 public:
  explicit WindowPlatform(std::string programDir, bool paced = false)
      : FakePlatform(std::move(programDir)), paced_(paced) {}

  // With windowKeys set, the game reads the keys of the game window (as the
  // program does) instead of the scripted ones.
  bool windowKeys = false;
  bool KeyHeld(Key key) override { return windowKeys ? GameWindowKeyHeld(key) : FakePlatform::KeyHeld(key); }
  void KeysRead() override {
    if (windowKeys) {
      GameWindowKeysRead();
    } else {
      FakePlatform::KeysRead();
    }
  }

  DisplayPtr OpenDisplay(int bitsPerPixel) override {
    DisplayPtr device = OpenGameWindow(bitsPerPixel);
    window = std::static_pointer_cast<SdlGameDisplay>(device);
    window->SetPaced(paced_);
    return device;
  }
  void ParkPointer() override {
    FakePlatform::ParkPointer();
    ParkGameWindowPointer();
  }
  void Yield() override {
    FakePlatform::Yield();
    if (PumpGameWindowEvents()) GameWindowClosedByUser();
  }

  std::shared_ptr<SdlGameDisplay> window;

 private:
  bool paced_;
};

}  // namespace orch::test
