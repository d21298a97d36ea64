#pragma once
// Whole-file reading and all-or-nothing writing for the level tools.
#include <string>
#include <utility>
#include <vector>

namespace orch::levels {

// The bytes of a file; throws std::runtime_error when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Writes every file or none of them: each goes to a temporary file beside its
// target first, and only when all are written are they renamed into place.
// Throws std::runtime_error, leaving the targets as they were.
void WriteFilesAtomically(const std::vector<std::pair<std::string, std::string>>& pathAndBytes);

}  // namespace orch::levels
