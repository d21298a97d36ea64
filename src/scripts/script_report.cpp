/*
 * Builds the scripting error report from the failing line and the interpreter's current values in
 * the world state. ShowScriptErrorReport puts that text in a critical message box.
 */
#include "scripts/script_report.h"

#include "game/numbers.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {

std::string ScriptErrorReportText(const std::string& wholeLine) {
  const ScriptVariables& s = World().Script;
  // Signed, so the length less 5 goes negative for a short line: "abc" reports -2.
  const int64_t length = static_cast<int64_t>(wholeLine.size());
  std::string text;
  text += "Orchardia Scripting Error\r";
  text += "Current Variables:\r";
  text += "Whole Line: " + wholeLine + "\r";
  text += "Whole Line Length: " + DecimalText(length) + "\r";
  text += "Whole Line length -5: " + DecimalText(length - 5) + "\r";
  text += "Command: " + s.Command + "\r";
  text += "Variable: " + s.Argument + "\r";
  text += "**********\r";
  text += "X: " + DecimalText(s.X) + "\r";
  text += "Y: " + DecimalText(s.Y) + "\r";
  text += "V: " + DecimalText(s.V) + "\r";
  text += "S: " + s.S + "\r";
  text += "T: " + s.T + "\r";
  return text;
}

void ShowScriptErrorReport(const std::string& wholeLine) {
  Host().MessageBox(kScriptErrorTitle, ScriptErrorReportText(wholeLine), BoxIcon::Critical);
}

}  // namespace orch
