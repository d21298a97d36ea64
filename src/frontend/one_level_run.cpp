#include "frontend/one_level_run.h"

#include <cstdio>

#include "flow/game_end.h"
#include "frontend/launcher_actions.h"
#include "frontend/launcher_settings.h"
#include "frontend/quit_signals.h"
#include "game/failure.h"
#include "loop/one_level_game.h"

namespace orch {

int RunOneLevel(const std::string& levelFile, const std::string& scriptDir) {
  // SIGINT, SIGTERM and SIGHUP end the game as a closed window does.
  QuitSignalWatch watch([] {
    try {
      GameWindowClosedByUser();
    } catch (const GameFailure&) {
      // the game's pass stops at the yield this handler runs in
    }
  });
  // The colour depth the launcher would start with; nothing is written.
  const int16_t depth = ColourDepthOf(ShownColourEntry());
  OneLevelGameEnd end = PlayOneLevelGame(levelFile, scriptDir, depth);
  if (!end.message.empty()) std::fprintf(stderr, "orchardia: %s\n", end.message.c_str());
  return end.status;
}

}  // namespace orch
