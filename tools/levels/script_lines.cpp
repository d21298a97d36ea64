#include "levels/script_lines.h"

#include <algorithm>

#include "game/failure.h"
#include "game/numbers.h"

namespace orch::levels {
namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

const std::vector<std::string>& ScriptCommandWords() {
  static const std::vector<std::string> words = {"SET_X", "SET_Y", "SET_V", "SET_S", "SET_T", "S_MSG", "P_SND",
                                                 "C_BLK", "M_FRT", "HELTH", "POINT", "LEVEL", "O_DOR", "S_TIM"};
  return words;
}

std::string CommandWordOf(const std::string& line) {
  if (line.size() < 5) return "";
  std::string word = Trim(line.substr(0, 5));
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return word;
}

std::optional<LineFault> CheckScriptLine(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < ' ' || c == 127) return LineFault{static_cast<int>(i) + 1, "a control character in a script line"};
  }
  if (line.size() < 5) {
    return LineFault{1, "a script line needs a command word of five characters from the first column"};
  }
  std::string word = CommandWordOf(line);
  const auto& words = ScriptCommandWords();
  if (line[0] == ' ' || std::find(words.begin(), words.end(), word) == words.end()) {
    return LineFault{1, "unknown command word \"" + line.substr(0, 5) + "\" (the game would ignore this line)"};
  }
  if (word == "SET_X" || word == "SET_Y" || word == "SET_V") {
    std::string argument = line.substr(5);
    try {
      ToInt16(TextToNumber(argument));
    } catch (const GameFailure&) {
      int column = static_cast<int>(line.find_first_not_of(' ', 5));
      return LineFault{column < 0 ? 6 : column + 1, "the value \"" + Trim(argument) + "\" lies outside -32768..32767"};
    }
  }
  return std::nullopt;
}

}  // namespace orch::levels
