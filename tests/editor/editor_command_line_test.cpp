// The editor's command line, read before any window opens.
#include <gtest/gtest.h>

#include "editor/editor_command_line.h"

namespace orch::editor {
namespace {

using Action = EditorCommandLine::Action;

TEST(EditorCommandLine, OpensOneLevelAnswersHelpAndVersionAndRefusesTheRest) {
  // Each case gives the arguments after the program's own name, the expected action, file and exit
  // code, and a text expected somewhere in the output or the error.
  struct Case {
    const char* name;
    QStringList args;
    Action action;
    QString file;
    int exitCode;
    const char* says;  // in the output or the error
  } cases[] = {
      {"nothing: a new level", {}, Action::Edit, "", 0, ""},
      {"a level source", {"levels/3-rings.level"}, Action::Edit, "levels/3-rings.level", 0, ""},
      {"a level named like an option, after --", {"--", "-style.level"}, Action::Edit, "-style.level", 0, ""},
      {"a level named like one of Qt's options", {"-platform"}, Action::Mistake, "", 2, "Unknown option 'platform'"},
      {"help", {"--help"}, Action::Help, "", 0, "Usage: orchardia-editor [options] [level]"},
      {"short help", {"-h"}, Action::Help, "", 0, "--version"},
      {"version", {"--version"}, Action::Version, "", 0, "Orchardia level editor "},
      {"an unknown option", {"--no-such-option"}, Action::Mistake, "", 2, "Unknown option 'no-such-option'"},
      {"two levels", {"a.level", "b.level"}, Action::Mistake, "", 2, "open one level at a time, not 2."},
      {"an empty name", {""}, Action::Mistake, "", 2, "the level's name is empty."},
      {"a folder", {"."}, Action::Mistake, "", 2, "orchardia-editor: . is a folder, not a level."},
  };
  for (const Case& c : cases) {
    // Names the case in any failure reported inside this loop iteration.
    SCOPED_TRACE(c.name);
    // The program's own path goes first, as argv[0] would, so the cases list only what the user
    // typed.
    const EditorCommandLine line = ReadEditorCommandLine(QStringList{"/usr/games/orchardia-editor"} + c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.exitCode, c.exitCode);
    // Output and error are joined so says may sit in either; an empty says matches any text, since
    // find("") returns 0.
    const std::string said = line.out + line.err;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // For a mistake the test expects nothing on the output, and the error to carry the usage as
    // well as the complaint.
    if (c.action == Action::Mistake) {
      EXPECT_TRUE(line.out.empty());
      EXPECT_NE(line.err.find("Usage:"), std::string::npos) << "a mistake shows the usage";
    }
  }
}

}  // namespace
}  // namespace orch::editor
