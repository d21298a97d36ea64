#pragma once
// Reading the game's own small text files whole (a solution, a records
// file): a file that is missing, is no plain file or is far larger than it
// could be is told apart from one that was read.
#include <cstdint>
#include <string>

namespace orch {

enum class SmallFile {
  Read,      // the text holds the whole file
  Missing,   // nothing is at the path
  NotAFile,  // a folder or another thing that is not a plain file
  TooLarge,  // larger than allowed, or its size cannot be told
};

// Reads the file at path into *text when it is a plain file of at most
// maxBytes. Throws GameFailure when such a file cannot be opened or read.
SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes, std::string* text);

}  // namespace orch
