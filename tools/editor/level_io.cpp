/*
 * Opens a level from a hand-written source or a compiled level file, and saves it as a source, a
 * level file and script files. Both directions reject text fields a source cannot hold through
 * CheckFieldsForSource, so a level that opens can also be saved. A save first builds every file's
 * bytes in SavedFiles, compiling the source it has just written. It then writes them together, and
 * only afterwards removes the script files of scripts the level dropped.
 */
#include "editor/level_io.h"

#include <cctype>
#include <filesystem>

#include "editor/script_check.h"
#include "game/paths.h"
#include "game/tiles.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_set.h"
#include "levels/level_source.h"

namespace orch::editor {
namespace fs = std::filesystem;
using namespace orch::levels;

LevelData NewLevel() {
  LevelData level;
  level.text1 = "A NEW LEVEL";
  level.tileset = "garden";
  level.music = "tune1";
  level.font = "amber";
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const bool edge = x == 0 || y == 0 || x == kColumns - 1 || y == kRows - 1;
      level.tiles[x][y] = edge ? TILE_WALL : TILE_FLOOR;
    }
  }
  level.tiles[1][1] = TILE_PLAYER_START;
  level.tiles[kColumns - 2][kRows - 2] = 8;  // the first exit picture
  return level;
}

std::string ScriptsFolderFor(const std::string& levelFilePath) {
  const fs::path folder = fs::path(levelFilePath).parent_path();
  std::error_code ec;
  // The folder's own scripts/ comes first, then its sibling, so levels/x.Orl finds
  // levels/../scripts; a path with no folder part looks in ../scripts.
  if (fs::is_directory(folder / "scripts", ec)) return (folder / "scripts").string();
  const fs::path besideFolder = (folder.empty() ? fs::path("..") : folder.parent_path()) / "scripts";
  if (fs::is_directory(besideFolder, ec)) return besideFolder.string();
  return "";
}

namespace {

// The file of script n in a scripts folder.
fs::path ScriptFileIn(const fs::path& scripts, int n) { return scripts / (std::to_string(n) + ".ORS"); }

bool IsLevelFile(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  // The extension is lower-cased first, so .Orl, .ORL and .orl all count as level files.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".orl";
}

// A text field that a source line or the level file cannot hold.
void CheckFieldsForSource(const LevelData& level, const std::string& path) {
  const std::string* texts[] = {&level.note,  &level.text1, &level.text2, &level.tileset,
                                &level.music, &level.note2, &level.font};
  const char* names[] = {"note", "text1", "text2", "tileset", "music", "note2", "font"};
  for (int f = 0; f < 7; ++f) {
    const std::string where = path + ": field " + std::to_string(f + 1) + " (" + names[f] + ") holds a ";
    for (char c : *texts[f]) {
      // A line feed is tested before the general control-character check so that it gets its own
      // hint.
      if (c == '\n') throw LevelIoError(where + "line feed (are the fields ended by CR LF instead of a lone CR?)");
      if (static_cast<unsigned char>(c) < ' ' || c == 127) {
        throw LevelIoError(where + "control character, which a level cannot keep");
      }
      if (c == '"') throw LevelIoError(where + "double quote, which the level file cannot hold");
    }
    // The game reads the tileset, music and font only below gfx and midi.
    const bool isName = texts[f] == &level.tileset || texts[f] == &level.music || texts[f] == &level.font;
    // Only tileset, music and font are file names; one that StaysInProgramDir refuses is an error
    // naming the field.
    if (isName && !StaysInProgramDir(*texts[f])) {
      throw LevelIoError(path + ": field " + std::to_string(f + 1) + " (" + names[f] + ") climbs out of its folder (\"" +
                         *texts[f] + "\"): no part of it may be \"..\"");
    }
  }
}

}  // namespace

LevelData OpenLevel(const std::string& path, std::vector<std::string>* warnings) {
  std::string bytes;
  try {
    // Read failures are rethrown as LevelIoError, so callers catch a single type.
    bytes = ReadWholeFile(path);
  } catch (const std::exception& e) {
    throw LevelIoError(e.what());
  }
  if (IsLevelFile(path)) {
    // Read once: with the scripts of the folder beside it when there is one.
    const std::string scripts = ScriptsFolderFor(path);
    LevelData level;
    try {
      // Without a scripts folder the level file is parsed alone; with one, ReadCompiledLevel also
      // takes its scripts and may add warnings.
      level = scripts.empty() ? ParseLevelFile(bytes) : ReadCompiledLevel(path, scripts, warnings);
    } catch (const std::exception& e) {
      throw LevelIoError(path + ": " + e.what());
    }
    // Checking here refuses, at open time, a level whose fields a later save would fail on.
    CheckFieldsForSource(level, path);
    return level;
  }
  try {
    // Source faults carry a line and column, reported as path:line:column: message.
    return ParseLevelSource(bytes, warnings);
  } catch (const SourceError& e) {
    throw LevelIoError(path + ":" + std::to_string(e.line()) + ":" + std::to_string(e.column()) + ": " + e.message());
  }
}

