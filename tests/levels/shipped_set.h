#pragma once
// The shipped level set as the tests see it: the sources and solutions of
// data/levels, the compiled levels of the program directory, and stand-in
// pictures for playing them in the harness.
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/level_set.h"
#include "levels/replay.h"
#include "levels/solution.h"

namespace orch::levels::test {

using ShippedLevel = SetLevel;

// Every level source of the shipped set, by level number.
std::vector<ShippedLevel> LoadShippedSet();

// The shipped levels as the build compiled them: the level files of the
// program directory with the scripts their triggers run, for the numbers of
// the shipped sources (a file left over from an old set does not count).
// The sources' names and solutions come along.
std::vector<ShippedLevel> LoadCompiledSet();

// Tiles of the shipped tilesets: the game's 81 codes and four of scenery.
constexpr int kTilesetTiles = 85;

// Puts stand-ins for the level's tileset and font into the program
// directory: the harness's fixture pictures under the shipped names.
void InstallLevelPictures(const std::string& programDir, const LevelData& level);

// Starts level `number` of the set with the solution's seed and plays the
// solution until the level is left (levels/replay.h).
ReplayResult Replay(const std::vector<ShippedLevel>& set, int number, const Solution& solution);

}  // namespace orch::levels::test
