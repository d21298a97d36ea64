#pragma once
// The platform of the real program: SDL for the game window, keyboard and
// sound, Qt for the windows, message boxes and settings.
#include "game/platform.h"
#include "game/random.h"

namespace orch {

class DesktopPlatform : public Platform {
 public:
  // The exit status of EndProgram (0 unless set).
  void SetEndStatus(int status) { endStatus_ = status; }

  double TimeOfDay() override;
  void SeedRandom(uint32_t seed) override { random_.Seed(seed); }
  double Random() override { return random_.Next(); }
  bool KeyHeld(Key key) override;
  void KeysRead() override;
  void SetPassRate(int percent) override;
  std::string Today() override;
  void Yield() override;
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void PlayEffect(const std::string& fullPath) override;
  void SetMusicFile(const std::string& fullPath) override;
  void MusicCommand(const std::string& command) override;
  std::string ReadSetting(const std::string& key, const std::string& fallback) override;
  void WriteSetting(const std::string& key, const std::string& value) override;
  std::string ProgramDir() override;
  std::string ProfileDir() override;
  void ParkPointer() override;
  DisplayPtr OpenDisplay(int bitsPerPixel) override;
  [[noreturn]] void ShowCompletionScreen() override;
  [[noreturn]] void EndProgram() override;

 private:
  RandomSource random_;
  int endStatus_ = 0;
};

}  // namespace orch
