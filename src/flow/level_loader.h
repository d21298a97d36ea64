#pragma once
#include <string>

namespace orch {

// Reads the level file at path into the world state: texts and names, the
// three map layers, the player's and drones' start cells; starts the level's
// music and loads its tileset and font. A load that fails at any point ends
// the game: GameRunning is cleared, the game window closes and the
// completion screen takes over (it does not return).
void LoadLevel(const std::string& path);

// The same load without its ending: a failure at any point throws
// GameFailure, saying what was wrong, and leaves the game to its caller.
void ReadLevelFile(const std::string& path);

}  // namespace orch
