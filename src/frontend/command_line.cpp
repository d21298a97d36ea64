#include "frontend/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <string>

namespace orch {

namespace {

// The exit code of a command line the program does not understand.
constexpr int kUsageExitCode = 2;

// The parser's help names the program by its first argument only while a Qt
// application exists; the command line is read before one does.
std::string UsageText(const QCommandLineParser& parser, const QStringList& arguments) {
  QString text = parser.helpText();
  QString name = arguments.isEmpty() ? QStringLiteral("orchardia") : QFileInfo(arguments.first()).fileName();
  text.replace(QStringLiteral("<executable_name>"), name);
  return text.toStdString();
}

}  // namespace

std::string VersionLine() {
  return "Orchardia " + std::to_string(ORCH_VERSION_MAJOR) + "." + std::to_string(ORCH_VERSION_MINOR) + "." +
         std::to_string(ORCH_VERSION_PATCH);
}

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A tile action game: gather fruit, take the keys that open the doors, keep\n"
                     "clear of the drones and reach the exit.\n"
                     "\n"
                     "In a game the arrow keys walk, Escape leaves the game, Tab shows or hides\n"
                     "the score line, and Alt+Enter switches between full screen and a window.\n"
                     "A gamepad plays too: the D-pad or the left stick walks, Start or B leaves,\n"
                     "Back or Y shows or hides the score line."));
  QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Shows the game's version."));
  QCommandLineOption window(QStringLiteral("window"),
                            QStringLiteral("Plays in a window of 640 x 480 (or a whole multiple of it that fits "
                                           "the screen) instead of full screen."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(window);

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Mistake;
    result.err = "orchardia: " + parser.errorText().toStdString() + "\n\n" + UsageText(parser, arguments);
    result.exitCode = kUsageExitCode;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Mistake;
    result.err = "orchardia: the game takes no file or other argument: '" +
                 parser.positionalArguments().first().toStdString() + "'.\n\n" + UsageText(parser, arguments);
    result.exitCode = kUsageExitCode;
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::Help;
    result.out = UsageText(parser, arguments);
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::Version;
    result.out = VersionLine() + "\n";
    return result;
  }
  result.window = parser.isSet(window);
  return result;
}

CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return ReadCommandLine(arguments);
}

int AnswerCommandLine(const CommandLine& commandLine) {
  std::fputs(commandLine.out.c_str(), stdout);
  std::fputs(commandLine.err.c_str(), stderr);
  std::fflush(stdout);
  return commandLine.exitCode;
}

}  // namespace orch
