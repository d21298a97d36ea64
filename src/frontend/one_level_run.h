#pragma once
// The program run for one level file (--play-level): no intro, no launcher,
// no profile or setting written; the game window opens on the level and the
// program ends when the level is left.
#include <string>

namespace orch {

// Plays the file with the scripts of scriptDir ("" for the program's own)
// and returns the program's exit status: 0 when the level was left by its
// exit (or a script's jump), 3 after Escape, a closed window or a quit
// signal, 1 when the file cannot be played (said on standard error).
int RunOneLevel(const std::string& levelFile, const std::string& scriptDir);

}  // namespace orch
