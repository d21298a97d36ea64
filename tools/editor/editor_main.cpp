// orchardia-editor: draws, tests and proves levels. It lives beside the game
// and finds the game's pictures, fonts and music as the game does.
//
//   orchardia-editor [<level source or level file>]
#include <QApplication>
#include <QDir>

#include "editor/editor_window.h"
#include "frontend/program_folders.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orchardia level editor");
  const QString binDir = QCoreApplication::applicationDirPath();
  orch::editor::EditorSetup setup;
  setup.programDir = QString::fromStdString(orch::FindProgramDir(binDir.toStdString()));
  setup.gamePath = binDir + "/orchardia";
  setup.recorderPath = binDir + "/orch-record-solution";
  orch::editor::EditorWindow window(setup);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) window.openPath(args.at(1));
  window.show();
  return QApplication::exec();
}
