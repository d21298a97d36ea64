#pragma once
// A recorded way through a level: the seed of the random source and the keys
// held in every pass.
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

namespace orch::levels {

// Keys of one pass, as a bit set.
enum SolutionKey : uint8_t { kKeyLeft = 1, kKeyUp = 2, kKeyRight = 4, kKeyDown = 8 };

struct Solution {
  uint32_t seed = 0;
  std::vector<uint8_t> passes;  // keys of each pass
};

// Throws SourceError (level_data.h) with the line and column of a fault.
Solution ParseSolution(const std::string& text);
std::string WriteSolution(const Solution& solution);

// "UR", "-": the letters of one pass's keys.
std::string KeyLetters(uint8_t keys);

}  // namespace orch::levels
