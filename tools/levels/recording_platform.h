#pragma once
// A platform that plays one level on another platform and writes down what
// a solution needs: the seed the game took and the arrow keys of every pass.
// Everything is passed on unchanged; the recording ends when the level is
// left (its exit, a level jump, or the completion screen after the last
// level). A death spoils the recording, since the replay must not die.
#include <functional>

#include "game/platform.h"
#include "levels/solution.h"

namespace orch::levels {

class RecordingPlatform : public Platform {
 public:
  RecordingPlatform(Platform& inner, int16_t level) : inner_(inner), level_(level) {}

  // Called once, when the level has been left without a death.
  std::function<void(const Solution&)> onFinished;
  // Called once, at the first death.
  std::function<void()> onDeath;

  // The game has ended: a one-level game ends at once when its level is
  // left, with no further pass to see it, so its caller says so here.
  void GameEnded();

  bool finished() const { return finished_; }
  bool died() const { return died_; }
  const Solution& solution() const { return solution_; }

  double TimeOfDay() override { return inner_.TimeOfDay(); }
  void SeedRandom(uint32_t seed) override;
  double Random() override { return inner_.Random(); }
  bool KeyHeld(Key key) override;
  void Yield() override { inner_.Yield(); }
  void KeysRead() override { inner_.KeysRead(); }
  void SetPassRate(int percent) override { inner_.SetPassRate(percent); }
  std::string Today() override { return inner_.Today(); }
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void PlayEffect(const std::string& fullPath) override { inner_.PlayEffect(fullPath); }
  void SetMusicFile(const std::string& fullPath) override { inner_.SetMusicFile(fullPath); }
  void MusicCommand(const std::string& command) override { inner_.MusicCommand(command); }
  std::string ReadSetting(const std::string& key, const std::string& fallback) override {
    return inner_.ReadSetting(key, fallback);
  }
  void WriteSetting(const std::string& key, const std::string& value) override { inner_.WriteSetting(key, value); }
  std::string ProgramDir() override { return inner_.ProgramDir(); }
  void ParkPointer() override;
  DisplayPtr OpenDisplay(int bitsPerPixel) override { return inner_.OpenDisplay(bitsPerPixel); }
  [[noreturn]] void ShowCompletionScreen() override;
  [[noreturn]] void EndProgram() override;

 private:
  void Finish();

  Platform& inner_;
  int16_t level_;
  Solution solution_;
  bool recording_ = false;  // a pass has begun on the level
  bool finished_ = false;
  bool died_ = false;
};

}  // namespace orch::levels
