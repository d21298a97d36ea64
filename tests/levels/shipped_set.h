#pragma once
// The shipped level set as the tests see it: the sources and solutions of
// data/levels, and a replay of a solution in the headless harness.
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/solution.h"

namespace orch::levels::test {

struct ShippedLevel {
  int number = 0;
  std::string name;        // the source's file name
  std::string sourceText;  // the source as shipped
  LevelData data;
  bool hasSolution = false;
  Solution solution;
};

// Every level source of the shipped set, by level number.
std::vector<ShippedLevel> LoadShippedSet();

// Tiles of the shipped tilesets: the game's 81 codes and four of scenery.
constexpr int kTilesetTiles = 85;

// Puts stand-ins for the level's tileset and font into the program
// directory: the harness's fixture pictures under the shipped names.
void InstallLevelPictures(const std::string& programDir, const LevelData& level);

struct ReplayResult {
  bool finished = false;   // the level was left by its exit, a level jump or the completion screen
  int reachedLevel = 0;    // LevelNumber after leaving (0 for the completion screen)
  bool completion = false;
  int passes = 0;          // passes played
  std::string failure;     // why it did not finish: a death, a stall
};

// Writes the whole set into a fresh harness (tileset and font copied from
// the fixture bitmaps under the shipped names), starts level `number` with
// the solution's seed and plays its passes until the level is left.
ReplayResult Replay(const std::vector<ShippedLevel>& set, int number, const Solution& solution);

// What a person does to the solution (levels/jitter.h), played out. Each
// returns what went wrong, one line per fault, naming the level and the
// replay; empty when all is well.
//
// kJitterReplays replays with the key changes moved; fewer than
// kJitterNeeded reaching the exit is a fault.
std::vector<std::string> JitterFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level);
// kLookPasses passes standing still at the start, then the solution: a death
// while standing, or a solution that no longer finishes, is a fault.
std::vector<std::string> WaitFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level);
// The solution played up to each of a few passes, a death there, and
// kLookPasses passes standing still after the restart: a death then is a
// fault.
std::vector<std::string> RestartFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level);

}  // namespace orch::levels::test
