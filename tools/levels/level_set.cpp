/*
 * Loads a folder of .level sources, each with its .solution file when one exists, into SetLevel
 * records sorted by number. It also reindexes those records by number for replays. Any fault stops
 * the load, with the file's name in front of the message.
 */
#include "levels/level_set.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "levels/file_io.h"
#include "levels/level_source.h"

namespace orch::levels {
namespace fs = std::filesystem;

// Reads only the leading digits: "07-the-sentry.level" gives 7. A name with no leading digit gives
// 0, as does a number above 32767.
int LevelNumberOfName(const std::string& fileName) {
  int number = 0;
  for (char c : fileName) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 32767) return 0;
  }
  return number;
}

std::vector<SetLevel> LoadLevelFolder(const std::string& folder) {
  std::vector<SetLevel> set;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".level") continue;
    SetLevel level;
    level.name = entry.path().filename().string();
    level.number = LevelNumberOfName(level.name);
    // A source name must therefore start with a number from 1 to 32767.
    if (level.number < 1) throw std::runtime_error(level.name + ": the name does not start with a level number");
    fs::path solution = entry.path();
    solution.replace_extension(".solution");
    try {
      level.sourceText = ReadWholeFile(entry.path().string());
      level.data = ParseLevelSource(level.sourceText);
    } catch (const std::exception& e) {
      throw std::runtime_error(level.name + ": " + e.what());
    }
    // A missing solution leaves hasSolution false; a solution that is present but bad stops the
    // load.
    if (fs::exists(solution)) {
      try {
        level.solution = ParseSolution(ReadWholeFile(solution.string()));
        level.hasSolution = true;
      } catch (const std::exception& e) {
        throw std::runtime_error(solution.filename().string() + ": " + e.what());
      }
    }
    set.push_back(std::move(level));
  }
  // std::sort is not stable, so levels with the same number may come out in either order.
  std::sort(set.begin(), set.end(), [](const SetLevel& a, const SetLevel& b) { return a.number < b.number; });
  return set;
}

std::map<int, LevelData> LevelsByNumber(const std::vector<SetLevel>& set) {
  std::map<int, LevelData> levels;
  // When numbers repeat, the level later in the vector replaces the earlier one.
  for (const SetLevel& level : set) levels[level.number] = level.data;
  return levels;
}

}  // namespace orch::levels
