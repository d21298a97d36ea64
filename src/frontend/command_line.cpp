/*
 * Reads the program's arguments with Qt's parser into a CommandLine. The result says whether to
 * play, play one level file, or only print help, the version or a mistake. Parse errors and stray
 * arguments are checked first, then --help ahead of --version, then the rules tying --scripts to
 * --play-level. AnswerCommandLine prints the prepared output for the actions that never start a
 * game.
 */
#include "frontend/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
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
  // helpText lists the options added in ReadCommandLine, so this must run after they have been
  // added.
  QString text = parser.helpText();
  // With no arguments at all the program's usual name stands in; otherwise only the file name of
  // argument zero is kept, without its folder.
  QString name = arguments.isEmpty() ? QStringLiteral("orchardia") : QFileInfo(arguments.first()).fileName();
  text.replace(QStringLiteral("<executable_name>"), name);
  return text.toStdString();
}

CommandLine Mistake(const std::string& what, const QCommandLineParser& parser, const QStringList& arguments) {
  CommandLine result;
  result.action = CommandLine::Action::Mistake;
  // A mistake always carries the full usage after its one-line reason, on standard error, with
  // exit status 2.
  result.err = "orchardia: " + what + "\n\n" + UsageText(parser, arguments);
  result.exitCode = kUsageExitCode;
  return result;
}

// A path from the command line, back in the bytes the system gave it.
std::string PathOf(const QString& value) { return QFile::encodeName(value).toStdString(); }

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
                     "the score line, F1 shows how the level is done (any key takes over again),\n"
                     "and Alt+Enter switches between full screen and a window.\n"
                     "A gamepad plays too: the D-pad or the left stick walks, Start or B leaves,\n"
                     "Back or Y shows or hides the score line."));
  QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Shows the game's version."));
  QCommandLineOption window(QStringLiteral("window"),
                            QStringLiteral("Plays in a window of 640 x 480 (or a whole multiple of it that fits "
                                           "the screen) instead of full screen."));
  QCommandLineOption playLevel(QStringLiteral("play-level"),
                               QStringLiteral("Plays this one level file as level 1, without the intro and the "
                                              "launcher, and ends when the level is left: exit status 0 at its "
                                              "exit, 3 after Escape or a closed window, 1 when the file cannot be "
                                              "played. Nothing is saved."),
                               QStringLiteral("level file"));
  QCommandLineOption scripts(QStringLiteral("scripts"),
                             QStringLiteral("With --play-level: reads the level's scripts from this folder "
                                            "instead of the game's own scripts folder."),
                             QStringLiteral("folder"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(window);
  parser.addOption(playLevel);
  parser.addOption(scripts);

  // Unknown options and options missing their value fail here, before any of the checks below.
  if (!parser.parse(arguments)) return Mistake(parser.errorText().toStdString(), parser, arguments);
  if (!parser.positionalArguments().isEmpty()) {
    return Mistake(
        "the game takes no file or other argument: '" + parser.positionalArguments().first().toStdString() + "'.",
        parser, arguments);
  }
  CommandLine result;
  // Help wins over every other option given with it, version included.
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
  // --window is kept for both playing actions, with or without --play-level.
  result.window = parser.isSet(window);
  if (parser.isSet(scripts) && !parser.isSet(playLevel)) {
    return Mistake("--scripts goes with --play-level.", parser, arguments);
  }
  if (parser.isSet(playLevel)) {
    // isSet is true here, so files has at least one value and first() is valid.
    const QStringList files = parser.values(playLevel);
    const QStringList folders = parser.values(scripts);
    // Several uses of one option are refused rather than letting the last one win.
    if (files.size() > 1) return Mistake("give one --play-level, not several.", parser, arguments);
    if (folders.size() > 1) return Mistake("give one --scripts, not several.", parser, arguments);
    // An empty value, as in --play-level "", is refused here because the parser accepts it.
    if (files.first().isEmpty()) return Mistake("--play-level needs a level file.", parser, arguments);
    if (!folders.isEmpty() && folders.first().isEmpty()) return Mistake("--scripts needs a folder.", parser, arguments);
    result.action = CommandLine::Action::PlayLevel;
    // Paths are turned back into local bytes so that a file name not in the local encoding still
    // opens.
    result.levelFile = PathOf(files.first());
    if (!folders.isEmpty()) result.scriptDir = PathOf(folders.first());
  }
  return result;
}

CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  // Each argument is decoded with the local 8-bit codec, the same one PathOf turns back with
  // encodeName.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return ReadCommandLine(arguments);
}

int AnswerCommandLine(const CommandLine& commandLine) {
  // Both streams are written every time; for each action one of them is empty.
  std::fputs(commandLine.out.c_str(), stdout);
  std::fputs(commandLine.err.c_str(), stderr);
  // stdout is flushed so the text appears before the program exits with the returned code.
  std::fflush(stdout);
  return commandLine.exitCode;
}

}  // namespace orch
