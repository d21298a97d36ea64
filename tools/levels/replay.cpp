/*
 * Lays out a level set as files in a temporary program directory and plays one game on it, pass by
 * pass, with recorded keys. ReplaySet writes the level and script files when built and removes the
 * directory when destroyed. ReplayGame resets the world state, installs its ReplayPlatform as
 * host, starts the level, and puts the earlier host back when destroyed. Play feeds one key byte
 * per pass and checks the outcome after each pass; Die forces a death and clears the counts.
 */
#include "levels/replay.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "loop/main_loop.h"

namespace orch::levels {
namespace fs = std::filesystem;
namespace {

std::string MakeTemporaryDir() {
  // mkdtemp rewrites the trailing six X's in place, so the string's own buffer becomes the new
  // directory's name.
  std::string pattern = (fs::temp_directory_path() / "orch-replay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder for the replay");
  return pattern;
}

std::string Where(int column, int row, int energy) {
  return "at column " + std::to_string(column) + ", row " + std::to_string(row) + " with energy " +
         std::to_string(energy);
}

std::string PlayerPlace() {
  const WorldState& w = World();
  // Positions are in pixels and cells are 16 wide: PlayerX 37 gives column 2.
  return Where(w.PlayerX / 16, w.PlayerY / 16, w.Energy);
}

}  // namespace

bool IsDeathTitle(const std::string& title) {
  // A title counts as a death when it matches the report title of any cause from 0 to 3.
  for (int16_t cause = 0; cause <= 3; ++cause) {
    if (title == DeathReportFor(cause).title) return true;
  }
  return false;
}

ReplaySet::ReplaySet(const std::map<int, LevelData>& levels) : programDir_(MakeTemporaryDir()) {
  try {
    fs::create_directories(programDir_ + "/levels");
    fs::create_directories(programDir_ + "/scripts");
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [number, level] : levels) {
      files.push_back({levelDir() + "/" + std::to_string(number) + ".Orl", LevelFileBytes(level)});
      for (const auto& [n, lines] : level.scripts) {
        files.push_back({programDir_ + "/scripts/" + std::to_string(n) + ".ORS", ScriptFileBytes(lines)});
      }
    }
    WriteFilesAtomically(files);
  } catch (...) {
    std::error_code ec;
    fs::remove_all(programDir_, ec);
    throw;
  }
}

ReplaySet::~ReplaySet() {
  std::error_code ec;
  fs::remove_all(programDir_, ec);
}

ReplayGame::ReplayGame(const ReplaySet& set, int level, uint32_t seed)
    : platform_(std::make_unique<ReplayPlatform>(set.programDir(), seed)), level_(level) {
  try {
    previousHost_ = &Host();
  } catch (const GameFailure&) {
    previousHost_ = nullptr;  // none was set
  }
  // Reset first so no field from an earlier game carries into the new-game values written below.
  ResetWorld();
  SetHost(platform_.get());
  // What the launcher's Start writes for a new game.
  WorldState& w = World();
  w.ColourDepth = 16;
  w.Energy = 100;
  w.LevelDir = set.levelDir();
  w.LevelNumber = static_cast<int16_t>(level);
  w.Score = 0;
  w.PlayerName = "Replay";
  try {
    PrepareGameStart();
    BeginGame();
    running_ = true;
  } catch (const ReplayEnded&) {
    result_.failure = "the level did not start: its file did not load";
  } catch (const GameFailure& e) {
    result_.failure = std::string("the level did not start: ") + e.what();
  }
}

ReplayGame::~ReplayGame() {
  if (running_) {
    try {
      FinishGame();
    } catch (const GameFailure&) {
      // the window is gone either way
    }
  }
  SetHost(previousHost_);
}

const ReplayResult& ReplayGame::Play(const std::vector<uint8_t>& keys) {
  WorldState& w = World();
  for (uint8_t k : keys) {
    if (stopped()) return result_;
    platform_->keys = k;
    // Only this pass's message boxes are looked at afterwards.
    platform_->boxes.clear();
    ++result_.passes;
    const int16_t x = w.PlayerX, y = w.PlayerY;
    try {
      RunPass();
    } catch (const ReplayEnded& end) {
      running_ = false;
      // Reaching the completion screen finishes the level with reachedLevel left at 0.
      result_.finished = result_.completion = end.completion;
      result_.failure = end.completion ? "" : "the game ended without its completion screen";
      return result_;
    } catch (const GameFailure& e) {
      running_ = false;
      result_.failure = std::string("the game failed: ") + e.what();
      return result_;
    }
    // Boxes are checked first: a death restarts the level, and the box keeps where the player
    // stood before that restart.
    for (const ReplayPlatform::Box& box : platform_->boxes) {
      if (IsDeathTitle(box.title)) {
        result_.died = true;
        result_.failure = "death (" + box.title + ") in pass " + std::to_string(result_.passes) + ", " +
                          Where(box.column, box.row, box.energy);
        return result_;
      }
    }
    if (w.GameRunning != kTrue) {
      FinishGame();
      running_ = false;
      result_.failure = "the game ended in pass " + std::to_string(result_.passes);
      return result_;
    }
    // A different level number means the level was left by an exit or a script jump, which clears
    // any earlier failure.
    if (w.LevelNumber != level_) {
      result_.finished = true;
      result_.reachedLevel = w.LevelNumber;
      result_.failure.clear();
      return result_;
    }
    if (w.PlayerX != x || w.PlayerY != y) ++result_.movingPasses;
  }
  // Running out of keys only records a stall; nothing is marked finished, so a later Play goes on
  // from here.
  if (!stopped()) {
    result_.failure = "still on the level after " + std::to_string(result_.passes) + " passes, " + PlayerPlace();
  }
  return result_;
}

void ReplayGame::Die() {
  if (stopped()) return;
  try {
    KillPlayer(3);
  } catch (const ReplayEnded& end) {
    running_ = false;
    result_.failure = end.completion ? "the level did not load again after a death" : "the game ended at a death";
    return;
  } catch (const GameFailure& e) {
    running_ = false;
    result_.failure = std::string("the restart after a death failed: ") + e.what();
    return;
  }
  // After a good restart the result is wiped, so passes and movingPasses count again from 0.
  platform_->boxes.clear();
  result_ = ReplayResult{};
}

ReplayResult Replay(const ReplaySet& set, int level, const Solution& solution) {
  ReplayGame game(set, level, solution.seed);
  return game.Play(solution.passes);
}

}  // namespace orch::levels
