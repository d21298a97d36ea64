// Where the game finds its data and keeps its profiles: run from its build
// folder, installed in bin/ or games/, or in a folder it may not write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "frontend/profiles.h"
#include "frontend/program_folders.h"
#include "game/world_state.h"
#include "support/fake_platform.h"

namespace orch::test {
namespace {

namespace fs = std::filesystem;

// A scratch folder, removed at the end of the test.
class Scratch {
 public:
  Scratch() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("orchardia-folders-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string Path(const std::string& rel) const { return (root_ / rel).lexically_normal().string(); }
  void Make(const std::string& rel) const { fs::create_directories(root_ / rel); }

 private:
  fs::path root_;
};

struct FolderCase {
  const char* what;
  std::vector<std::string> made;  // folders that exist
  std::string binDir;
  bool writable;                  // what the writable check answers
  bool hasHome;
  std::string programDir;         // expected
  std::string profileDir;         // expected; "HOME" stands for the per-user one
};

TEST(ProgramFoldersTest, DataAndProfilesAreFoundForEveryLayout) {
  const std::vector<FolderCase> cases = {
      {"the build folder", {"build/gfx", "usr/share/orchardia/gfx"}, "build", true, true, "build", "build/profiles"},
      {"a build folder the player may not write", {"build/gfx"}, "build", false, true, "build", "HOME"},
      {"installed in bin/", {"usr/bin", "usr/share/orchardia/gfx"}, "usr/bin", true, true, "usr/share/orchardia",
       "HOME"},
      {"installed in games/, read-only", {"usr/games", "usr/share/orchardia/gfx"}, "usr/games", false, true,
       "usr/share/orchardia", "HOME"},
      {"installed, without a home folder", {"usr/bin", "usr/share/orchardia/gfx"}, "usr/bin", false, false,
       "usr/share/orchardia", "usr/share/orchardia/profiles"},
      {"no data anywhere", {"lost"}, "lost", true, true, "lost", "lost/profiles"},
      {"an empty share/orchardia", {"opt/bin", "opt/share/orchardia"}, "opt/bin", true, true, "opt/bin",
       "opt/bin/profiles"},
  };
  for (const FolderCase& c : cases) {
    Scratch s;
    for (const std::string& folder : c.made) s.Make(folder);
    std::string home = c.hasHome ? s.Path("home/.local/share") : "";
    ProgramFolders got =
        ChooseFolders(s.Path(c.binDir), home, [&](const std::string&) { return c.writable; });
    EXPECT_EQ(got.programDir, s.Path(c.programDir)) << c.what;
    std::string profiles = c.profileDir == "HOME" ? home + "/Orchardia/profiles" : s.Path(c.profileDir);
    EXPECT_EQ(got.profileDir, profiles) << c.what;
    EXPECT_FALSE(fs::exists(got.profileDir)) << c.what << ": the folder waits for the first save";
  }
}

TEST(ProgramFoldersTest, WritableFollowsTheUsersRights) {
  Scratch s;
  s.Make("open");
  EXPECT_TRUE(FolderWritable(s.Path("open")));
  EXPECT_FALSE(FolderWritable(s.Path("missing")));
  if (::geteuid() != 0) {  // root writes whatever the bits say
    fs::permissions(s.Path("open"), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(FolderWritable(s.Path("open")));
    fs::permissions(s.Path("open"), fs::perms::owner_write, fs::perm_options::add);
  }
}

// The platform of an installed game: profiles in the player's own folder.
class UserFolderPlatform : public FakePlatform {
 public:
  UserFolderPlatform(std::string programDir, std::string profileDir)
      : FakePlatform(std::move(programDir)), profileDir_(std::move(profileDir)) {}
  std::string ProfileDir() override { return profileDir_; }

 private:
  std::string profileDir_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Installed with the prefix ~/.local, the data (share/orchardia) and the
// profiles (share/Orchardia/profiles) lie side by side in one folder, their
// names apart only in letter case.
TEST(ProfileFolderTest, ProfilesAreSavedListedAndLoadedInThePlatformsProfileFolder) {
  Scratch s;
  s.Make("home/.local/share/orchardia/gfx");
  std::string data = s.Path("home/.local/share/orchardia");
  std::string userProfiles = s.Path("home/.local/share/Orchardia/profiles");
  UserFolderPlatform platform(data, userProfiles);
  ResetWorld();
  SetHost(&platform);

  EXPECT_EQ(ListProfiles(0), std::vector<std::string>{});
  EXPECT_EQ(ListProfiles(1), std::vector<std::string>{kNewProfileEntry});
  EXPECT_FALSE(fs::exists(userProfiles)) << "listing makes no folder";

  WorldState& w = World();
  w.PlayerName = "Runner";
  w.ProfileLevel = 3;
  w.ProfileScore = 40000;
  w.Energy = 77;
  ASSERT_TRUE(SaveProfile("Runner", "14/12/2026"));
  EXPECT_EQ(ReadAll(userProfiles + "/Runner.SAV"),
            "\"Profile Generated by Orchardia 1.0.5\rRunner\r3\r40000\r77\rLast Saved on 14/12/2026\r\"\r\n");
  EXPECT_FALSE(fs::exists(data + "/profiles")) << "nothing is written beside the data";
  EXPECT_EQ(ListProfiles(0), std::vector<std::string>{"Runner"});

  w.PlayerName.clear();
  w.ProfileLevel = 0;
  ASSERT_TRUE(LoadProfile("Runner"));
  EXPECT_EQ(w.PlayerName, "Runner");
  EXPECT_EQ(w.ProfileLevel, 3);
  EXPECT_EQ(w.ProfileScore, 40000);
  EXPECT_TRUE(platform.boxes.empty());
  SetHost(nullptr);
}

}  // namespace
}  // namespace orch::test
