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
  int exitCode;
  const char* out;  // a piece of standard output ("" for none at all)
  const char* err;  // a piece of standard error ("" for none at all)
};

TEST(CommandLineTest, EveryOptionAndMistakeGetsItsAnswer) {
  const std::vector<LineCase> cases = {
      {{}, Action::Play, false, 0, "", ""},
      {{"--window"}, Action::Play, true, 0, "", ""},
      {{"--version"}, Action::Version, false, 0, "Orchardia 1.0.5\n", ""},
      {{"-v"}, Action::Version, false, 0, "Orchardia 1.0.5\n", ""},
      {{"--help"}, Action::Help, false, 0, "--window", ""},
      {{"-h", "--window"}, Action::Help, false, 0, "Alt+Enter", ""},
      {{"--fullscreen"}, Action::Mistake, false, 2, "", "Unknown option 'fullscreen'"},
      {{"-window"}, Action::Mistake, false, 2, "", "Unknown option"},
      {{"--window=2"}, Action::Mistake, false, 2, "", "--window"},
      {{"level.Orl"}, Action::Mistake, false, 2, "", "'level.Orl'"},
  };
  for (const LineCase& c : cases) {
    QStringList arguments = QStringList{"/usr/games/orchardia"} + c.arguments;
    std::string shown = arguments.join(' ').toStdString();
    CommandLine got = ReadCommandLine(arguments);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(got.window, c.window) << shown;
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
