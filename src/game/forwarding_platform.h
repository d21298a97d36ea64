#pragma once
// A platform that passes every call on to another one: the base of the hosts
// that stand between the game and the real platform and change only a few
// of its answers (a demonstration's keys, a recording of the keys).
#include <exception>

#include "game/platform.h"

namespace orch {

class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}

  Platform& inner() { return inner_; }

  double TimeOfDay() override { return inner_.TimeOfDay(); }
  void SeedRandom(uint32_t seed) override { inner_.SeedRandom(seed); }
  double Random() override { return inner_.Random(); }
  bool KeyHeld(Key key) override { return inner_.KeyHeld(key); }
  void KeysRead() override { inner_.KeysRead(); }
  void SetPassRate(int percent) override { inner_.SetPassRate(percent); }
  std::string Today() override { return inner_.Today(); }
  void Yield() override { inner_.Yield(); }
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override {
    inner_.MessageBox(title, text, icon);
  }
  void PlayEffect(const std::string& fullPath) override { inner_.PlayEffect(fullPath); }
  void SetMusicFile(const std::string& fullPath) override { inner_.SetMusicFile(fullPath); }
  void MusicCommand(const std::string& command) override { inner_.MusicCommand(command); }
  std::string ReadSetting(const std::string& key, const std::string& fallback) override {
    return inner_.ReadSetting(key, fallback);
  }
  void WriteSetting(const std::string& key, const std::string& value) override { inner_.WriteSetting(key, value); }
  std::string ProgramDir() override { return inner_.ProgramDir(); }
  std::string ProfileDir() override { return inner_.ProfileDir(); }
  void ParkPointer() override { inner_.ParkPointer(); }
  DisplayPtr OpenDisplay(int bitsPerPixel) override { return inner_.OpenDisplay(bitsPerPixel); }
  [[noreturn]] void ShowCompletionScreen() override {
    inner_.ShowCompletionScreen();
    std::terminate();  // never reached: the platform underneath does not return
  }
  [[noreturn]] void EndProgram() override {
    inner_.EndProgram();
    std::terminate();
  }

 protected:
  Platform& inner_;
};

}  // namespace orch
