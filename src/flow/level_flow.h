#pragma once
#include <cstdint>
#include <string>

namespace orch {

// Raises LevelNumber by one and starts that level from its file, with the
// per-level resets (speed boost off, drones absent until the file places
// them, Energy 100, the level clock restarted). In a one-level game
// (LevelFile set) level 1 is that file, and any other number ends the game
// as left; a file that cannot be read ends it as unplayable.
void NextLevel();

// Reports a death by its cause (0 drowning, 1 crushed, 2 drone, any other a
// plain death), takes the 5000-point penalty and restarts the level.
void KillPlayer(int16_t cause);

// Opens every closed door whose link id is id; the door sound plays whether
// or not one matches.
void OpenDoors(int16_t id);

// Kills the player when an active drone stands exactly on the player.
void CheckDroneContact();

// The path of level n in the level folder.
std::string LevelFilePath(const std::string& levelDir, int16_t number);

// The death report of a cause: sound piece, title and text.
struct DeathReport {
  const char* sound;
  const char* title;
  const char* text;
};
const DeathReport& DeathReportFor(int16_t cause);

}  // namespace orch
