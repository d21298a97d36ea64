#include "flow/level_flow.h"

#include <cstdint>

#include "audio/sound.h"
#include "flow/game_end.h"
#include "flow/level_loader.h"
#include "flow/level_records.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/platform.h"
#include "game/tiles.h"
#include "game/world_state.h"

namespace orch {
namespace {

constexpr DeathReport kDeaths[] = {
    {"\\sound\\die1.wav", "Drowning",
     "You have drowned in the deep suffocating water of Orchardia, never to resurface again.........."},
    {"\\sound\\die2.wav", "Crushed",
     "The very life force that has kept you going has finally been pressed out of you...."},
    {"\\sound\\die3.wav", "Robot",
     "The Lethal Hunting Drones, with precise precision have caught up with you, you stood no chance......"},
    {"\\sound\\die0.wav", "Death",
     "I am sorry but you have died, you will have to start this level again and lose 5000 points......"},
};

constexpr int16_t kDeathPenalty = 5000;

}  // namespace

const DeathReport& DeathReportFor(int16_t cause) {
  if (cause >= 0 && cause <= 2) return kDeaths[cause];
  return kDeaths[3];
}

std::string LevelFilePath(const std::string& levelDir, int16_t number) {
  return ResolvePath(levelDir + "\\" + DecimalText(number) + ".Orl");
}

void NextLevel() {
  WorldState& w = World();
  // No level starts once the game window has been closed under the game.
  if (w.GameWindowClosed) throw GameFailure("the game window is closed");
  if (!w.LevelDir.empty() && w.LevelDir.back() == '\\') w.LevelDir.pop_back();
  if (w.Demo.Loaded) {
    // A demonstration never goes on to another level: it has shown the way
    // out (or died), and ends at the top of the next pass.
    w.Demo.Left = true;
    w.LevelNumber = w.Demo.Level;
    PlaySound("\\sound\\end.wav");
    return;
  }
  if (!w.Demo.Running) NoteLevelStart(static_cast<int32_t>(w.LevelNumber) + 1);
  w.SpeedBoost = kFalse;
  PlaySound("\\sound\\end.wav");
  w.DroneActive = {kFalse, kFalse, kFalse};
  w.Energy = 100;
  w.LevelStartTime = ToInt32(Host().TimeOfDay());
  w.LevelNumber = Add16(w.LevelNumber, 1);
  if (w.LevelFile.empty()) {
    LoadLevel(LevelFilePath(w.LevelDir, w.LevelNumber));
    return;
  }
  // A one-level game: its file is level 1, read afresh at every start, and
  // any other number means the level has been left.
  if (w.LevelNumber != 1) EndOneLevelGame(OneLevelEnd::Left, "the level was left");
  try {
    ReadLevelFile(w.LevelFile);
  } catch (const GameFailure& failure) {
    EndOneLevelGame(OneLevelEnd::Unplayable, failure.what());
  }
}

void KillPlayer(int16_t cause) {
  WorldState& w = World();
  const DeathReport& report = DeathReportFor(cause);
  PlaySound(report.sound);
  Host().MessageBox(report.title, report.text, BoxIcon::Information);
  // The score stops at the bottom of its range, so the level still restarts.
  int32_t score = static_cast<int32_t>(w.Score) - kDeathPenalty;
  w.Score = static_cast<int16_t>(score < -32768 ? -32768 : score);
  if (!w.Demo.Running && w.Run.Deaths < INT32_MAX) ++w.Run.Deaths;
  w.LevelNumber = Add16(w.LevelNumber, -1);
  NextLevel();
}

void OpenDoors(int16_t id) {
  WorldState& w = World();
  PlaySound("\\sound\\door.wav");
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (w.LinkMap(x, y) == id && w.TileMap(x, y) == TILE_CLOSED_DOOR) w.TileMap(x, y) = TILE_OPENING_DOOR;
    }
  }
  w.RedrawBackground = kTrue;
}

void CheckDroneContact() {
  WorldState& w = World();
  for (int d = 0; d < 3; ++d) {
    if (w.DroneX[d] == w.PlayerX && w.DroneY[d] == w.PlayerY && w.DroneActive[d] == kTrue) KillPlayer(2);
  }
}

}  // namespace orch
