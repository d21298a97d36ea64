#pragma once
// Named saved games in the profiles folder beside the program: loading one
// into the current profile, saving the current profile, listing them.
#include <string>
#include <vector>

namespace orch {

inline constexpr const char* kProfileLoadTitle = "Error";
inline constexpr const char* kProfileLoadPrompt =
    "The selected File is not encrypted properly or it has the wrong information. Please select a valid file";
inline constexpr const char* kProfileNameTitle = "Profile Name";
inline constexpr const char* kProfileNamePrompt =
    "This profile name cannot be used. Please type a name that is not empty, is not <NEW>, does not begin with a "
    "full stop and holds none of / \\ \" .. or control characters, and only letters of Western European "
    "languages.";
inline constexpr const char* kProfileWriteTitle = "Save Failed";
inline constexpr const char* kProfileWritePrompt =
    "The profile could not be saved: the profiles folder could not be written. Any earlier profile of this name "
    "is unchanged.";
inline constexpr const char* kPlayerNameWritePrompt =
    "The player's name cannot be stored in a profile: it holds a double quote, a line break or a letter outside "
    "Western European languages. Nothing was saved.";
inline constexpr const char* kNewProfileEntry = "<NEW>";

// Reads the profile of that name into PlayerName, ProfileLevel,
// ProfileScore and ProfileEnergy. On failure shows the load error box and
// returns false; the values read before the fault keep their new values.
bool LoadProfile(const std::string& name);

// Writes the current profile (ProfileEnergy taken from Energy first) under
// that name, replacing an old file only once the new one is complete, then
// plays the click. A name the file system or the format cannot carry is
// refused with a message box and nothing is written; a failed write shows a
// message box. Returns whether the profile was saved.
bool SaveProfile(const std::string& name);
bool SaveProfile(const std::string& name, const std::string& savedOn);

// Whether a profile may be saved under this name (see SaveProfile). Besides
// names the file system or the format cannot carry, the Save list's own
// "<NEW>" and hidden names are refused: the list could not show them apart.
bool ProfileNameUsable(const std::string& name);

// The names of the profile files, sorted ignoring letter case. which 0 is
// the Open list; which 1 the Save list, which ends with "<NEW>".
std::vector<std::string> ListProfiles(int which);

}  // namespace orch
