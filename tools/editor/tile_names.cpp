/*
 * Names tile codes by fixed numbers. Codes with a role of their own are matched one by one first,
 * then ranges of frames, and any other code is scenery. The palette offers codes 0 to 84 in order,
 * and the key and door tests compare with the game's tile constants.
 */
#include "editor/tile_names.h"

#include "game/tiles.h"

namespace orch::editor {

std::string RoleName(int16_t code) {
  switch (code) {
    case 0: return "floor";
    case 1: return "wall";
    case 2: return "water";
    case 5: return "player start (flowers)";
    case 13: return "fruit, 5 points";
    case 18: return "fruit, 10 points";
    case 23: return "fruit, 20 points";
    case 28: return "fruit, 25 points";
    case 33: return "energy item: 50 points, 25 energy";
    case 38: return "brake item";
    case 43: return "speed item";
    case 48: return "closed door";
    case 57: return "open door";
    case 58: return "key";
    case 67: return "crusher starting up, last frame";
    case 77: return "crusher, open";
    case 78: return "chaser start";
    case 79: return "column patroller start";
    case 80: return "row patroller start";
    case 81: return "tree (scenery)";
    case 82: return "rock (scenery)";
    case 83: return "fence (scenery)";
    case 84: return "bush (scenery)";
    default: break;
  }
  // Only codes without a case above reach these ranges. Code 5 returned earlier as the player
  // start, while 4 falls here as flowers.
  if (code >= 3 && code <= 7) return "flowers (animated floor)";
  if (code >= 8 && code <= 12) return "exit";
  // The fruit and item codes inside this range (18, 23, 28, 33, 38, 43) returned above, so for
  // example 20 is a vanishing item.
  if (code >= 14 && code <= 47) return "vanishing item";
  if (code >= 49 && code <= 56) return "opening door";
  if (code >= 59 && code <= 66) return "crusher starting up";
  if (code >= 68 && code <= 76) return "crusher, closed";
  // Negative codes and codes above 84 end here too.
  return "scenery";
}

std::string CodeLabel(int16_t code) { return std::to_string(code) + " " + RoleName(code); }

std::vector<int16_t> PaletteCodes() {
  std::vector<int16_t> codes;
  for (int16_t c = 0; c <= 84; ++c) codes.push_back(c);
  return codes;
}

bool IsKeyCode(int16_t code) { return code == TILE_KEY; }
bool IsDoorCode(int16_t code) { return code == TILE_CLOSED_DOOR; }

}  // namespace orch::editor
