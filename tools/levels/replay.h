#pragma once
// Headless replays of solutions in the game itself: a level set laid out in
// a temporary program directory, and one game on it played pass by pass with
// the keys of a solution. Tools and tests replay through here.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/replay_platform.h"
#include "levels/solution.h"

namespace orch::levels {

// A level set in a fresh temporary program directory: each level's file in
// levels/ and its scripts in scripts/. The directory goes with the object.
class ReplaySet {
 public:
  explicit ReplaySet(const std::map<int, LevelData>& levels);
  ~ReplaySet();
  ReplaySet(const ReplaySet&) = delete;
  ReplaySet& operator=(const ReplaySet&) = delete;

  const std::string& programDir() const { return programDir_; }
  std::string levelDir() const { return programDir_ + "/levels"; }

 private:
  std::string programDir_;
};

struct ReplayResult {
  bool finished = false;   // the level was left by its exit, a level jump or the completion screen
  int reachedLevel = 0;    // the level after leaving (0 for the completion screen)
  bool completion = false;
  bool died = false;
  int passes = 0;          // passes played since the start or the last Restart
  int movingPasses = 0;    // those after which the player stood elsewhere on the level (the
                           // pass that leaves it is not counted)
  std::string failure;     // why it did not finish: a death, a stall
};

// One game of a ReplaySet, started at a level with a seed, as the launcher
// starts a new game. The game uses the program's one world state and host,
// so one ReplayGame (or other game) runs at a time; the host that was set
// before comes back when it ends.
class ReplayGame {
 public:
  ReplayGame(const ReplaySet& set, int level, uint32_t seed);
  ~ReplayGame();
  ReplayGame(const ReplayGame&) = delete;
  ReplayGame& operator=(const ReplayGame&) = delete;

  // Plays one pass per entry with those keys held. Stops early at a death or
  // when the level is left; a game that has stopped plays no more passes.
  // An unfinished result says where the player stands.
  const ReplayResult& Play(const std::vector<uint8_t>& keys);
  // Kills the player there and then, as the game does (the death report, the
  // penalty, the level restarted); the next passes count from 0.
  void Die();

  bool stopped() const { return !running_ || result_.finished || result_.died; }
  const ReplayResult& result() const { return result_; }

 private:
  std::unique_ptr<ReplayPlatform> platform_;
  Platform* previousHost_ = nullptr;
  int level_;
  bool running_ = false;
  ReplayResult result_;
};

// Starts the level and plays the solution until the level is left.
ReplayResult Replay(const ReplaySet& set, int level, const Solution& solution);

// Whether a message box title is the report of a death.
bool IsDeathTitle(const std::string& title);

}  // namespace orch::levels
