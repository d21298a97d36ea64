#include "editor/script_check.h"

#include "levels/script_lines.h"

namespace orch::editor {

std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines) {
  std::vector<ScriptProblem> problems;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (auto fault = levels::CheckScriptLine(lines[i])) {
      problems.push_back({line, fault->column, fault->message, false});
    } else if (auto warning = levels::ScriptLineWarning(lines[i])) {
      problems.push_back({line, warning->column, warning->message, true});
    }
  }
  return problems;
}

std::string ProblemText(const ScriptProblem& problem) {
  return std::string(problem.warning ? "warning: " : "") + "line " + std::to_string(problem.line) + ", column " +
         std::to_string(problem.column) + ": " + problem.message;
}

std::string FirstScriptError(const levels::LevelData& level) {
  for (const auto& [number, lines] : level.scripts) {
    if (number < 1) return "script " + std::to_string(number) + ": a script number is a whole number from 1";
    for (const ScriptProblem& p : CheckScript(lines)) {
      if (!p.warning) return "script " + std::to_string(number) + ", " + ProblemText(p);
    }
  }
  return "";
}

}  // namespace orch::editor
