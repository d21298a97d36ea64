#pragma once
// The stored options as the launcher shows them. A stored text the controls
// cannot show falls back to the key's default.
#include <string>

namespace orch {

// The level folder used until the player applies another: the program
// directory followed by "levels".
std::string DefaultLevelFolder();

// The check-box keys ("PlayMidi", "Play SFX"), judged as the sound effects
// judge them: a number (non-zero ticks the box) or True / False; no value or
// any other text shows the default, ticked.
bool ShownSwitch(const std::string& key);

// The colour-depth entry to select: the stored text when it is one of the
// three entries, else "16 BPP (65,536 colours)".
std::string ShownColourEntry();

// The level folder text: the stored text, or the default folder.
std::string ShownLevelFolder();

// The game speeds offered, fastest first, and their entries ("100 %").
inline constexpr int kGameSpeeds[] = {100, 90, 80, 70, 60, 50};
std::string GameSpeedEntry(int percent);
// The speed of an entry; 100 for text that is none of them.
int GameSpeedOf(const std::string& entry);

// The stored game speed when it is one of kGameSpeeds, else 100.
int ShownGameSpeed();

// Keeps the game speed. A store that never held one is left without it
// while the speed is 100, so applying the options at the defaults writes
// what it always wrote. Throws GameFailure when it cannot be written.
void ApplyGameSpeed(int percent);

}  // namespace orch
