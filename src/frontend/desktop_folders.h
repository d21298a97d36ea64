#pragma once
// The folders of the running program: found once, from where its binary
// lies and the desktop's per-user data folder.
#include "frontend/program_folders.h"

namespace orch {

const ProgramFolders& DesktopFolders();

}  // namespace orch
