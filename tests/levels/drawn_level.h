#pragma once
// Small levels for the level tools' tests, drawn from the top-left corner in
// the test builder's characters (':' for flowers); every cell outside the
// drawing is wall.
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "levels/solution.h"
#include "support/level_builder.h"

namespace orch::levels {

inline LevelData Drawn(const std::vector<std::string>& rows) {
  LevelData level;
  level.text1 = "DRAWN";
  level.tileset = "garden";
  level.font = "amber";
  for (auto& column : level.tiles) column.fill(1);
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      level.tiles[x][y] = rows[y][x] == ':' ? 3 : test::CodeOfChar(rows[y][x]);
    }
  }
  return level;
}

inline Solution Keys(const std::string& text) { return ParseSolution("seed 7\n" + text); }

}  // namespace orch::levels
