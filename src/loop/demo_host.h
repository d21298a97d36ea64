#pragma once
// The host of the game while a demonstration runs: the arrow keys of each
// pass come from the recording (as in the level tools' replays), the
// player's own keys reach the game not at all, and everything else goes to
// the real host.
#include <cstddef>
#include <exception>
#include <utility>

#include "game/platform.h"
#include "game/solution.h"

namespace orch {

class DemoHost : public Platform {
 public:
  DemoHost(Platform& inner, Solution solution) : inner_(inner), solution_(std::move(solution)) {}

  Platform& inner() { return inner_; }
  // Every recorded pass has been played.
  bool RanOut() const { return ranOut_; }

  double TimeOfDay() override { return inner_.TimeOfDay(); }
  void SeedRandom(uint32_t seed) override { inner_.SeedRandom(seed); }
  double Random() override { return inner_.Random(); }
  bool KeyHeld(Key key) override { return RecordedKeyHeld(keys_, key); }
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
  // The top of a pass: the keys of the next recorded pass.
  void ParkPointer() override {
    if (next_ < solution_.passes.size()) {
      keys_ = solution_.passes[next_++];
    } else {
      keys_ = 0;
      ranOut_ = true;
    }
    inner_.ParkPointer();
  }
  DisplayPtr OpenDisplay(int bitsPerPixel) override { return inner_.OpenDisplay(bitsPerPixel); }
  [[noreturn]] void ShowCompletionScreen() override {
    inner_.ShowCompletionScreen();
    std::terminate();  // never reached: the real host does not return
  }
  [[noreturn]] void EndProgram() override {
    inner_.EndProgram();
    std::terminate();
  }

 private:
  Platform& inner_;
  Solution solution_;
  size_t next_ = 0;
  uint8_t keys_ = 0;
  bool ranOut_ = false;
};

}  // namespace orch