bool SourceIsCanonical(const std::string& path, const LevelData& level) {
  try {
    return ReadWholeFile(path) == WriteLevelSource(level);
  } catch (const std::exception&) {
    return true;  // nothing there to lose
  }
}

std::string SourcePathFor(const std::string& path) {
  if (path.empty()) return path;
  fs::path p(path);
  // For example, levels/12.Orl becomes levels/12.level, while a .level path is kept as it is.
  if (p.extension() == ".level") return path;
  return p.replace_extension(".level").string();
}

std::string LevelFilePathFor(const std::string& sourcePath) {
  return fs::path(sourcePath).replace_extension(".Orl").string();
}

std::string ScriptsFolderOfSource(const std::string& sourcePath) {
  return (fs::path(sourcePath).parent_path() / "scripts").string();
}

int NewScriptNumber(const LevelData& level, const std::string& sourcePath) {
  // An empty source path has no number and no scripts folder, so only the level's own scripts
  // count as taken.
  const int levelNumber = sourcePath.empty() ? 0 : LevelNumberOfName(fs::path(sourcePath).filename().string());
  const fs::path scripts = sourcePath.empty() ? fs::path() : fs::path(ScriptsFolderOfSource(sourcePath));
  const auto taken = [&](int n) {
    if (level.scripts.count(n)) return true;
    std::error_code error;
    return !scripts.empty() && fs::exists(ScriptFileIn(scripts, n), error);
  };
  // A level numbered beyond what a script number holds counts from 1.
  int n = levelNumber > 0 && levelNumber <= 327 ? levelNumber * 100 + 1 : 1;
  while (taken(n)) ++n;
  return n;
}

bool LevelFileIsCurrent(const std::string& sourcePath) {
  std::error_code error;
  const auto compiled = fs::last_write_time(LevelFilePathFor(sourcePath), error);
  // A missing level file is not current, and neither is one whose source's time cannot be read.
  if (error) return false;
  const auto written = fs::last_write_time(sourcePath, error);
  return !error && compiled >= written;
}

std::vector<std::pair<std::string, std::string>> SavedFiles(const LevelData& level, const std::string& sourcePath,
                                                            std::vector<std::string>* warnings) {
  CheckFieldsForSource(level, sourcePath);
  // Script faults stop the save before any bytes are built.
  if (const std::string fault = FirstScriptError(level); !fault.empty()) throw LevelIoError(sourcePath + ": " + fault);
  const std::string source = WriteLevelSource(level);
  LevelData compiled;
  try {
    // The level file and scripts come from compiling the written source, not from level itself, so
    // they match what the compiler makes of the saved source.
    compiled = ParseLevelSource(source, warnings);
  } catch (const SourceError& e) {
    throw LevelIoError(sourcePath + ":" + std::to_string(e.line()) + ":" + std::to_string(e.column()) + ": " +
                       e.message());
  }
  std::vector<std::pair<std::string, std::string>> files = {{sourcePath, source}};
  try {
    files.push_back({LevelFilePathFor(sourcePath), LevelFileBytes(compiled)});
  } catch (const FileError& e) {
    throw LevelIoError(sourcePath + ": " + e.what());
  }
  const fs::path scripts = ScriptsFolderOfSource(sourcePath);
  for (const auto& [number, lines] : compiled.scripts) {
    // Script files take the compiled level's numbers and go into scripts/ beside the source.
    files.push_back({ScriptFileIn(scripts, number).string(), ScriptFileBytes(lines)});
  }
  return files;
}

void SaveLevel(const LevelData& level, const std::string& sourcePath, std::vector<std::string>* warnings,
               const std::vector<int>& removedScripts) {
  auto files = SavedFiles(level, sourcePath, warnings);
  try {
    WriteFilesAtomically(files);
  } catch (const std::exception& e) {
    throw LevelIoError(e.what());
  }
  // Removal comes only after every file was written; a failed write throws before reaching here.
  const fs::path scripts = ScriptsFolderOfSource(sourcePath);
  for (int number : removedScripts) {
    // A number the level holds again is kept, because this save has just written its file.
    if (level.scripts.count(number)) continue;
    const fs::path file = ScriptFileIn(scripts, number);
    std::error_code error;
    fs::remove(file, error);
    // A failed removal only warns, and with no warnings list it passes silently.
    if (error && warnings) warnings->push_back(file.string() + " could not be removed: " + error.message());
  }
}

}  // namespace orch::editor
