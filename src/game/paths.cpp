/*
 * Resolves file paths case-blind on a case-sensitive file system and keeps pieces inside the
 * program folder. Backslashes are first turned into slashes. A path that exists as written is
 * returned unchanged. Otherwise FindBelow walks it part by part from its root, taking an exact
 * name where one exists and otherwise a case-blind match.
 */
#include "game/paths.h"

#include <filesystem>
#include <system_error>

#include "game/platform.h"

namespace orch {
namespace fs = std::filesystem;

namespace {

// Folds only ASCII A to Z. Bytes from 0x80 upward must match exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Follows each part of relative down from base, by its exact name where that
// exists and otherwise by a case-blind match in its folder.
fs::path FindBelow(fs::path result, const fs::path& relative) {
  for (const fs::path& part : relative) {
    std::string name = part.string();
    // Empty parts, such as the one after a trailing slash, add nothing.
    if (name.empty()) continue;
    fs::path exact = result / part;
    std::error_code ec;
    if (name == "." || name == ".." || fs::exists(exact, ec)) {
      result = exact;
      continue;
    }
    fs::path found = exact;
    // An empty result means a relative path with no folder yet, so the search runs in the current
    // directory.
    fs::path folder = result.empty() ? fs::path(".") : result;
    // The first case-blind match in directory order wins. If the folder cannot be listed or
    // nothing matches, the name is kept as written and the walk goes on below it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameIgnoringCase(it->path().filename().string(), name)) {
        found = result / it->path().filename();
        break;
      }
    }
    result = found;
  }
  return result;
}

std::string Slashes(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string p = Slashes(path);
  std::error_code exactError;
  // A path that exists exactly needs no directory scan.
  if (fs::exists(p, exactError)) return p;  // every part already matches exactly
  fs::path input(p);
  return FindBelow(input.root_path(), input.relative_path()).string();
}

std::string ResolveBelow(const std::string& folder, const std::string& piece) {
  fs::path relative(Slashes(piece));
  // Dropping the root keeps the piece below folder even when it begins with a slash, so "/a"
  // resolves as "a".
  relative = relative.relative_path();  // the piece's leading separators go
  return FindBelow(fs::path(folder), relative).string();
}

std::string ProgramPath(const std::string& piece) { return ResolvePath(Host().ProgramDir() + "/" + piece); }

// Splits on either kind of slash and refuses a part that is exactly "..". For example, "a/../b" is
// refused, while "a..b" is not.
bool StaysInProgramDir(const std::string& piece) {
  size_t start = 0;
  // The loop uses <= so that the last part, even an empty one after a trailing separator, is
  // checked too.
  while (start <= piece.size()) {
    size_t end = piece.find_first_of("\\/", start);
    if (end == std::string::npos) end = piece.size();
    if (piece.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace orch
