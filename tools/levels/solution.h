#pragma once
// The solution format of the game (game/solution.h), as the level tools use
// it: a fault in a solution is a SourceError with its line and column, like
// a fault in a level source.
#include <string>

#include "game/solution.h"

namespace orch::levels {

using orch::KeyLetters;
using orch::kKeyDown;
using orch::kKeyLeft;
using orch::kKeyRight;
using orch::kKeyUp;
using orch::Solution;
using orch::SolutionKey;
using orch::WriteSolution;

// Throws SourceError (level_data.h) with the line and column of a fault.
Solution ParseSolution(const std::string& text);

}  // namespace orch::levels
