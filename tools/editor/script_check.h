#pragma once
// The compiler's checks of a script, line by line, as the script pane shows
// them while the author types and as a save refuses them.
#include <QStringList>
#include <optional>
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

// The lines as the script pane holds them: a character the game's 8-bit
// text cannot carry is an error at its column; the rest is checked as above.
std::vector<ScriptProblem> CheckScript(const QStringList& lines);

// The game's bytes of the lines, or nothing while one of them holds a
// character the game's text cannot carry (the error of the first such
// character goes to unstorable).
std::optional<std::vector<std::string>> GameLinesOf(const QStringList& lines, ScriptProblem* unstorable = nullptr);

// "line 2, column 1: unknown command word ..." (with "warning: " in front of
// a warning).
std::string ProblemText(const ScriptProblem& problem);

// The first error of any script of the level, as "script 7, line 2, column
// 1: ...", or empty when every script compiles.
std::string FirstScriptError(const levels::LevelData& level);

}  // namespace orch::editor
