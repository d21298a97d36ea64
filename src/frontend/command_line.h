#pragma once
// The program's command line: --help, --version and --window. Read before
// any window opens, so that --help and --version work without a display.
#include <QStringList>

#include <string>

namespace orch {

struct CommandLine {
  enum class Action { Play, Help, Version, Mistake };
  Action action = Action::Play;
  bool window = false;  // play in a window instead of full screen
  std::string out;      // what goes to standard output (help, version)
  std::string err;      // what goes to standard error (a mistake and the usage)
  int exitCode = 0;     // for every action but Play
};

// Reads the arguments, the program's own name first.
CommandLine ReadCommandLine(const QStringList& arguments);
CommandLine ReadCommandLine(int argc, char** argv);

// Prints the answer of an action other than Play and returns its exit code.
int AnswerCommandLine(const CommandLine& commandLine);

// "Orchardia 1.0.5".
std::string VersionLine();

}  // namespace orch
