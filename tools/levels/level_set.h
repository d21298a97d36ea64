#pragma once
// A folder of level sources, as the shipped set keeps them: NN-name.level,
// and beside it NN-name.solution, the recorded way through it.
#include <map>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/solution.h"

namespace orch::levels {

struct SetLevel {
  int number = 0;
  std::string name;        // the source's file name
  std::string sourceText;  // the source as it is
  LevelData data;
  bool hasSolution = false;
  Solution solution;
};

// Every NN-name.level of the folder, by number, each with its solution when
// there is one. Throws std::runtime_error naming the file of any fault
// (with the line and column of a fault in a source or solution).
std::vector<SetLevel> LoadLevelFolder(const std::string& folder);

// The level number a file name starts with ("07-the-sentry.level", "7.Orl"),
// or 0 when it starts with no digit.
int LevelNumberOfName(const std::string& fileName);

// The levels by number, as a ReplaySet takes them.
std::map<int, LevelData> LevelsByNumber(const std::vector<SetLevel>& set);

}  // namespace orch::levels
