/*
 * Parses the editor's own arguments with QCommandLineParser before any Qt application exists and
 * turns the outcome into an EditorCommandLine. That result holds an action, text for standard
 * output or standard error, and an exit code, which main prints and returns. Help and version
 * return as soon as they are found. Otherwise at most one positional level path is checked and
 * stored. Parse errors and bad paths both go through the mistake helper, which adds the program's
 * prefix, the usage text and exit code 2.
 */
#include "editor/editor_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace orch::editor {

namespace {

// The exit code of a command line the editor does not understand, as the
// game's.
constexpr int kUsageExitCode = 2;

// The parser's help names the program by its first argument only while a Qt
// application exists; the command line is read before one does.
std::string UsageText(const QCommandLineParser& parser, const QStringList& arguments) {
  QString text = parser.helpText();
  // An empty argument list falls back to the fixed name. Otherwise only the file-name part of the
  // first argument is used, so "/usr/bin/orchardia-editor" becomes "orchardia-editor".
  const QString name =
      arguments.isEmpty() ? QStringLiteral("orchardia-editor") : QFileInfo(arguments.first()).fileName();
  text.replace(QStringLiteral("<executable_name>"), name);
  return text.toStdString();
}

}  // namespace

EditorCommandLine ReadEditorCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // With ParseAsLongOptions, "-help" is read as the word "help" rather than as the letters h, e, l
  // and p.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform is one word
  parser.setApplicationDescription(
      QStringLiteral("The Orchardia level editor: draw a level, write its scripts, play-test it in the\n"
                     "game and record its solution."));
  QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Shows the editor's version."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("level"),
                               QStringLiteral("A level source (.level) or level file (.Orl) to open."),
                               QStringLiteral("[level]"));

  EditorCommandLine result;
  // The lambda both fills `result` and returns a copy, so each check can end with `return
  // mistake(...)`. The usage text is built when it is called, after the options were added.
  auto mistake = [&](const QString& what) {
    result.action = EditorCommandLine::Action::Mistake;
    result.err = "orchardia-editor: " + what.toStdString() + "\n\n" + UsageText(parser, arguments);
    result.exitCode = kUsageExitCode;
    return result;
  };
  if (!parser.parse(arguments)) return mistake(parser.errorText());
  // Help is checked before version and before positional arguments, so "--help a b" still prints
  // help with exit code 0.
  if (parser.isSet(help)) {
    result.action = EditorCommandLine::Action::Help;
    result.out = UsageText(parser, arguments);
    return result;
  }
  if (parser.isSet(version)) {
    result.action = EditorCommandLine::Action::Version;
    result.out = "Orchardia level editor " + std::to_string(ORCH_VERSION_MAJOR) + "." +
                 std::to_string(ORCH_VERSION_MINOR) + "." + std::to_string(ORCH_VERSION_PATCH) + "\n";
    return result;
  }
  const QStringList files = parser.positionalArguments();
  // For example, two paths give "open one level at a time, not 2."
  if (files.size() > 1) return mistake(QStringLiteral("open one level at a time, not %1.").arg(files.size()));
  if (!files.isEmpty()) {
    if (files.first().isEmpty()) return mistake(QStringLiteral("the level's name is empty."));
    // Only folders are refused here; a path that does not exist passes on to the window, which
    // reports it when opening.
    if (QFileInfo(files.first()).isDir()) {
      return mistake(QStringLiteral("%1 is a folder, not a level.").arg(files.first()));
    }
    result.file = files.first();
  }
  return result;
}

}  // namespace orch::editor
