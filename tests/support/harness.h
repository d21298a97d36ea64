#pragma once
// Plays the game headless: a temporary program directory with fixture
// bitmaps, a level folder the test fills, the fake platform, and a game run
// pass by pass from key states. After each pass the test reads World() and
// the back buffer.
#include <ostream>
#include <string>
#include <vector>

#include "game/world_state.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"

namespace orch::test {

// What became of the game after a start or a pass.
enum class Outcome {
  kGoesOn,            // the game runs; the next pass may come
  kBackToLauncher,    // ended by Escape or by the game window's closing
  kCompletionScreen,  // a level could not be loaded: the completion screen took over
  kProgramEnded,      // the program ended some other way
  kStartFailed,       // a failure before the first frame was shown; the launcher stays as it was
  kNoGame,            // no game was running, so nothing ran
};
std::ostream& operator<<(std::ostream& out, Outcome outcome);

// What a start or a pass came to. It is compared with the Outcome it must
// be, never read as a bool: "not going on" says nothing of how a game ended,
// and a game that should go back to the launcher must not pass a test by
// ending the program instead.
class PassResult {
 public:
  PassResult(Outcome outcome) : outcome_(outcome) {}
  Outcome outcome() const { return outcome_; }
  friend bool operator==(PassResult a, Outcome b) { return a.outcome_ == b; }
  friend std::ostream& operator<<(std::ostream& out, PassResult r) { return out << r.outcome_; }

 private:
  Outcome outcome_;
};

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
  // then starts the game up to its first pass. kGoesOn when the game runs;
  // kStartFailed when the start failed (the launcher would stay as it was);
  // kCompletionScreen when the first level could not be loaded (completed()
  // is set too).
  PassResult Start(int16_t level = 1, int16_t depth = 16);

  // One pass with the keys held, and what became of the game: kGoesOn while
  // it runs, else how it ended. A failure of the first pass ends the start
  // (kStartFailed). Once the game has ended no pass runs (kNoGame).
  PassResult Pass(KeySet keys = kNoKeys);
  // n passes with the same keys; stops early when the game ends.
  int Passes(int n, KeySet keys = kNoKeys);

  // Plays the whole game through StartGame, as the launcher does, taking
  // the keys of each pass from the script; Escape follows the script.
  // Returns how the game ended.
  PassResult PlayScripted(const std::vector<KeySet>& keys, int16_t level = 1, int16_t depth = 16);

  bool running() const { return running_; }
  bool completed() const { return completed_; }

  // The colour of a pixel of the back buffer (0 without a display).
  uint32_t BackPixel(int x, int y);

 private:
  void SetLauncherValues(int16_t level, int16_t depth);
  PassResult Ended(Outcome how);

  std::string programDir_;
  std::string levelDir_;
  FakeHost host_;
  bool running_ = false;
  bool completed_ = false;
  Outcome outcome_ = Outcome::kNoGame;
};

}  // namespace orch::test
