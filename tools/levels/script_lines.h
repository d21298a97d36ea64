#pragma once
// What the compiler checks in a level script's command lines: a command word
// of five characters from the first column that the game knows, and, where
// the word sets a number, an argument that fits 16 bits.
#include <optional>
#include <string>
#include <vector>

namespace orch::levels {

// Every command word the game's script runner knows.
const std::vector<std::string>& ScriptCommandWords();

// The command word of a line as the game reads it: its first five
// characters, blanks removed at both ends, upper case. Empty for a line of
// fewer than five characters.
std::string CommandWordOf(const std::string& line);

struct LineFault {
  int column;  // from 1
  std::string message;
};

// Why the game would fail on this line or ignore it, if it would.
std::optional<LineFault> CheckScriptLine(const std::string& line);

// What the game does with a line it runs without fault, where the author
// most likely meant something else: SET_S and SET_T store the text of their argument's leading number,
// so an argument that does not start with a number ("SET_S THE GARDENER")
// stores "0", and S is the title of every message box.
std::optional<LineFault> ScriptLineWarning(const std::string& line);

}  // namespace orch::levels
