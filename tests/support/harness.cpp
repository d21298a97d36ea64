#include "support/harness.h"

#include <SDL.h>

#include <filesystem>
#include <random>

#include "game/failure.h"
#include "loop/main_loop.h"
#include "support/fixture_gfx.h"

namespace orch::test {
namespace {

std::string MakeProgramDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path() /
              ("orchardia-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  for (const char* folder : {"gfx", "sound", "midi", "scripts", "profiles", "levels"}) {
    std::filesystem::create_directories(base / folder);
  }
  return base.string();
}

}  // namespace

Harness::Harness() : programDir_(MakeProgramDir()), levelDir_(programDir_ + "/levels"), host_(programDir_) {
  WriteFixtureGfx(programDir_);
}

Harness::~Harness() {
  std::error_code ec;
  std::filesystem::remove_all(programDir_, ec);
}

void Harness::WriteLevel(int number, const LevelBuilder& level) {
  level.Write(levelDir_ + "/" + std::to_string(number) + ".Orl");
}

void Harness::CopyProgramData(const std::string& builtProgramDir) {
  namespace fs = std::filesystem;
  for (const char* folder : {"gfx", "sound", "midi", "scripts", "levels"}) {
    fs::path from = fs::path(builtProgramDir) / folder;
    if (!fs::exists(from)) continue;
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.is_regular_file()) {
        fs::copy_file(entry.path(), fs::path(programDir_) / folder / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      }
    }
  }
}

void Harness::WriteScript(int number, const std::string& bytes) {
  WriteFile(programDir_ + "/scripts/" + std::to_string(number) + ".ORS", bytes);
}

void Harness::SetLauncherValues(int16_t level, int16_t depth) {
  WorldState& w = World();
  w.ColourDepth = depth;
  w.Energy = 100;
  w.LevelDir = levelDir_;
  w.LevelNumber = level;
  w.Score = 0;
  w.PlayerName = "Tester";
}

bool Harness::Start(int16_t level, int16_t depth) {
  SetLauncherValues(level, depth);
  completed_ = false;
  running_ = false;
  try {
    PrepareGameStart();
    BeginGame();
  } catch (const ProgramEnded& end) {
    completed_ = end.completion;
    return false;
  } catch (const GameFailure&) {
    return false;
  }
  running_ = true;
  return true;
}

bool Harness::Pass(KeySet keys) {
  if (!running_) return false;
  fake().keys = keys;
  try {
    RunPass();
  } catch (const ProgramEnded& end) {
    completed_ = end.completion;
    running_ = false;
    return false;
  } catch (const GameFailure&) {
    running_ = false;  // a failure of the first pass ends the start
    return false;
  }
  if (World().GameRunning != kTrue) {
    FinishGame();
    running_ = false;
  }
  return running_;
}

int Harness::Passes(int n, KeySet keys) {
  int done = 0;
  while (done < n && running_) {
    Pass(keys);
    ++done;
  }
  return done;
}

void Harness::PlayScripted(const std::vector<KeySet>& keys, int16_t level, int16_t depth) {
  SetLauncherValues(level, depth);
  fake().keyScript = keys;
  fake().escapeWhenScriptEnds = true;
  completed_ = false;
  try {
    StartGame();
  } catch (const ProgramEnded& end) {
    completed_ = end.completion;
  } catch (const GameFailure&) {
  }
  running_ = false;
}

uint32_t Harness::BackPixel(int x, int y) {
  WorldState& w = World();
  return w.BackBuffer ? w.BackBuffer->PixelRGB(x, y) : 0;
}

}  // namespace orch::test
