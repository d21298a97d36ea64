#pragma once
// Opening and saving levels in the editor. A source (.level) is read as the
// compiler reads it; a level file (.Orl) through the decompiler, with its
// scripts from the scripts folder beside it. Saving name.level writes the
// canonical source, name.Orl beside it and the scripts into scripts/<n>.ORS
// there: every file whole or none of them, and nothing at all while the
// level has an error.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_data.h"

namespace orch::editor {

using levels::LevelData;

// Why a level cannot be opened or saved, as the author reads it (the file
// name, and a line and column where there is one).
class LevelIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A new level: a walled field of floor with a player start and an exit, the
// first tileset, music and font.
LevelData NewLevel();

// Where the scripts of a level file live: a scripts folder beside it, else
// one beside its folder (a program folder keeps levels/ and scripts/ side by
// side).
std::string ScriptsFolderFor(const std::string& levelFilePath);

// Reads a .level or a .Orl. Warnings of the reader go to warnings.
LevelData OpenLevel(const std::string& path, std::vector<std::string>* warnings = nullptr);

// Whether the source at path is already what a save writes for level (read
// from it): a hand-written one with comments, blank lines or its own layout
// is not, and a save rewrites it without them.
bool SourceIsCanonical(const std::string& path, const LevelData& level);

// The source path a save writes for a document: the path itself for a
// .level, the same name with .level for anything else.
std::string SourcePathFor(const std::string& path);
// name.level -> name.Orl; the scripts folder beside it.
std::string LevelFilePathFor(const std::string& sourcePath);
std::string ScriptsFolderOfSource(const std::string& sourcePath);
// The number a new script of the level takes: one the level does not use and
// whose <n>.ORS is not yet in the scripts folder of the source (every level
// of a folder shares it). A source whose name starts with a level number N
// counts from N * 100 + 1, as the shipped levels do; any other from 1.
int NewScriptNumber(const LevelData& level, const std::string& sourcePath);
// Whether the level file beside a source exists and is not older than it.
bool LevelFileIsCurrent(const std::string& sourcePath);

// The files a save writes, with their bytes: the source, the level file,
// and one script file per script. Throws LevelIoError when the level's
// source would not compile (naming the line and column of its fault).
std::vector<std::pair<std::string, std::string>> SavedFiles(const LevelData& level, const std::string& sourcePath,
                                                            std::vector<std::string>* warnings = nullptr);

// Writes the files of SavedFiles, all or none. Throws LevelIoError. Once
// they are written, the script files of removedScripts (scripts the level
// had at this path and has no more) are taken out of its scripts folder; one
// that cannot be is a warning.
void SaveLevel(const LevelData& level, const std::string& sourcePath, std::vector<std::string>* warnings = nullptr,
               const std::vector<int>& removedScripts = {});

}  // namespace orch::editor
