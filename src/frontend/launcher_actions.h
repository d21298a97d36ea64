#pragma once
// What the launcher's actions do to the world state, apart from its window:
// the values a new game or "Play from this level" starts with, the stored
// options, the save of the current game, and the About text.
#include <array>
#include <cstdint>
#include <string>

namespace orch {

inline constexpr std::array<const char*, 3> kColourEntries = {
    "8 BPP (256 colours)", "16 BPP (65,536 colours)", "24 BPP (16,000,000 colours)"};
inline constexpr const char* kNamelessTitle = "Nameless Person";
inline constexpr const char* kNamelessPrompt = "You must enter a name.....";
inline constexpr const char* kOptionsWriteTitle = "Options Not Saved";
inline constexpr const char* kOptionsWritePrompt =
    "The options could not be saved: the settings could not be written. Any option that was not saved keeps "
    "its earlier value the next time the launcher opens.";

// Bits per pixel of a colour-depth entry: its first two characters, blanks
// removed, read as a number (8, 16 or 24 for the three entries).
int16_t ColourDepthOf(const std::string& entry);

// Start: sets ColourDepth, Energy 100, LevelDir, LevelNumber 1, Score 0 and
// PlayerName, in this order. Returns true when the name is not empty;
// otherwise shows the "Nameless Person" box and returns false.
bool PrepareNewGame(const std::string& colourEntry, const std::string& levelFolder, const std::string& name);

// Play: sets ColourDepth, LevelDir, Score from ProfileScore (kept when that
// does not fit 16 bits), Energy from ProfileEnergy, LevelNumber from
// ProfileLevel (1 for level 0) and clears the three drones' DroneActive.
void PreparePlay(const std::string& colourEntry, const std::string& levelFolder);

// Apply: writes "PlayMidi", "Play SFX", "Colour Depth" and "Full Game Path"
// in this order, every one the store takes even when another fails, then
// plays the menu sound. When any could not be written, a box says so.
// Returns whether all four were saved.
bool ApplyOptions(bool playMidi, bool playSfx, const std::string& colourEntry, const std::string& levelFolder);

// Save: ProfileLevel becomes LevelNumber, then the profile is saved under
// that name. Returns whether it was saved.
bool SaveCurrentGame(const std::string& profileName);

// The About text, every line ending in a carriage return.
std::string BuildAboutText();

}  // namespace orch
