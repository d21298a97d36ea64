#pragma once
// Why a path named on a tool's command line cannot serve, in words a person
// reads: "there is no such folder", "it is a file, not a folder". Empty when
// it can.
#include <string>

namespace orch::levels {

// A folder to read from.
std::string FolderFault(const std::string& path);

// A folder to write into: one that is not there yet is made, so only
// something else in its place is a fault.
std::string OutputFolderFault(const std::string& path);

}  // namespace orch::levels
