// The program's command line, read before any window opens.
#include <gtest/gtest.h>

#include "frontend/command_line.h"

namespace orch {
namespace {

using Action = CommandLine::Action;

struct LineCase {
  QStringList arguments;  // after the program's name
  Action action;
  bool window;
  const char* levelFile;  // the level file of a one-level game ("" for none)
  const char* scriptDir;  // its scripts folder ("" for the program's own)
  int exitCode;
  const char* out;  // a piece of standard output ("" for none at all)
  const char* err;  // a piece of standard error ("" for none at all)
};

TEST(CommandLineTest, EveryOptionAndMistakeGetsItsAnswer) {
  const std::vector<LineCase> cases = {
      {{}, Action::Play, false, "", "", 0, "", ""},
      {{"--window"}, Action::Play, true, "", "", 0, "", ""},
      {{"--version"}, Action::Version, false, "", "", 0, "Orchardia 1.0.5\n", ""},
      {{"-v"}, Action::Version, false, "", "", 0, "Orchardia 1.0.5\n", ""},
      {{"--help"}, Action::Help, false, "", "", 0, "--window", ""},
      {{"--help"}, Action::Help, false, "", "", 0, "--play-level <level file>", ""},
      {{"--help"}, Action::Help, false, "", "", 0, "--scripts <folder>", ""},
      {{"-h", "--window"}, Action::Help, false, "", "", 0, "Alt+Enter", ""},
      {{"--fullscreen"}, Action::Mistake, false, "", "", 2, "", "Unknown option 'fullscreen'"},
      {{"-window"}, Action::Mistake, false, "", "", 2, "", "Unknown option"},
      {{"--window=2"}, Action::Mistake, false, "", "", 2, "", "--window"},
      {{"level.Orl"}, Action::Mistake, false, "", "", 2, "", "'level.Orl'"},
      // One level file, played on its own.
      {{"--play-level", "my level.Orl"}, Action::PlayLevel, false, "my level.Orl", "", 0, "", ""},
      {{"--window", "--play-level=a/b.Orl", "--scripts", "a/scripts"}, Action::PlayLevel, true, "a/b.Orl",
       "a/scripts", 0, "", ""},
      {{"--scripts", "%s %n", "--play-level", "$(rm x).Orl"}, Action::PlayLevel, false, "$(rm x).Orl", "%s %n", 0,
       "", ""},
      {{"--play-level"}, Action::Mistake, false, "", "", 2, "", "Missing value after '--play-level'"},
      {{"--play-level", ""}, Action::Mistake, false, "", "", 2, "", "--play-level needs a level file"},
      {{"--play-level", "a.Orl", "--play-level", "b.Orl"}, Action::Mistake, false, "", "", 2, "",
       "one --play-level"},
      {{"--play-level", "a.Orl", "--scripts", ""}, Action::Mistake, false, "", "", 2, "",
       "--scripts needs a folder"},
      {{"--scripts", "s"}, Action::Mistake, false, "", "", 2, "", "--scripts goes with --play-level"},
      {{"--play-level", "a.Orl", "b.Orl"}, Action::Mistake, false, "", "", 2, "", "'b.Orl'"},
  };
  for (const LineCase& c : cases) {
    QStringList arguments = QStringList{"/usr/games/orchardia"} + c.arguments;
    std::string shown = arguments.join(' ').toStdString();
    CommandLine got = ReadCommandLine(arguments);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(got.window, c.window) << shown;
    EXPECT_EQ(got.levelFile, c.levelFile) << shown;
    EXPECT_EQ(got.scriptDir, c.scriptDir) << shown;
    EXPECT_EQ(got.exitCode, c.exitCode) << shown;
    if (*c.out == '\0' || c.action == Action::Version) {
      EXPECT_EQ(got.out, c.out) << shown;
    } else {
      EXPECT_NE(got.out.find(c.out), std::string::npos) << shown << ": " << got.out;
    }
    if (*c.err == '\0') {
      EXPECT_EQ(got.err, "") << shown;
    } else {
      EXPECT_NE(got.err.find(c.err), std::string::npos) << shown << ": " << got.err;
      // A mistake is followed by the usage, under the program's own name.
      EXPECT_NE(got.err.find("Usage: orchardia [options]"), std::string::npos) << shown << ": " << got.err;
    }
  }
}

}  // namespace
}  // namespace orch
