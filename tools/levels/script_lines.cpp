/*
 * Checks level script command lines the way the game reads them. CommandWordOf takes the first
 * five characters, trims blanks and makes them upper case. CheckScriptLine rejects control
 * characters, short lines, command words the game does not know, and SET_X/SET_Y/SET_V values that
 * do not fit in 16 bits; it finds these by letting TextToNumber and ToInt16 throw GameFailure.
 * ScriptLineWarning flags SET_S and SET_T arguments that do not start with a number, using
 * StartsWithNumber, or that are too large for the game.
 */
#include "levels/script_lines.h"

#include <algorithm>

#include "game/failure.h"
#include "game/numbers.h"

namespace orch::levels {
namespace {

// Trims spaces only, not tabs. A line made only of spaces gives an empty string.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Letters count as digits only in radix 16, so '8' fails for radix 8 and 'b' passes only for radix
// 16.
bool IsDigitOf(char c, int radix) {
  if (c >= '0' && c <= '9') return c - '0' < radix;
  return radix == 16 && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

// Whether the game's number reader finds a number at the start of the text:
// blanks aside, [sign] digits, [sign] "." digits, or "&H"/"&O" and a digit.
bool StartsWithNumber(const std::string& text) {
  // Blanks and tabs are dropped everywhere, not only at the ends, so "& H1" reads as "&H1".
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t') s.push_back(c);
  }
  // A prefix whose third character is not a digit of its radix gives false, because '&' never
  // passes the decimal test below.
  if (s.size() >= 3 && s[0] == '&') {
    const char r = s[1];
    if (r == 'H' || r == 'h') return IsDigitOf(s[2], 16);
    if (r == 'O' || r == 'o') return IsDigitOf(s[2], 8);
  }
  // For example "-.5" moves i past the sign and the dot and finds '5'. A lone "." or "-" gives
  // false.
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i < s.size() && s[i] == '.') ++i;
  return i < s.size() && IsDigitOf(s[i], 10);
}

}  // namespace

const std::vector<std::string>& ScriptCommandWords() {
  static const std::vector<std::string> words = {"SET_X", "SET_Y", "SET_V", "SET_S", "SET_T", "S_MSG", "P_SND",
                                                 "C_BLK", "M_FRT", "HELTH", "POINT", "LEVEL", "O_DOR", "S_TIM"};
  return words;
}

std::string CommandWordOf(const std::string& line) {
  // A line of fewer than five characters has no command word.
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
    // Columns are counted from 1, so the first character's column is 1.
    if (c < ' ' || c == 127) return LineFault{static_cast<int>(i) + 1, "a control character in a script line"};
  }
  if (line.size() < 5) {
    return LineFault{1, "a script line needs a command word of five characters from the first column"};
  }
  std::string word = CommandWordOf(line);
  const auto& words = ScriptCommandWords();
  // A leading blank is rejected even when the trimmed word is known, because the word must start
  // in the first column.
  if (line[0] == ' ' || std::find(words.begin(), words.end(), word) == words.end()) {
    return LineFault{1, "unknown command word \"" + line.substr(0, 5) + "\" (the game would ignore this line)"};
  }
  if (word == "SET_X" || word == "SET_Y" || word == "SET_V") {
    std::string argument = line.substr(5);
    try {
      ToInt16(TextToNumber(argument));
    } catch (const GameFailure&) {
      // For an argument of blanks only, the column falls back to 6, just after the word.
      int column = static_cast<int>(line.find_first_not_of(' ', 5));
      return LineFault{column < 0 ? 6 : column + 1, "the value \"" + Trim(argument) + "\" lies outside -32768..32767"};
    }
  }
  return std::nullopt;
}

std::optional<LineFault> ScriptLineWarning(const std::string& line) {
  const std::string word = CommandWordOf(line);
  if (word != "SET_S" && word != "SET_T") return std::nullopt;
  const std::string argument = line.size() > 5 ? line.substr(5) : "";
  const size_t first = line.find_first_not_of(' ', 5);
  // With no argument, the column is one past the line's end, but never less than 6. For example,
  // "SET_S" gives 6.
  const int column = first == std::string::npos ? static_cast<int>(std::max<size_t>(line.size(), 5)) + 1
                                                 : static_cast<int>(first) + 1;
  // The variable's letter is the word's fifth character: "S" or "T".
  const std::string variable = word.substr(4, 1);
  const std::string shown = argument.find_first_not_of(' ') == std::string::npos ? "no argument" : "\"" + Trim(argument) + "\"";
  if (!StartsWithNumber(argument)) {
    return LineFault{column, word + " stores a number as text, and " + shown + " does not start with a number: " +
                                 variable + " becomes \"0\"" +
                                 (variable == "S" ? ", the title of every message box" : "") +
                                 "; give " + word + " a number"};
  }
  // The argument has passed StartsWithNumber, so a throw here can only mean a number too large for
  // the game.
  try {
    TextToNumber(argument);
  } catch (const GameFailure&) {
    return LineFault{column, word + ": the number " + shown + " is too large for the game, which skips the line"};
  }
  return std::nullopt;
}

}  // namespace orch::levels
