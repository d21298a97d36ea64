#pragma once
// A level as authors and tools see it: the seven text fields of the level
// file, its three 40 x 30 layers and the scripts that its triggers run.
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orch::levels {

constexpr int kColumns = 40;
constexpr int kRows = 30;
constexpr int kFieldCount = 3607;  // 7 text fields and 3 x 1200 cells

// One map layer, addressed [column][row].
using Layer = std::array<std::array<int16_t, kRows>, kColumns>;

struct LevelData {
  std::string note;   // field 1: ignored by the game; our sources keep what the level teaches here
  std::string text1;  // field 2: first HUD line
  std::string text2;  // field 3: second HUD line
  std::string tileset;
  std::string music;
  std::string note2;  // field 6: ignored by the game
  std::string font;
  Layer tiles{};
  Layer links{};
  Layer triggers{};
  // Script number -> its command lines (without the count line).
  std::map<int, std::vector<std::string>> scripts;
};

// A fault in a level source, at a line and column (both counted from 1).
class SourceError : public std::runtime_error {
 public:
  SourceError(int line, int column, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
        line_(line),
        column_(column),
        message_(message) {}
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& message() const { return message_; }

 private:
  int line_;
  int column_;
  std::string message_;
};

// A fault in a compiled level or script file.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orch::levels
