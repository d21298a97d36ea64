// The level tools given a path of the wrong kind: each names what is wrong in
// plain words, shows its usage and ends with status 2, writing nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "levels/file_io.h"
#include "support/level_builder.h"

namespace orch::levels {
namespace {

namespace fs = std::filesystem;

// Each test gets a scratch folder under the temp directory, named by process id. It holds a
// program folder with an empty levels folder, an empty folder, and a plain file "a-file" that is
// given where a folder is wanted.
class ToolArguments : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("orch-tool-arguments-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "program" / "levels");
    fs::create_directories(dir_ / "empty");
    test::WriteFile(Path("a-file"), "not a folder");
  }
  // Removing the whole scratch folder also removes the stdout and stderr captures that Run leaves
  // in it.
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs a tool headless; its exit status, with what it printed to stderr.
  int Run(const std::string& program, const std::string& args) {
    // The offscreen and dummy drivers let the tools start without a display or sound device, and
    // timeout stops a tool that hangs after 20 seconds. Stdout goes to a file nobody reads; only
    // stderr is kept.
    const std::string command = "env QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 " +
                                program + " " + args + " >" + Path("stdout.txt") + " 2>" + Path("stderr.txt");
    const int status = std::system(command.c_str());
    printed_ = ReadWholeFile(Path("stderr.txt"));
    // std::system returns a wait status. A tool ended by a signal gives -1, which matches no
    // expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string printed_;
};

// Every case must end with status 2, print the named reason and the usage, and must not pass on
// the raw "filesystem error" text of a std::filesystem exception. The cases cover a file where a
// folder is wanted, a missing folder, a program folder without levels, and a folder where a level
// file is wanted.
TEST_F(ToolArguments, APathOfTheWrongKindIsNamedWithTheUsage) {
  struct Case {
    const char* program;
    std::string args;
    std::string says;
  } cases[] = {
      {ORCH_LEVEL_MAP, Path("a-file") + " " + Path("maps"),
       "orch-level-map: cannot use the program folder " + Path("a-file") + ": it is a file, not a folder\n"},
      {ORCH_LEVEL_MAP, Path("none") + " " + Path("maps"),
       "orch-level-map: cannot use the program folder " + Path("none") + ": there is no such folder\n"},
      {ORCH_LEVEL_MAP, Path("empty") + " " + Path("maps"),
       "orch-level-map: cannot read the levels in " + Path("empty") + "/levels: there is no such folder\n"},
      {ORCH_LEVEL_MAP, Path("program") + " " + Path("a-file"),
       "orch-level-map: cannot draw into " + Path("a-file") + ": it is a file, not a folder\n"},
      {ORCH_LEVELC, "figures " + Path("a-file"),
       "orch-levelc: cannot read the levels in " + Path("a-file") + ": it is a file, not a folder\n"},
      {ORCH_LEVELC, "table " + Path("none"),
       "orch-levelc: cannot read the levels in " + Path("none") + ": there is no such folder\n"},
      {ORCH_RECORDER, "1 " + Path("out.solution") + " " + Path("a-file"),
       "orch-record-solution: cannot use the level folder " + Path("a-file") + ": it is a file, not a folder\n"},
      {ORCH_RECORDER, "3 " + Path("out.solution") + " " + Path("empty"),
       "orch-record-solution: there is no level 3 in " + Path("empty") + "\n"},
      {ORCH_RECORDER, "--level-file " + Path("program") + " " + Path("out.solution"),
       "orch-record-solution: cannot play " + Path("program") + ": it is a folder, not a level file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args);
    EXPECT_EQ(Run(c.program, c.args), 2);
    EXPECT_NE(printed_.find(c.says), std::string::npos) << printed_;
    EXPECT_NE(printed_.find("usage: "), std::string::npos) << printed_;
    EXPECT_EQ(printed_.find("filesystem error"), std::string::npos) << printed_;
  }
  // Neither the maps folder nor the solution file exists after all the cases, so no failing tool
  // created its output first.
  EXPECT_FALSE(fs::exists(Path("maps")));
  EXPECT_FALSE(fs::exists(Path("out.solution")));
}

// A folder where a level file belongs is named in plain words too (the
// figures of one level: its file, then its solution).
TEST_F(ToolArguments, AFolderGivenAsALevelFileIsNamed) {
  // This mistake ends with status 1, not 2. The message must not carry the standard library's
  // basic_filebuf wording.
  EXPECT_EQ(Run(ORCH_LEVELC, "figures " + Path("program") + " " + Path("a-file")), 1);
  EXPECT_NE(printed_.find(Path("program") + " is a folder, not a file"), std::string::npos) << printed_;
  EXPECT_EQ(printed_.find("basic_filebuf"), std::string::npos) << printed_;
}

}  // namespace
}  // namespace orch::levels
