#include "scripts/script_commands.h"

#include <cstdint>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/paths.h"
#include "game/pause.h"
#include "game/platform.h"
#include "game/world_state.h"
#include "gameplay/energy.h"
#include "scripts/number_text.h"

namespace orch {
namespace {

int16_t ArgumentNumber(const std::string& argument) { return TextToInt16(argument); }

std::string ArgumentText(const std::string& argument) { return GeneralNumberText(TextToNumber(argument)); }

void SetX(const std::string& argument) { World().Script.X = ArgumentNumber(argument); }
void SetY(const std::string& argument) { World().Script.Y = ArgumentNumber(argument); }
void SetV(const std::string& argument) { World().Script.V = ArgumentNumber(argument); }
void SetS(const std::string& argument) { World().Script.S = ArgumentText(argument); }
void SetT(const std::string& argument) { World().Script.T = ArgumentText(argument); }

void ShowMessage(const std::string& argument) {
  Host().MessageBox(World().Script.S, argument, BoxIcon::Information);
}

void PlayScriptSound(const std::string& argument) {
  // A script names a sound below the program directory and nothing else.
  if (!StaysInProgramDir(argument)) throw GameFailure("a script sound outside the program directory: " + argument);
  PlaySound(argument);
}

void ChangeBlock(const std::string&) {
  WorldState& w = World();
  w.TileMap(w.Script.X, w.Script.Y) = w.Script.V;  // outside the map throws and changes nothing
  w.RedrawBackground = kTrue;
}

void MovePlayer(const std::string&) {
  WorldState& w = World();
  // Both products are checked before the player moves at all.
  int16_t x = Mul16(TILE_SIZE, w.Script.X);
  int16_t y = Mul16(TILE_SIZE, w.Script.Y);
  w.PlayerX = x;
  w.PlayerY = y;
}

void ChangeHealth(const std::string&) {
  WorldState& w = World();
  // No energy stays below 0: a result of 0 or less is a death, which the
  // energy status carries out at exactly 0.
  int32_t sum = static_cast<int32_t>(w.Energy) + w.Script.V;
  w.Energy = sum <= 0 ? int16_t{0} : Add16(w.Energy, w.Script.V);
  UpdateStatus(static_cast<int16_t>(kScriptDeathCause));
}

void AddPoints(const std::string&) {
  WorldState& w = World();
  w.Score = Add16(w.Score, w.Script.V);
}

void JumpToLevel(const std::string&) {
  WorldState& w = World();
  w.LevelNumber = Add16(w.Script.V, -1);
  NextLevel();
}

void OpenScriptDoors(const std::string&) { OpenDoors(World().Script.V); }

void Wait(const std::string&) { Pause(World().Script.V); }

struct ScriptCommand {
  const char* word;
  void (*run)(const std::string& argument);
};

// Looked up in this order; the first word that matches runs.
constexpr ScriptCommand kCommands[] = {
    {"SET_X", SetX},         {"SET_Y", SetY},       {"SET_V", SetV},          {"SET_S", SetS},
    {"SET_T", SetT},         {"S_MSG", ShowMessage}, {"P_SND", PlayScriptSound}, {"C_BLK", ChangeBlock},
    {"M_FRT", MovePlayer},   {"HELTH", ChangeHealth}, {"POINT", AddPoints},   {"LEVEL", JumpToLevel},
    {"O_DOR", OpenScriptDoors}, {"S_TIM", Wait},
};

}  // namespace

void RunScriptCommand(const std::string& command, const std::string& argument) {
  for (const ScriptCommand& c : kCommands) {
    if (command == c.word) {
      c.run(argument);
      return;
    }
  }
}

}  // namespace orch
