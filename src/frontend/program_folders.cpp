#include "frontend/program_folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace orch {
namespace fs = std::filesystem;

namespace {

// The folder holds the game's pictures: the one data folder every start
// needs.
bool HoldsData(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "gfx", ec);
}

fs::path InstalledDataDir(const std::string& binDir) {
  return (fs::path(binDir) / ".." / "share" / "orchardia").lexically_normal();
}

}  // namespace

std::string FindProgramDir(const std::string& binDir) {
  if (HoldsData(binDir)) return binDir;
  fs::path installed = InstalledDataDir(binDir);
  if (HoldsData(installed)) return installed.string();
  return binDir;
}

ProgramFolders ChooseFolders(const std::string& binDir, const std::string& userDataDir,
                             const std::function<bool(const std::string&)>& writable) {
  ProgramFolders folders;
  folders.programDir = FindProgramDir(binDir);
  bool installed = folders.programDir != binDir;
  // Without a per-user folder (no home) the profiles stay beside the data.
  if (userDataDir.empty() || (!installed && writable(folders.programDir))) {
    folders.profileDir = folders.programDir + "/profiles";
  } else {
    folders.profileDir = (fs::path(userDataDir) / "Orchardia" / "profiles").string();
  }
  return folders;
}

bool FolderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

}  // namespace orch
