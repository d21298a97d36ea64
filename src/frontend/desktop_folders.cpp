/*
 * Works out the program and profile folders on the first call and hands back that same object on
 * every later call.
 */
#include "frontend/desktop_folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace orch {

// The folders are computed once, when this is first called, and a static local makes that first
// call thread-safe.
const ProgramFolders& DesktopFolders() {
  // $XDG_DATA_HOME, or ~/.local/share.
  static const ProgramFolders folders =
      ChooseFolders(QCoreApplication::applicationDirPath().toStdString(),
                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(),
                    FolderWritable);
  return folders;
}

}  // namespace orch
