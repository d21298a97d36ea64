#pragma once
// Ctrl+C in the terminal that started the program (SIGINT), a kill or a
// logout (SIGTERM) and the closing of that terminal (SIGHUP) ask the program
// to end, as the launcher's Quit does. The signal handler only notes the
// signal and writes a byte into a socket pair; the rest happens on the
// program's one thread when it next lets the window system run: in the
// launcher's event loop, or in a game's yield.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orch {

// Installs the handlers, once, before anything starts SDL (whose own
// handlers would turn the signals into events that nothing reads; they are
// switched off here). A signal that the program was started ignoring stays
// ignored.
void InstallQuitSignals();

// Whether a watch has passed one of the signals on: the game it may have
// interrupted has ended, and from here on nothing waits for anything.
bool QuitSignalSeen();

// Calls `arrived` on the program's thread, while the window system runs,
// after one of the signals has come (also one that came before the watch
// began). Needs the application object; lives no longer than it.
class QuitSignalWatch {
 public:
  explicit QuitSignalWatch(std::function<void()> arrived);
  ~QuitSignalWatch();
  QuitSignalWatch(const QuitSignalWatch&) = delete;
  QuitSignalWatch& operator=(const QuitSignalWatch&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> arrived_;
};

}  // namespace orch
