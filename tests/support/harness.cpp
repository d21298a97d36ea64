/*
 * Runs the game headless for tests. The constructor makes a fresh temporary program directory with
 * the game's folders and the fixture bitmaps, then installs the fake host. Start sets the launcher
 * values and runs the game up to its first pass. Pass then runs one pass at a time and turns a
 * thrown ProgramEnded, a GameFailure or a cleared GameRunning into an Outcome. PlayScripted
 * instead runs StartGame's whole loop from a key script. Ended records the result, so any later
 * Pass returns kNoGame.
 */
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

// This depends on the declaration order: programDir_ is built before levelDir_ and host_ read it.
Harness::Harness() : programDir_(MakeProgramDir()), levelDir_(programDir_ + "/levels"), host_(programDir_) {
  WriteFixtureGfx(programDir_);
}

Harness::~Harness() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(programDir_, ec);
}

void Harness::WriteLevel(int number, const LevelBuilder& level) {
  level.Write(levelDir_ + "/" + std::to_string(number) + ".Orl");
}

void Harness::CopyProgramData(const std::string& builtProgramDir) {
  namespace fs = std::filesystem;
  for (const char* folder : {"gfx", "sound", "midi", "scripts", "levels"}) {
    fs::path from = fs::path(builtProgramDir) / folder;
    // A folder missing from the built directory is skipped. Only regular files at the top level
    // are copied, and profiles is never copied.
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
  // These are fixed start values: energy 100, score 0 and player "Tester".
  WorldState& w = World();
  w.ColourDepth = depth;
  w.Energy = 100;
  w.LevelDir = levelDir_;
  w.LevelNumber = level;
  w.Score = 0;
  w.PlayerName = "Tester";
}

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
  switch (outcome) {
    case Outcome::kGoesOn: return out << "the game goes on";
    case Outcome::kBackToLauncher: return out << "back to the launcher (Escape or the window closed)";
    case Outcome::kCompletionScreen: return out << "the completion screen";
    case Outcome::kProgramEnded: return out << "the program ended";
    case Outcome::kStartFailed: return out << "the start failed";
    case Outcome::kNoGame: return out << "no game was running";
  }
  // This is reached only for a value outside the named enumerators.
  return out << "outcome " << static_cast<int>(outcome);
}

PassResult Harness::Ended(Outcome how) {
  // Every ending goes through here, so running_ goes false and later passes do nothing.
  running_ = false;
  completed_ = how == Outcome::kCompletionScreen;
  outcome_ = how;
  return how;
}

namespace {

Outcome EndOf(const ProgramEnded& end) {
  return end.completion ? Outcome::kCompletionScreen : Outcome::kProgramEnded;
}

}  // namespace

PassResult Harness::Start(int16_t level, int16_t depth) {
  SetLauncherValues(level, depth);
  try {
    PrepareGameStart();
    BeginGame();
  } catch (const ProgramEnded& end) {
    return Ended(EndOf(end));
  } catch (const GameFailure&) {
    return Ended(Outcome::kStartFailed);
  }
  // These are reached only when both PrepareGameStart and BeginGame returned normally.
  running_ = true;
  completed_ = false;
  outcome_ = Outcome::kGoesOn;
  return outcome_;
}

PassResult Harness::Pass(KeySet keys) {
  if (!running_) return Outcome::kNoGame;
  fake().keys = keys;
  try {
    RunPass();
  } catch (const ProgramEnded& end) {
    return Ended(EndOf(end));
  } catch (const GameFailure&) {
    return Ended(Outcome::kStartFailed);  // only a failure of the first pass gets out of it
  }
  // The pass returned normally but the game stopped running. FinishGame runs the game's own
  // shutdown before the result is reported as a return to the launcher.
  if (World().GameRunning != kTrue) {
    FinishGame();
    return Ended(Outcome::kBackToLauncher);
  }
  return outcome_;
}

int Harness::Passes(int n, KeySet keys) {
  int done = 0;
  // The count includes the pass that ended the game. If the third of five passes ends it, the
  // result is 3.
  while (done < n && running_) {
    Pass(keys);
    ++done;
  }
  return done;
}

PassResult Harness::PlayScripted(const std::vector<KeySet>& keys, int16_t level, int16_t depth) {
  SetLauncherValues(level, depth);
  fake().keyScript = keys;
  // Holding Escape once the script runs out makes sure StartGame's loop ends.
  fake().escapeWhenScriptEnds = true;
  try {
    StartGame();
  } catch (const ProgramEnded& end) {
    return Ended(EndOf(end));
  } catch (const GameFailure&) {
    return Ended(Outcome::kStartFailed);
  }
  // A StartGame that returns without throwing counts as a return to the launcher.
  return Ended(Outcome::kBackToLauncher);
}

uint32_t Harness::BackPixel(int x, int y) {
  WorldState& w = World();
  // With no back buffer yet, the result is 0.
  return w.BackBuffer ? w.BackBuffer->PixelRGB(x, y) : 0;
}

}  // namespace orch::test
