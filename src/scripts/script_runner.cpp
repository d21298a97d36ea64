#include "scripts/script_runner.h"

#include <cstdint>
#include <string>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/world_state.h"
#include "scripts/script_commands.h"
#include "scripts/script_file.h"
#include "scripts/script_report.h"

namespace orch {
namespace {

constexpr size_t kCommandWidth = 5;

int16_t& TriggerUnderPlayer() {
  WorldState& w = World();
  return w.ScriptMap(CellOf(w.PlayerX), CellOf(w.PlayerY));  // off the map throws
}

// Blanks (spaces only, as the editor writes them) removed at both ends.
std::string TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

void RunTriggerScript() {
  int16_t number = TriggerUnderPlayer();
  if (number < 1) return;
  {
    ScriptFile file(ScriptFilePath(number));
    double count = file.ReadCount();
    // A wide counter: any count is safe, the file's end stops a large one.
    for (int64_t line = 1; static_cast<double>(line) <= count; ++line) {
      World().Script.Line = file.ReadLine();
      ExecuteScriptLine();
      Host().Yield();
    }
  }
  TriggerUnderPlayer() = 0;  // the player's position after the script
}

void ExecuteScriptLine() {
  ScriptVariables& s = World().Script;
  const std::string whole = s.Line;
  try {
    // The line is read into the command's place before the word replaces it,
    // so a line too short to split leaves the whole line there.
    s.Command = whole;
    if (whole.size() < kCommandWidth) throw GameFailure("a script line shorter than its command word");
    s.Argument = whole.substr(kCommandWidth);
    s.Command = UpperCase(TrimBlanks(whole.substr(0, kCommandWidth)));
    s.Argument = TrimBlanks(s.Argument);
    RunScriptCommand(s.Command, s.Argument);
  } catch (const GameFailure&) {
    // A game window closed during the line ends the script, unreported.
    if (World().GameWindowClosed) throw;
    try {
      ShowScriptErrorReport(whole);
    } catch (const GameFailure&) {
      if (World().GameWindowClosed) throw;
      // the report could not be shown; the script goes on all the same
    }
  }
}

}  // namespace orch
