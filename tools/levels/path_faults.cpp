/*
 * Turns a folder path from the command line into a sentence saying why it cannot serve, or an
 * empty string when it can; every filesystem query takes an error code, so none of them throws.
 */
#include "levels/path_faults.h"

#include <filesystem>
#include <system_error>

namespace orch::levels {
namespace fs = std::filesystem;

std::string FolderFault(const std::string& path) {
  if (path.empty()) return "no folder was named";
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A status that could not be read has no known type, so a path the program cannot look at also
  // reads as no such folder.
  if (!fs::exists(status)) return "there is no such folder";
  if (!fs::is_directory(status)) return "it is a file, not a folder";
  fs::directory_iterator probe(path, ec);
  if (ec) return "it cannot be read";
  return {};
}

std::string OutputFolderFault(const std::string& path) {
  if (path.empty()) return "no folder was named";
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "it is a file, not a folder";
  return {};
}

}  // namespace orch::levels
