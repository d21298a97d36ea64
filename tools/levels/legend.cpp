/*
 * Maps grid characters to cell values. Tiles use their own fixed table of symbols, while links and
 * triggers share one number legend built once. BuiltInChar reverses either table by a linear
 * search.
 */
#include "levels/legend.h"

namespace orch::levels {
namespace {

// For example, 'c' gives 10 + 2 = 12 and 'C' gives 36 + 2 = 38; 0 has only '.', and there is no
// '0'.
std::map<char, int16_t> NumberLegend() {
  // '.' for 0; 1-9; a-z for 10-35; A-Z for 36-61.
  std::map<char, int16_t> m{{'.', 0}};
  for (int i = 1; i <= 9; ++i) m[static_cast<char>('0' + i)] = static_cast<int16_t>(i);
  for (int i = 0; i < 26; ++i) {
    m[static_cast<char>('a' + i)] = static_cast<int16_t>(10 + i);
    m[static_cast<char>('A' + i)] = static_cast<int16_t>(36 + i);
  }
  return m;
}

}  // namespace

const char* GridName(LayerKind kind) {
  switch (kind) {
    case LayerKind::Tiles:
      return "tiles";
    case LayerKind::Links:
      return "links";
    case LayerKind::Triggers:
      return "triggers";
  }
  // Reached only with a value outside the three enumerators.
  return "";
}

const char* EntryWord(LayerKind kind) {
  switch (kind) {
    case LayerKind::Tiles:
      return "tile";
    case LayerKind::Links:
      return "link";
    case LayerKind::Triggers:
      return "trigger";
  }
  return "";
}

const std::map<char, int16_t>& BuiltInLegend(LayerKind kind) {
  static const std::map<char, int16_t> tiles = {
      {'.', 0},  {'#', 1},  {'~', 2},  {':', 3},  {'P', 5},  {'X', 8},  {'1', 13}, {'2', 18},
      {'3', 23}, {'4', 28}, {'H', 33}, {'B', 38}, {'S', 43}, {'D', 48}, {'K', 58}, {'c', 59},
      {'C', 68}, {'O', 77}, {'A', 78}, {'V', 79}, {'Z', 80},
      // scenery of the shipped tilesets: tree, rock, fence, berry bush
      {'T', 81}, {'R', 82}, {'F', 83}, {'Y', 84}};
  // Built on the first call and shared by links and triggers.
  static const std::map<char, int16_t> numbers = NumberLegend();
  return kind == LayerKind::Tiles ? tiles : numbers;
}

// A linear search in character order; each value has at most one character in both tables, and a
// tile value such as 4 gives nullopt.
std::optional<char> BuiltInChar(LayerKind kind, int16_t value) {
  for (const auto& [c, v] : BuiltInLegend(kind)) {
    if (v == value) return c;
  }
  return std::nullopt;
}

// Accepts '!' through '~'; blanks, control characters, DEL and bytes above 127 are refused,
// whether char is signed or not.
bool IsGridChar(char c) { return c > ' ' && c < 127; }

}  // namespace orch::levels
