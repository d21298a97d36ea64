#pragma once
// The commands of the level script language.
#include <string>

namespace orch {

// The death cause that a script's energy change passes on: a plain death.
constexpr int kScriptDeathCause = 3;

// Carries out the first command whose word equals command exactly, with its
// argument; a word without a command does nothing. A failing command throws
// GameFailure, having changed nothing that it had not already changed.
void RunScriptCommand(const std::string& command, const std::string& argument);

}  // namespace orch
