#pragma once
// The demonstration of a level: F1 starts the level again and plays its
// recorded solution (the file N.solution beside the level's N.Orl) in place
// of the player's keys, from the solution's seed, exactly as the recording
// went. Any game key, or F1 again, ends it and starts the level again for the
// player. It gives no points and takes none, and the records never see it.
#include <string>

namespace orch {

inline constexpr const char* kNoDemonstration = "No demonstration for this level.";
inline constexpr const char* kDamagedDemonstration = "The demonstration of this level cannot be read.";

// The solution file of the level being played: N.solution in the level
// folder, or for a one-level game the level file's name with ".solution".
std::string DemonstrationPath();

// At the top of a pass: starts or ends a demonstration that was asked for.
void StartOrEndDemonstration();

// After the game keys of a pass: F1 asks for a demonstration; while one runs,
// any key pressed ends it, and so does its leaving the level or running out.
void HandleDemoKeys();

// A new game starts: nothing of an earlier game's demonstration is kept (its
// host may be gone with that game).
void ForgetDemonstration();

// The game ends while a demonstration runs: the player's host, score and
// script values come back without starting the level again.
void AbandonDemonstration();

}  // namespace orch
