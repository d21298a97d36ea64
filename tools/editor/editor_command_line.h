#pragma once
// The editor's command line: a level to open, --help and --version. Read
// before any window opens, so that --help, --version and mistakes work
// without a display, and never handed to Qt, so a level named like one of
// Qt's own options is still a level.
#include <QString>
#include <QStringList>

#include <string>

namespace orch::editor {

struct EditorCommandLine {
  enum class Action { Edit, Help, Version, Mistake };
  Action action = Action::Edit;
  QString file;     // Edit: the level source or level file to open ("" for a new level)
  std::string out;  // what goes to standard output (help, version)
  std::string err;  // what goes to standard error (a mistake and the usage)
  int exitCode = 0;
};

// Reads the arguments, the program's own name first.
EditorCommandLine ReadEditorCommandLine(const QStringList& arguments);

}  // namespace orch::editor
