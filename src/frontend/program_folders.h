#pragma once
// Where the game finds its data and keeps its profiles, run from its build
// folder or installed: the program in <prefix>/bin (or /usr/games), its data
// in <prefix>/share/orchardia, the player's profiles in the per-user data
// folder.
#include <functional>
#include <string>

namespace orch {

struct ProgramFolders {
  std::string programDir;  // gfx/, sound/, midi/, scripts/, levels/
  std::string profileDir;  // the profile files
};

// The program directory for a program in binDir: binDir itself when it holds
// the data folders (a build folder, an unpacked copy), otherwise the
// installed data folder <binDir>/../share/orchardia when that holds them,
// otherwise binDir (where the game then finds nothing, as it always did).
std::string FindProgramDir(const std::string& binDir);

// Where the profiles live. Beside the data in profiles/ when the game runs
// from the folder of its binary and may write there; in userDataDir (the
// per-user data folder, ~/.local/share) under Orchardia/profiles when the
// game is installed or its folder is not writable (and there is a per-user
// folder: an empty userDataDir keeps them beside the data). writable says
// whether a folder may be written by this user.
ProgramFolders ChooseFolders(const std::string& binDir, const std::string& userDataDir,
                             const std::function<bool(const std::string&)>& writable);

// Whether this user may create files in the folder (access with W_OK: the
// permission bits, a read-only mount, and root's override all count).
bool FolderWritable(const std::string& folder);

}  // namespace orch
