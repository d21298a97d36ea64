/*
 * Parses a solution with the game's parser and rethrows its SolutionError as a SourceError with
 * the same line and column.
 */
#include "levels/solution.h"

#include "levels/level_data.h"

namespace orch::levels {

Solution ParseSolution(const std::string& text) {
  try {
    return orch::ParseSolution(text);
  } catch (const SolutionError& e) {
    throw SourceError(e.line(), e.column(), e.message());
  }
}

}  // namespace orch::levels
