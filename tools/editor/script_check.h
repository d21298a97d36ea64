#pragma once
// The compiler's checks of a script, line by line, as the script pane shows
// them while the author types and as a save refuses them.
#include <string>
#include <vector>

#include "levels/level_data.h"

namespace orch::editor {

struct ScriptProblem {
  int line = 0;    // from 1, within the script
  int column = 0;  // from 1
  std::string message;
  bool warning = false;  // a warning lets the level be saved
};

std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines);

// "line 2, column 1: unknown command word ..." (with "warning: " in front of
// a warning).
std::string ProblemText(const ScriptProblem& problem);

// The first error of any script of the level, as "script 7, line 2, column
// 1: ...", or empty when every script compiles.
std::string FirstScriptError(const levels::LevelData& level);

}  // namespace orch::editor
