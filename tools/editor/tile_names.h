#pragma once
// What an author calls each tile code: the palette's entries and the name
// the status bar gives the tile under the pointer.
#include <cstdint>
#include <string>
#include <vector>

namespace orch::editor {

// "floor", "wall", "key", "chaser start", ...; "scenery" for a code without
// a role of its own.
std::string RoleName(int16_t code);

// "58 key": the code and its role, as the palette and the status bar show it.
std::string CodeLabel(int16_t code);

// The codes the palette offers: every code with a role, then the scenery of
// the shipped tilesets.
std::vector<int16_t> PaletteCodes();

// Tile codes with a meaning for the links layer (a key and closed doors).
bool IsKeyCode(int16_t code);
bool IsDoorCode(int16_t code);

}  // namespace orch::editor
