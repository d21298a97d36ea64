/*
 * Converts between a solution's text and its seed plus one key byte per pass. Parsing expands each
 * run line into that many equal passes, and writing folds equal neighbouring passes back into run
 * lines.
 */
#include "game/solution.h"

namespace orch {
namespace {

// Ten digits at most keeps v below 10^10, so it cannot overflow before the limit test; signs and
// blanks fail.
bool ParseCount(const std::string& s, uint64_t limit, uint64_t* out) {
  if (s.empty() || s.size() > 10) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > limit) return false;
  *out = v;
  return true;
}

}  // namespace

std::string KeyLetters(uint8_t keys) {
  std::string s;
  if (keys & kKeyLeft) s += 'L';
  if (keys & kKeyUp) s += 'U';
  if (keys & kKeyRight) s += 'R';
  if (keys & kKeyDown) s += 'D';
  // No keys are written as "-", the one spelling the parser takes for an empty pass.
  return s.empty() ? "-" : s;
}

uint8_t RecordedKeyBit(Key key) {
  switch (key) {
    case Key::Left:
      return kKeyLeft;
    case Key::Up:
      return kKeyUp;
    case Key::Right:
      return kKeyRight;
    case Key::Down:
      return kKeyDown;
    case Key::Escape:
    case Key::Tab:
    case Key::Demo:
      return 0;
  }
  return 0;
}

bool RecordedKeyHeld(uint8_t keys, Key key) { return (keys & RecordedKeyBit(key)) != 0; }

Solution ParseSolution(const std::string& text) {
  Solution solution;
  bool seeded = false;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and '#' lines are skipped but still counted, so errors name the file's own line.
    if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
    size_t blank = line.find(' ');
    // Only the first blank splits, so "R  12" leaves " 12" as the count, which then fails.
    if (blank == std::string::npos) throw SolutionError(lineNumber, 1, "expected \"<keys> <passes>\" or \"seed <n>\"");
    std::string head = line.substr(0, blank);
    std::string tail = line.substr(blank + 1);
    uint64_t n = 0;
    if (head == "seed") {
      if (seeded) throw SolutionError(lineNumber, 1, "a second seed");
      // Column 6 is the first character after "seed ".
      if (!ParseCount(tail, 0xFFFFFFFFull, &n)) {
        throw SolutionError(lineNumber, 6, "the seed is a whole number in 0..4294967295");
      }
      solution.seed = static_cast<uint32_t>(n);
      seeded = true;
      continue;
    }
    uint8_t keys = 0;
    if (head != "-") {
      for (size_t i = 0; i < head.size(); ++i) {
        uint8_t bit = head[i] == 'L' ? kKeyLeft : head[i] == 'U' ? kKeyUp : head[i] == 'R' ? kKeyRight
                    : head[i] == 'D' ? kKeyDown : 0;
        // A repeated letter, as in "LL", fails like an unknown one, at that letter's column.
        if (bit == 0 || (keys & bit)) {
          throw SolutionError(lineNumber, static_cast<int>(i) + 1, "keys are the letters L, U, R, D, each once, or \"-\"");
        }
        keys |= bit;
      }
    }
    // Zero is refused, and one line gives at most a million passes.
    if (!ParseCount(tail, 1000000, &n) || n == 0) {
      throw SolutionError(lineNumber, static_cast<int>(blank) + 2, "the number of passes is a whole number from 1");
    }
    // Cannot overflow: the size is at most kMaxSolutionPasses and n at most a million.
    if (solution.passes.size() + n > kMaxSolutionPasses) {
      throw SolutionError(lineNumber, static_cast<int>(blank) + 2,
                          "the solution is longer than " + std::to_string(kMaxSolutionPasses) + " passes");
    }
    solution.passes.insert(solution.passes.end(), n, keys);
  }
  // Reported on the line just after the text's last line.
  if (!seeded) throw SolutionError(lineNumber + 1, 1, "the solution has no \"seed\" line");
  return solution;
}

std::string WriteSolution(const Solution& solution) {
  std::string out = "seed " + std::to_string(solution.seed) + "\n";
  size_t i = 0;
  while (i < solution.passes.size()) {
    size_t j = i;
    while (j < solution.passes.size() && solution.passes[j] == solution.passes[i]) ++j;
    out += KeyLetters(solution.passes[i]) + " " + std::to_string(j - i) + "\n";
    i = j;
  }
  return out;
}

}  // namespace orch
