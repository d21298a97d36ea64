// The compiler program as authors run it: a sound source becomes the level
// and script files; a faulty one is named by file, line and column and
// leaves every output as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "levels/figures.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"
#include "support/level_builder.h"

namespace orch::levels {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named by the process id under the temp folder, removed again after the
// test.
class LevelCompiler : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("orch-levelc-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs orch-levelc; returns its exit status and keeps what it printed.
  int Run(const std::string& args) {
    // ORCH_LEVELC gives the program's path; its error and normal output go to two files in the
    // test folder so both can be read back.
    std::string command = std::string(ORCH_LEVELC) + " " + args + " 2>" + Path("stderr.txt") + " >" + Path("stdout.txt");
    int status = std::system(command.c_str());
    printed_ = ReadWholeFile(Path("stderr.txt"));
    output_ = ReadWholeFile(Path("stdout.txt"));
    // A run that ends without exiting normally, as when killed by a signal, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Source() {
    std::string rows;
    // Row 0 is all P and row 29 all X; the solve output below starts the route at column 39, row
    // 0.
    for (int y = 0; y < kRows; ++y) rows += std::string(kColumns, y == 0 ? 'P' : y == 29 ? 'X' : '.') + "\n";
    // The trigger layer holds 7 in the last cell of its second row, the trigger of script 7.
    std::string triggers = std::string(kColumns, '.') + "\n" + std::string(kColumns - 1, '.') + "7\n";
    for (int y = 2; y < kRows; ++y) triggers += std::string(kColumns, '.') + "\n";
    return "text1: A\ntext2: B\ntileset: garden\nmusic: tune1\nfont: amber\n\ntiles\n" + rows + "\ntriggers\n" +
           triggers + "\nscript 7\nSET_V 5\nPOINT\nend\n";
  }

  fs::path dir_;
  std::string printed_;
  std::string output_;
};

TEST_F(LevelCompiler, CompilesTheLevelAndItsScriptsAndDecompilesThemBack) {
  test::WriteFile(Path("a.level"), Source());
  // compile takes the source, the level file to write and the scripts folder; the test expects out
  // and scripts to be made as needed.
  ASSERT_EQ(Run("compile " + Path("a.level") + " " + Path("out/3.Orl") + " " + Path("scripts")), 0) << printed_;
  EXPECT_EQ(ReadWholeFile(Path("out/3.Orl")), LevelFileBytes(ParseLevelSource(Source())));
  // One script file per script, named by its number: the line count, then each line, all ending in
  // CR LF.
  EXPECT_EQ(ReadWholeFile(Path("scripts/7.ORS")), "2\r\nSET_V 5\r\nPOINT\r\n");
  ASSERT_EQ(Run("decompile " + Path("out/3.Orl") + " " + Path("back.level") + " " + Path("scripts")), 0) << printed_;
  EXPECT_EQ(ReadWholeFile(Path("back.level")), WriteLevelSource(ParseLevelSource(Source())));
}

TEST_F(LevelCompiler, RefusesToDecompileALevelWhoseFieldsEndInCrLf) {
  test::WriteFile(Path("crlf.Orl"), test::LevelBuilder().Bytes("\r\n"));
  // Exit status 1 marks a refused input, and the output file is not made.
  EXPECT_EQ(Run("decompile " + Path("crlf.Orl") + " " + Path("crlf.level")), 1);
  EXPECT_NE(printed_.find("field 2 holds a line feed; are the fields ended by CR LF"), std::string::npos) << printed_;
  EXPECT_FALSE(fs::exists(Path("crlf.level")));
}

TEST_F(LevelCompiler, AFaultySourceIsNamedAndWritesNothing) {
  std::string source = Source();
  source.replace(source.find("SET_V 5"), 7, "SET_V 99999");
  test::WriteFile(Path("bad.level"), source);
  test::WriteFile(Path("3.Orl"), "the old level");
  EXPECT_EQ(Run("compile " + Path("bad.level") + " " + Path("3.Orl") + " " + Path("scripts")), 1);
  EXPECT_NE(printed_.find("bad.level:72:7: error:"), std::string::npos) << printed_;
  // The old level keeps its text and the scripts folder is not even made.
  EXPECT_EQ(ReadWholeFile(Path("3.Orl")), "the old level");
  EXPECT_FALSE(fs::exists(Path("scripts")));
}

TEST_F(LevelCompiler, SolvesALevelAndPlaysTheRouteInTheGame) {
  test::WriteFile(Path("a.level"), Source());
  ASSERT_EQ(Run("solve " + Path("a.level")), 0) << printed_;
  // rfind at 0 checks that the output begins with this route line.
  EXPECT_EQ(output_.rfind("route: 29 steps from column 39, row 0, leaving by the exit at column ", 0), 0u) << output_;
  EXPECT_NE(output_.find("\n  way: "), std::string::npos) << output_;
  EXPECT_NE(output_.find("\n  assumes: drones are not simulated;"), std::string::npos) << output_;
  EXPECT_NE(output_.find("\n  in the game: the route leaves the level\n"), std::string::npos) << output_;
  // Then the shortest route a person plays by runs, with its own length.
  EXPECT_NE(output_.find("\nby runs: "), std::string::npos) << output_;
  EXPECT_NE(output_.find("\n  assumes: a run holds one direction"), std::string::npos) << output_;
  const std::string fromSource = output_;

  // A compiled level takes its scripts from the folder; a missing one is named.
  ASSERT_EQ(Run("compile " + Path("a.level") + " " + Path("out/3.Orl") + " " + Path("scripts")), 0);
  ASSERT_EQ(Run("solve " + Path("out/3.Orl") + " " + Path("scripts")), 0) << printed_;
  // The compiled level with its scripts folder gives the same first line as the source.
  EXPECT_EQ(output_.substr(0, output_.find('\n')), fromSource.substr(0, fromSource.find('\n')));
  EXPECT_EQ(Run("solve " + Path("none.level")), 1);
  // Status 2 marks wrong arguments: none, or one too many.
  EXPECT_EQ(Run("solve"), 2);
  EXPECT_EQ(Run("solve " + Path("a.level") + " " + Path("scripts") + " more"), 2);
}

TEST_F(LevelCompiler, PrintsTheFiguresOfALevelAndTheTableOfAFolder) {
  // The start is the last cell of the top row; the way down runs over the
  // trigger of script 7 to the exit row. The first three passes push
  // against the wall on the right and move nobody.
  test::WriteFile(Path("set/07-a.level"), Source());
  // R 3 are the three passes against the wall; D 33 holds down past the 29 steps the walk needs.
  test::WriteFile(Path("set/07-a.solution"), "seed 3\nR 3\nD 33\n");
  // Twenty jitter replays instead of two hundred keep the test quick.
  ASSERT_EQ(Run("figures --jitter 20 " + Path("set")), 0) << printed_;
  for (const char* line : {"level 7: A\n", "  exit: open: a plain walk of 29 steps\n",
                           "  items: 0, worth 0 points; scripts give 5 points\n", "  mechanics: scripts (POINT, SET_V)\n",
                           "  solution: 32 passes (28 moving), 2 key segments, 0 passes standing still\n",
                           "  jitter: 20 of 20 replays reach the exit (100 %; 95 % should)\n",
                           "  route: the shortest takes 29 steps, beside the solution's 28 moving steps; in the game: "
                           "the route leaves the level\n",
                           "set: 1 level with a finishing solution; median 32 passes and 2 key segments; 32 passes in all, 28 of them moving\n"}) {
    EXPECT_NE(output_.find(line), std::string::npos) << line << " in:\n" << output_;
  }
  const std::string folderFigures = output_;

  // A compiled level with its scripts folder gives the same figures.
  ASSERT_EQ(Run("compile " + Path("set/07-a.level") + " " + Path("out/7.Orl") + " " + Path("scripts")), 0);
  ASSERT_EQ(Run("figures --jitter 20 " + Path("out/7.Orl") + " " + Path("set/07-a.solution") + " " + Path("scripts")), 0)
      << printed_;
  // The compiled level's figures must be the start of the folder's, which add the set's line.
  EXPECT_EQ(folderFigures.rfind(output_, 0), 0u) << output_;

  ASSERT_EQ(Run("table --jitter 20 " + Path("set")), 0) << printed_;
  EXPECT_EQ(output_, LevelTableHeader() +
                         "| 7 A | ![level 7](build/level-maps/7.png) |  | 29 steps | 0 (5) | scripts (POINT, SET_V) | "
                         "32 | 2 | 0.00 | 0 | 0.00 | 20/20 | safe |\n");

  test::WriteFile(Path("set/07-a.solution"), "seed 3\nR 3\nD 33\nQ 2\n");
  EXPECT_EQ(Run("figures " + Path("set")), 1);
  EXPECT_NE(printed_.find("07-a.solution: line 4, column 1: keys are the letters"), std::string::npos) << printed_;
  EXPECT_EQ(Run("figures " + Path("set/07-a.level") + " " + Path("set/07-a.solution")), 1);
  // Named singly, the solution file gets the file:line:column form; inside a folder, the words
  // line and column.
  EXPECT_NE(printed_.find("07-a.solution:4:1: error: keys are the letters"), std::string::npos) << printed_;
  // A jitter count of 0, a non-number, one above 10000 or none at all is an argument error.
  for (const char* wrong : {"--jitter 0 ", "--jitter x ", "--jitter 10001 ", "--jitter "}) {
    EXPECT_EQ(Run(std::string("figures ") + wrong + Path("set")), 2) << wrong;
  }
}

}  // namespace
}  // namespace orch::levels
