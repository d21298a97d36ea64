#pragma once
// The report a failing script line shows.
#include <string>

namespace orch {

constexpr const char* kScriptErrorTitle = "Internal Scripting error";

// The report's text for the failing line wholeLine, with the interpreter's
// values as they stand: thirteen lines, each ended by a CR.
std::string ScriptErrorReportText(const std::string& wholeLine);

// Shows the report in a modal box with the critical icon and waits.
void ShowScriptErrorReport(const std::string& wholeLine);

}  // namespace orch
