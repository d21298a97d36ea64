/*
 * Makes a throw-away tree, points the temporary folder, HOME, the XDG folders and the working
 * folder into it, and restores them in the destructor. Seal stores a snapshot mapping each path to
 * a state string from Describe; ChangesOutside takes a fresh one and diffs the two, skipping
 * allowed folders.
 */
#include "sandbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace orch::test {
namespace fs = std::filesystem;

bool PathInside(const fs::path& path, const fs::path& folder) {
  // Purely lexical, so links are not followed. For folder /a, path /a/b/../c gives c (inside),
  // /a/../x gives ../x (outside), and /a itself gives "." (inside); paths with differing roots
  // give an empty result (outside).
  fs::path rel = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

namespace {

// What identifies an entry's state: kind and permissions; for a link its
// target, for a file its size, time and content. A folder's size and time
// move when entries come and go; those entries are judged on their own.
std::string Describe(const fs::directory_entry& entry) {
  struct stat st {};
  // lstat describes a link itself; an entry gone since the walk listed it reads as gone.
  if (::lstat(entry.path().c_str(), &st) != 0) return "gone";
  if (S_ISDIR(st.st_mode)) return "folder " + std::to_string(st.st_mode);
  std::string d = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                  std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    return d + " -> " + fs::read_symlink(entry.path(), ec).string();
  }
  if (S_ISREG(st.st_mode)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // A file made unreadable is still judged by its mode, size and time.
    if (!in) return d + " unreadable";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return d + " #" + std::to_string(std::hash<std::string>{}(bytes));
  }
  return d;
}

}  // namespace

Sandbox::Sandbox() {
  std::string pattern = (fs::temp_directory_path() / "orchardia-sandbox-XXXXXX").string();
  // mkdtemp replaces the X's in place and creates the folder, so each case gets its own tree.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  root_ = pattern;
  config_ = root_ / "home" / ".config";
  const fs::path temp = root_ / "up1" / "up2" / "up3" / "tmp";
  const fs::path work = root_ / "work";
  for (const fs::path& folder : {temp, config_, work, root_ / "home" / ".local" / "share", root_ / "home" / ".cache"}) {
    fs::create_directories(folder);
  }
  const std::pair<const char*, fs::path> env[] = {
      {"TMPDIR", temp},
      {"HOME", root_ / "home"},
      {"XDG_CONFIG_HOME", config_},
      {"XDG_DATA_HOME", root_ / "home" / ".local" / "share"},
      {"XDG_CACHE_HOME", root_ / "home" / ".cache"},
  };
  for (const auto& [name, value] : env) {
    const char* old = std::getenv(name);
    // An absent variable is kept as nullopt so the destructor unsets it rather than setting it
    // empty.
    oldEnv_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(name, value.c_str(), 1);
  }
  oldCwd_ = fs::current_path();
  fs::current_path(work);  // a relative path written by mistake lands here
}

Sandbox::~Sandbox() {
  std::error_code ec;
  // Error codes keep the destructor from throwing; the working folder leaves the tree before the
  // tree is removed.
  fs::current_path(oldCwd_, ec);
  for (const auto& [name, value] : oldEnv_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  fs::remove_all(root_, ec);
}

Sandbox::Snapshot Sandbox::Take() const {
  Snapshot snap;
  std::error_code ec;
  // Unreadable folders are skipped; any other error ends the walk and leaves the snapshot partial.
  for (fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    snap[it->path().string()] = Describe(*it);
  }
  return snap;
}

void Sandbox::Seal() { sealed_ = Take(); }

std::vector<std::string> Sandbox::ChangesOutside(const std::vector<fs::path>& allowed) const {
  std::vector<std::string> changes;
  if (!sealed_) return {"the tree was never sealed"};
  Snapshot now = Take();
  auto allowedPath = [&](const std::string& path) {
    for (const fs::path& folder : allowed) {
      if (PathInside(path, folder)) return true;
    }
    return false;
  };
  for (const auto& [path, state] : now) {
    auto before = sealed_->find(path);
    // An allowed folder's whole subtree is ignored; its parent folders are described only by their
    // mode, so entries appearing below them do not change them.
    if (allowedPath(path)) continue;
    if (before == sealed_->end()) {
      changes.push_back("created " + path);
    } else if (before->second != state) {
      changes.push_back("changed " + path);
    }
  }
  for (const auto& [path, state] : *sealed_) {
    if (!now.count(path) && !allowedPath(path)) changes.push_back("removed " + path);
  }
  return changes;
}

}  // namespace orch::test
