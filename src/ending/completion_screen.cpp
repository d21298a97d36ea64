#include "ending/completion_screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ending/end_window.h"
#include "game/failure.h"
#include "game/platform.h"

namespace orch {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps the frames at a steady 60 a second while the window system stays
// responsive. A machine that falls behind goes on from where it is instead of
// racing to catch up.
class FramePacer {
 public:
  void WaitForNextFrame() {
    next_ += std::chrono::nanoseconds(16666667);
    Clock::time_point now = Clock::now();
    if (next_ + std::chrono::milliseconds(50) < now) next_ = now;
    while ((now = Clock::now()) < next_) {
      QApplication::processEvents(QEventLoop::AllEvents, 1);
      std::this_thread::sleep_for(std::min<Clock::duration>(next_ - now, std::chrono::milliseconds(2)));
    }
  }

 private:
  Clock::time_point next_ = Clock::now();
};

// Form_Load, the showing of the window and ANIMATE_PIECES, which runs
// until the program ends.
[[noreturn]] void ShowAndAnimate() {
  QScreen* desktop = QGuiApplication::primaryScreen();
  const QRect geometry = desktop != nullptr ? desktop->geometry() : QRect(0, 0, 640, 480);
  EndWindow window;
  // Once clicked, the screen never shows again; nothing goes back to the game.
  if (!window.Load(geometry)) Host().EndProgram();
  window.show();
  window.raise();
  window.activateWindow();
  FramePacer pacer;
  AnimatePieces(window.completion(), [&] {
    if (window.failed()) Host().EndProgram();
    window.ShowFrame();
    pacer.WaitForNextFrame();
  });
}

}  // namespace

void RunCompletionScreen() {
  if (qApp != nullptr) {
    try {
      ShowAndAnimate();
    } catch (const GameFailure&) {
      // The screen's only way out is the end of the program.
    }
  }
  Host().EndProgram();
  std::abort();  // a platform's EndProgram never returns
}

}  // namespace orch
