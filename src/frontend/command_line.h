#pragma once
// The program's command line: --help, --version, --window, and --play-level
// with --scripts for an author trying one level file. Read before any window
// opens, so that --help, --version and mistakes work without a display.
#include <QStringList>

#include <string>

namespace orch {

struct CommandLine {
  enum class Action { Play, PlayLevel, Help, Version, Mistake };
  Action action = Action::Play;
  bool window = false;    // play in a window instead of full screen
  std::string levelFile;  // PlayLevel: the level file, as given
  std::string scriptDir;  // PlayLevel: its scripts folder, as given ("" for the program's own)
  std::string out;        // what goes to standard output (help, version)
  std::string err;        // what goes to standard error (a mistake and the usage)
  int exitCode = 0;       // for every action but Play and PlayLevel
};

// Reads the arguments, the program's own name first.
CommandLine ReadCommandLine(const QStringList& arguments);
CommandLine ReadCommandLine(int argc, char** argv);

// Prints the answer of an action other than Play and returns its exit code.
int AnswerCommandLine(const CommandLine& commandLine);

// "Orchardia 1.0.5".
std::string VersionLine();

}  // namespace orch
