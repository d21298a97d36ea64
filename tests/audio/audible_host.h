#pragma once
// A host that records like the fake and also sounds: it hands every call to
// a FakePlatform and sends effects and music to the real sound output, with
// SDL's disk driver writing the mixed samples to a file.
#include <exception>
#include <string>

#include "audio/audio_fixtures.h"
#include "support/fake_platform.h"

namespace orch::test {

class AudibleHost : public Platform {
 public:
  // Installs itself as the host; the fake comes back when it goes.
  explicit AudibleHost(FakePlatform& fake);
  ~AudibleHost() override;
  AudibleHost(const AudibleHost&) = delete;
  AudibleHost& operator=(const AudibleHost&) = delete;

  double TimeOfDay() override { return fake_.TimeOfDay(); }
  void SeedRandom(uint32_t seed) override { fake_.SeedRandom(seed); }
  double Random() override { return fake_.Random(); }
  bool KeyHeld(Key key) override { return fake_.KeyHeld(key); }
  std::string Today() override { return fake_.Today(); }
  void Yield() override { fake_.Yield(); }
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override {
    fake_.MessageBox(title, text, icon);
  }
  void PlayEffect(const std::string& fullPath) override;
  void SetMusicFile(const std::string& fullPath) override;
  void MusicCommand(const std::string& command) override;
  std::string ReadSetting(const std::string& key, const std::string& fallback) override {
    return fake_.ReadSetting(key, fallback);
  }
  void WriteSetting(const std::string& key, const std::string& value) override { fake_.WriteSetting(key, value); }
  std::string ProgramDir() override { return fake_.ProgramDir(); }
  void ParkPointer() override { fake_.ParkPointer(); }
  DisplayPtr OpenDisplay(int bitsPerPixel) override { return fake_.OpenDisplay(bitsPerPixel); }
  // The fake throws where the program would end, so neither returns.
  [[noreturn]] void ShowCompletionScreen() override {
    fake_.ShowCompletionScreen();
    std::terminate();
  }
  [[noreturn]] void EndProgram() override {
    fake_.EndProgram();
    std::terminate();
  }

 private:
  FakePlatform& fake_;
};

// Opens the real sound output on SDL's disk driver, writing to a file of its
// own, and reads what was written when the test is done with it.
class DiskAudio {
 public:
  explicit DiskAudio(const std::string& file);
  ~DiskAudio();
  bool open() const { return open_; }
  // Lets the device write for a while (the disk driver runs in real time).
  static void Let(double seconds);
  // Closes the device and returns every sample it wrote.
  Recording Finish();

 private:
  std::string file_;
  bool open_ = false;
  int rate_ = 0;
  int channels_ = 0;
};

}  // namespace orch::test
