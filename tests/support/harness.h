#pragma once
// Plays the game headless: a temporary program directory with fixture
// bitmaps, a level folder the test fills, the fake platform, and a game run
// pass by pass from key states. After each pass the test reads World() and
// the back buffer.
#include <string>

#include "game/world_state.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"

namespace orch::test {

class Harness {
 public:
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  FakePlatform& fake() { return *host_; }
  WorldState& world() { return World(); }
  const std::string& programDir() const { return programDir_; }
  const std::string& levelDir() const { return levelDir_; }

  // Writes level n of the level folder, and script n of the scripts folder.
  void WriteLevel(int number, const LevelBuilder& level);
  void WriteScript(int number, const std::string& bytes);
  // Copies the data of a built program directory (pictures, sounds, music,
  // scripts and levels) over the harness's own files.
  void CopyProgramData(const std::string& builtProgramDir);

  // Does what the launcher's Start does for a new game at the given level,
  // then starts the game up to its first pass. Returns false when the start
  // failed (the launcher would stay as it was). A start that reaches the
  // completion screen sets completed().
  bool Start(int16_t level = 1, int16_t depth = 16);

  // One pass with the keys held; returns false once the game has ended
  // (Escape, completion), after which no pass runs.
  bool Pass(KeySet keys = kNoKeys);
  // n passes with the same keys; stops early when the game ends.
  int Passes(int n, KeySet keys = kNoKeys);

  // Plays the whole game through StartGame, as the launcher does, taking
  // the keys of each pass from the script; Escape follows the script.
  void PlayScripted(const std::vector<KeySet>& keys, int16_t level = 1, int16_t depth = 16);

  bool running() const { return running_; }
  bool completed() const { return completed_; }

  // The colour of a pixel of the back buffer (0 without a display).
  uint32_t BackPixel(int x, int y);

 private:
  void SetLauncherValues(int16_t level, int16_t depth);

  std::string programDir_;
  std::string levelDir_;
  FakeHost host_;
  bool running_ = false;
  bool completed_ = false;
};

}  // namespace orch::test
