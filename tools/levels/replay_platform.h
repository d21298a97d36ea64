#pragma once
// The platform of a headless replay: the keys of each pass come from a
// solution, the clock moves on by one pass at every yield, message boxes are
// answered at once and remembered, and nothing is drawn or heard. The
// display keeps no pixels: a replay is about what happens, not how it looks.
#include <cstdint>
#include <string>
#include <vector>

#include "game/platform.h"
#include "game/random.h"

namespace orch::levels {

// Thrown where the real program would end: at the completion screen or at
// EndProgram. No handler of the game catches it.
struct ReplayEnded {
  bool completion = false;
};

class ReplayPlatform : public Platform {
 public:
  ReplayPlatform(std::string programDir, uint32_t seed) : programDir_(std::move(programDir)), seed_(seed) {}

  // The keys (levels/solution.h bits) held in the coming pass.
  uint8_t keys = 0;
  // The message boxes shown, in order, with where the player stood.
  struct Box {
    std::string title;
    int column = 0;
    int row = 0;
    int energy = 0;
  };
  std::vector<Box> boxes;

  double TimeOfDay() override { return clock_; }
  // Every seeding takes the replay's seed, as the recording did.
  void SeedRandom(uint32_t) override { random_.Seed(seed_); }
  double Random() override { return random_.Next(); }
  bool KeyHeld(Key key) override;
  void Yield() override { clock_ += 1.0 / 60.0; }
  std::string Today() override { return "2000-01-01"; }
  void MessageBox(const std::string& title, const std::string&, BoxIcon) override;
  void PlayEffect(const std::string&) override {}
  void SetMusicFile(const std::string&) override {}
  void MusicCommand(const std::string&) override {}
  std::string ReadSetting(const std::string&, const std::string& fallback) override { return fallback; }
  void WriteSetting(const std::string&, const std::string&) override {}
  std::string ProgramDir() override { return programDir_; }
  void ParkPointer() override {}
  DisplayPtr OpenDisplay(int bitsPerPixel) override;
  [[noreturn]] void ShowCompletionScreen() override { throw ReplayEnded{true}; }
  [[noreturn]] void EndProgram() override { throw ReplayEnded{false}; }

 private:
  std::string programDir_;
  uint32_t seed_;
  RandomSource random_;
  double clock_ = 12 * 3600.0;
};

}  // namespace orch::levels
