#pragma once
// The level compiler's commands for authors' figures.
//
//   orch-levelc figures [--jitter <replays>] <folder>     every level of a folder, then the set
//   orch-levelc figures [--jitter <replays>] <level> <solution> [<scripts folder>]
//   orch-levelc table [--jitter <replays>] <folder>       the README's level table
//   orch-levelc solve <level> [<scripts folder>]          the shortest route through a level
#include <string>
#include <vector>

namespace orch::levels {

// Each returns the program's exit status: 0, 1 after a printed error, 2 for
// a wrong command line.
int FiguresCommand(std::vector<std::string> args);
int TableCommand(std::vector<std::string> args);
int SolveCommand(const std::vector<std::string>& args);

}  // namespace orch::levels
