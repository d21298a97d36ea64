/*
 * Turns the compiler's line checks into problem lists numbered from 1 within a script. The byte
 * overload asks the script line checker for a fault first and only then for a warning, so a line
 * yields at most one problem. The QStringList overload first looks for a character the game's
 * 8-bit text cannot carry and converts only lines without one to game bytes for the byte check.
 * GameLinesOf gives the bytes of every line or stops at the first unstorable one, and
 * FirstScriptError walks the level's scripts in map order for the first error that stops a save.
 */
#include "editor/script_check.h"

#include "editor/game_text.h"
#include "levels/script_lines.h"

namespace orch::editor {

std::vector<ScriptProblem> CheckScript(const std::vector<std::string>& lines) {
  std::vector<ScriptProblem> problems;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (auto fault = levels::CheckScriptLine(lines[i])) {
      // An error on a line hides any warning the same line would have had.
      problems.push_back({line, fault->column, fault->message, false});
    } else if (auto warning = levels::ScriptLineWarning(lines[i])) {
      problems.push_back({line, warning->column, warning->message, true});
    }
  }
  return problems;
}

namespace {

std::optional<ScriptProblem> UnstorableProblem(const QString& text, int line) {
  const auto bad = FirstUnstorable(text);
  if (!bad) return std::nullopt;
  return ScriptProblem{line, bad->column, UnstorableText(*bad).toStdString(), false};
}

}  // namespace

std::vector<ScriptProblem> CheckScript(const QStringList& lines) {
  std::vector<ScriptProblem> problems;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (auto unstorable = UnstorableProblem(lines[i], line)) {
      problems.push_back(*unstorable);
      // An unstorable character ends the check of its line, because the byte check needs the
      // line's bytes.
      continue;
    }
    // Checked alone, the line comes back numbered 1, so each of its problems is given the line's
    // place in the script.
    for (ScriptProblem p : CheckScript(std::vector<std::string>{*GameBytesOf(lines[i])})) {
      p.line = line;
      problems.push_back(p);
    }
  }
  return problems;
}

std::optional<std::vector<std::string>> GameLinesOf(const QStringList& lines, ScriptProblem* unstorable) {
  std::vector<std::string> bytes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    std::optional<std::string> b = GameBytesOf(lines[i]);
    if (!b) {
      if (unstorable) *unstorable = *UnstorableProblem(lines[i], static_cast<int>(i) + 1);
      return std::nullopt;
    }
    bytes.push_back(std::move(*b));
  }
  return bytes;
}

std::string ProblemText(const ScriptProblem& problem) {
  return std::string(problem.warning ? "warning: " : "") + "line " + std::to_string(problem.line) + ", column " +
         std::to_string(problem.column) + ": " + problem.message;
}

std::string FirstScriptError(const levels::LevelData& level) {
  for (const auto& [number, lines] : level.scripts) {
    // A bad script number is reported before any of its lines is looked at.
    if (number < 1) return "script " + std::to_string(number) + ": a script number is a whole number from 1";
    for (const ScriptProblem& p : CheckScript(lines)) {
      // Warnings are passed over: only an error is returned, so a script with warnings alone lets
      // the level be saved.
      if (!p.warning) return "script " + std::to_string(number) + ", " + ProblemText(p);
    }
  }
  return "";
}

}  // namespace orch::editor
