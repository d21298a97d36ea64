/*
 * Checks a level file and an optional scripts folder on disk before any window opens, then plays
 * that one file as a new game by filling the shared world state and calling StartGame. A
 * GameFailure thrown while starting is recorded in the world state as an unplayable outcome. After
 * StartGame returns, the outcome left in the world state is mapped to an exit status and message.
 * The level file and scripts folder are cleared first, so a later game does not inherit them.
 */
#include "loop/one_level_game.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/failure.h"
#include "game/world_state.h"
#include "loop/main_loop.h"

namespace orch {
namespace {

std::string FileFault(const std::string& path) {
  if (path.empty()) return "no level file was named";
  std::error_code ec;
  // With an error code given, status does not throw; a path whose status cannot be read comes back
  // unknown, and exists treats that as missing.
  std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "there is no such file";
  if (std::filesystem::is_directory(status)) return "it is a folder, not a level file";
  if (!std::filesystem::is_regular_file(status)) return "it is not a plain file";
  // Opening is the last check, because a plain file that exists may still refuse to be read.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "it cannot be read";
  return {};
}

std::string FolderFault(const std::string& path) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "there is no such folder";
  if (!std::filesystem::is_directory(status)) return "it is not a folder";
  return {};
}

std::string CannotPlay(const std::string& path, const std::string& why) { return "cannot play " + path + ": " + why; }

}  // namespace

std::string OneLevelFileFault(const std::string& levelFile, const std::string& scriptDir) {
  if (std::string fault = FileFault(levelFile); !fault.empty()) return CannotPlay(levelFile, fault);
  // An empty folder name means the program's own scripts, so there is nothing to check.
  if (scriptDir.empty()) return {};
  std::string fault = FolderFault(scriptDir);
  return fault.empty() ? fault : "cannot use the scripts folder " + scriptDir + ": " + fault;
}

OneLevelGameEnd PlayOneLevelGame(const std::string& levelFile, const std::string& scriptDir, int16_t colourDepth) {
  if (std::string fault = OneLevelFileFault(levelFile, scriptDir); !fault.empty()) {
    return {kOneLevelNotPlayable, fault};
  }
  WorldState& w = World();
  // What the launcher's Start does for a new game, on the one file.
  w.ColourDepth = colourDepth;
  w.LevelFile = levelFile;
  w.ScriptDir = scriptDir;
  // Playing is reset here because it is the outcome that still stands if the game ends without
  // leaving the level or failing.
  w.OneLevelOutcome = OneLevelEnd::Playing;
  w.OneLevelFailure.clear();
  w.LevelNumber = 1;
  w.Score = 0;
  w.Energy = 100;
  try {
    StartGame();
  } catch (const GameFailure& failure) {
    // A start that failed before its first frame: the level, its pictures or
    // the display.
    if (w.OneLevelOutcome != OneLevelEnd::Unplayable) {
      // An outcome already marked Unplayable keeps its own, earlier reason rather than the thrown
      // one.
      w.OneLevelOutcome = OneLevelEnd::Unplayable;
      w.OneLevelFailure = failure.what();
    }
  }
  // Nothing of the one file stays for a game after this one.
  w.LevelFile.clear();
  w.ScriptDir.clear();
  switch (w.OneLevelOutcome) {
    case OneLevelEnd::Left: return {kOneLevelReached, {}};
    case OneLevelEnd::Unplayable: return {kOneLevelNotPlayable, CannotPlay(levelFile, w.OneLevelFailure)};
    case OneLevelEnd::Playing: break;
  }
  // Still Playing after StartGame returns means the level was neither left nor failed, so the game
  // was abandoned.
  return {kOneLevelAbandoned, {}};
}

}  // namespace orch
