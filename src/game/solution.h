#pragma once
// A recorded way through a level: the seed of the random source and the
// arrow keys held in every pass. The game plays one as a demonstration; the
// level tools record, replay and check them with the same code.
//
//   seed 1234
//   R 12        hold Right for 12 passes
//   UR 3        Up and Right together for 3 passes
//   - 5         no key for 5 passes
//
// Keys are L, U, R and D in any order; "-" is no key. Blank lines and lines
// starting with '#' are comments.
#include <cstdint>
#include <string>
#include <vector>

#include "game/failure.h"
#include "game/platform.h"

namespace orch {

// Keys of one pass, as a bit set.
enum SolutionKey : uint8_t { kKeyLeft = 1, kKeyUp = 2, kKeyRight = 4, kKeyDown = 8 };

struct Solution {
  uint32_t seed = 0;
  std::vector<uint8_t> passes;  // keys of each pass
};

// A fault in a solution's text, at a line and column (both from 1).
class SolutionError : public GameFailure {
 public:
  SolutionError(int line, int column, const std::string& message)
      : GameFailure("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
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

// The longest solution read: an hour of passes at full speed, and a little.
constexpr uint64_t kMaxSolutionPasses = 60ull * 60 * 60 * 2;

// Throws SolutionError with the line and column of a fault.
Solution ParseSolution(const std::string& text);
std::string WriteSolution(const Solution& solution);

// "UR", "-": the letters of one pass's keys.
std::string KeyLetters(uint8_t keys);

// How recorded keys reach the game: whether key is held in a pass whose
// recorded keys are keys. Only the arrows are ever recorded.
bool RecordedKeyHeld(uint8_t keys, Key key);

// The bit of an arrow key in a pass's keys (0 for any other key).
uint8_t RecordedKeyBit(Key key);

}  // namespace orch
