#pragma once
// A throw-away tree that stands for the rest of the disk while one case runs.
// The temporary folder (where the harness makes its program folder), HOME,
// the configuration folders and the working folder all point into it, so a
// file the game writes by mistake lands where the test can see it. The
// temporary folder lies four levels below the top of the tree, so a name that
// climbs out of a program subfolder with up to four ".." still lands inside.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orch::test {

// Whether path, taken as written with its "." and ".." parts worked out, is
// folder or lies below it.
bool PathInside(const std::filesystem::path& path, const std::filesystem::path& folder);

class Sandbox {
 public:
  Sandbox();   // makes the tree and points the environment and working folder at it
  ~Sandbox();  // puts them back and removes the tree
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // XDG_CONFIG_HOME; the settings store keeps its file below it.
  const std::filesystem::path& configDir() const { return config_; }

  // Records every entry of the tree: kind, size, time, permissions, content.
  void Seal();
  bool sealed() const { return sealed_.has_value(); }

  // The entries created, changed or removed since Seal() that lie in none of
  // the allowed folders, as "created <path>" and the like.
  std::vector<std::string> ChangesOutside(const std::vector<std::filesystem::path>& allowed) const;

 private:
  using Snapshot = std::map<std::string, std::string>;
  Snapshot Take() const;

  std::filesystem::path root_;
  std::filesystem::path config_;
  std::filesystem::path oldCwd_;
  std::map<std::string, std::optional<std::string>> oldEnv_;
  std::optional<Snapshot> sealed_;
};

}  // namespace orch::test
