#pragma once
// A throw-away program directory with the fake platform installed over it,
// for the front-end tests. The profiles folder is made only on request.
#include <filesystem>
#include <random>
#include <string>

#include "game/world_state.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"

namespace orch::test {

inline std::string NewProgramDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("orchardia-frontend-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

class ProgramDir {
 public:
  ProgramDir() : dir_(NewProgramDir()), host_(dir_) {}
  ~ProgramDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ProgramDir(const ProgramDir&) = delete;
  ProgramDir& operator=(const ProgramDir&) = delete;

  const std::string& path() const { return dir_; }
  FakePlatform& fake() { return *host_; }
  std::string Profiles() const { return dir_ + "/profiles"; }
  void WriteProfileFile(const std::string& fileName, const std::string& bytes) {
    WriteFile(Profiles() + "/" + fileName, bytes);
  }

 private:
  std::string dir_;
  FakeHost host_;
};

}  // namespace orch::test
