#pragma once
// A one-level game, for an author trying a level: one level file played on
// its own as level 1, with its scripts from a folder of the author's. A
// death starts the level again from its file, as in any game; leaving the
// level (its exit, or a script's jump to another level) ends the game. No
// other level, no completion screen, nothing saved.
#include <cstdint>
#include <string>

namespace orch {

// How a one-level game ended, as the program's exit status.
constexpr int kOneLevelReached = 0;     // the level was left: its exit, or a jump away
constexpr int kOneLevelNotPlayable = 1; // the file could not be played; message says why
constexpr int kOneLevelAbandoned = 3;   // Escape, or the game window closed

struct OneLevelGameEnd {
  int status = kOneLevelAbandoned;
  std::string message;  // for kOneLevelNotPlayable: "cannot play <file>: <why>"
};

// Why levelFile cannot be played with the scripts of scriptDir ("" for the
// program's own), found without opening any window: "cannot play <file>:
// there is no such file", "cannot use the scripts folder <dir>: there is no
// such folder" and the like; empty when the file can at least be read (the
// game's loader judges the rest).
std::string OneLevelFileFault(const std::string& levelFile, const std::string& scriptDir);

// Plays levelFile, taken as a plain path, with the scripts of scriptDir (""
// for the program's own scripts folder) at the given colour depth, and
// returns when the game has ended. Score starts at 0 and Energy at 100.
OneLevelGameEnd PlayOneLevelGame(const std::string& levelFile, const std::string& scriptDir, int16_t colourDepth);

}  // namespace orch
