// Where the game finds its data and keeps its profiles: run from its build
// folder, installed in bin/ or games/, or in a folder it may not write.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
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

// The answers of FolderWritable in a child that runs as an ordinary user,
// as a bit each: 1 for the open folder, 2 for the closed one, 4 when a file
// could really be made in the closed one. Root may write anywhere, so a
// child of root first becomes "nobody", real and effective ids both:
// access() asks about the real user. 64 + n says the child could not.
int AnswersOfAnOrdinaryUser(const std::string& open, const std::string& closed) {
  const passwd* nobody = ::getpwnam("nobody");  // looked up before the fork, not in the child
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : 0;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : 0;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      if (uid == 0) ::_exit(64 + 1);
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
        ::_exit(64 + 2);
      }
      if (::getuid() == 0 || ::geteuid() == 0 || ::setuid(0) == 0) ::_exit(64 + 3);
    }
    int answers = 0;
    if (FolderWritable(open)) answers |= 1;
    if (FolderWritable(closed)) answers |= 2;
    const int probe = ::open((closed + "/probe").c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
    if (probe >= 0) answers |= 4;
    ::_exit(answers);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(ProgramFoldersTest, WritableFollowsTheUsersRights) {
  Scratch s;
  s.Make("open");
  s.Make("closed");
  EXPECT_TRUE(FolderWritable(s.Path("open")));
  EXPECT_FALSE(FolderWritable(s.Path("missing")));
  // Open to everyone, and closed to all but reading and entering.
  fs::permissions(s.Path("open"), fs::perms::all);
  fs::permissions(s.Path("closed"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(AnswersOfAnOrdinaryUser(s.Path("open"), s.Path("closed")), 1)
      << "1: the open folder is writable; 2 or 4: the closed one; 64 and more: the child kept root";
  fs::permissions(s.Path("closed"), fs::perms::owner_all);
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
