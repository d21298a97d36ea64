#include "frontend/front_end.h"

#include <QApplication>
#include <QIcon>

#include "flow/game_end.h"
#include "frontend/intro_show.h"
#include "frontend/intro_window.h"
#include "frontend/launcher_look.h"
#include "frontend/launcher_window.h"
#include "frontend/quit_signals.h"
#include "game/failure.h"

namespace orch {

int RunFrontEnd() {
  // Only the launcher's Quit ends the program, not the intro closing.
  QApplication::setQuitOnLastWindowClosed(false);
  // SIGINT, SIGTERM and SIGHUP end a game in progress, unsaved, and then the
  // program as Quit does. Before the launcher is up, and inside the
  // completion screen, the platform's next yield ends the program.
  LauncherWindow* launcher = nullptr;
  QuitSignalWatch watch([&launcher] {
    try {
      GameWindowClosedByUser();  // a game in progress ends unsaved
    } catch (const GameFailure&) {
      // the game's pass stops at the yield this handler runs in
    }
    if (launcher != nullptr) launcher->Quit();
  });
  QPixmap icon = ProgramPicture("\\gfx\\icon.png");
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
  {
    IntroWindow intro;
    IntroLoad();
    intro.show();
    intro.raise();
    QApplication::processEvents();
    try {
      IntroActivate(intro);
    } catch (const GameFailure&) {
      // The launcher comes up whatever happened to the show.
    }
    intro.close();
  }
  if (QuitSignalSeen()) return 0;
  LauncherWindow window;
  launcher = &window;
  window.show();
  const int code = QApplication::exec();
  launcher = nullptr;
  return code;
}

}  // namespace orch
