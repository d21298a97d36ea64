#include "frontend/front_end.h"

#include <QApplication>
#include <QIcon>

#include "frontend/intro_show.h"
#include "frontend/intro_window.h"
#include "frontend/launcher_look.h"
#include "frontend/launcher_window.h"
#include "game/failure.h"

namespace orch {

int RunFrontEnd() {
  // Only the launcher's Quit ends the program, not the intro closing.
  QApplication::setQuitOnLastWindowClosed(false);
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
  LauncherWindow launcher;
  launcher.show();
  return QApplication::exec();
}

}  // namespace orch
