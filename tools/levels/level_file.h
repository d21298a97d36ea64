#pragma once
// The compiled forms the game reads: the level file (one quoted item of 3607
// CR-terminated fields, each layer column by column) and the script file (a
// count line, then the command lines, each ended by CR LF).
#include <string>
#include <vector>

#include "levels/level_data.h"

namespace orch::levels {

// The exact bytes of the level file. The texts must already be valid (the
// source reader checks them); a CR or a double quote in one throws FileError.
std::string LevelFileBytes(const LevelData& level);

// Reads a level file the way the game does: leading blanks, the quoted item,
// 3607 CR-terminated fields, numbers by the game's own conversion. Throws
// FileError, naming the field, where the game's load would fail.
LevelData ParseLevelFile(const std::string& bytes);

// A compiled level with the scripts its triggers run, read from the scripts
// folder (none when it is empty). A script that is missing or unreadable is
// left out with a warning. Throws FileError for the level file itself.
LevelData ReadCompiledLevel(const std::string& levelPath, const std::string& scriptsDir,
                            std::vector<std::string>* warnings = nullptr);

// The bytes of a script file for these command lines.
std::string ScriptFileBytes(const std::vector<std::string>& lines);

// The command lines a script file announces. Lines end in CR LF, a lone CR
// or a lone LF. Throws FileError when the count is missing or the file ends
// before the announced number of lines.
std::vector<std::string> ParseScriptFile(const std::string& bytes);

}  // namespace orch::levels
