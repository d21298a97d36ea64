#include "frontend/quit_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <SDL.h>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace orch {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The socket pair: the handler writes into [1], the notifier watches [0].
int gPipe[2] = {-1, -1};
bool gSeen = false;

// Only async-signal-safe calls here.
extern "C" void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full socket already holds a byte that wakes the program: nothing lost.
  [[maybe_unused]] ssize_t written = write(gPipe[1], &byte, 1);
  errno = saved;
}

bool MakePipe() {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) == 0) return true;
  gPipe[0] = gPipe[1] = -1;
  return false;
}

}  // namespace

void InstallQuitSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // SDL would install handlers of its own when its events start (with the
  // sound at program start, with the game window later) and turn a signal
  // into a quit event that only a game would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!MakePipe()) return;  // without the pair, the signals keep their default: they end the program
  for (int sig : kSignals) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
  }
}

bool QuitSignalSeen() { return gSeen; }

QuitSignalWatch::QuitSignalWatch(std::function<void()> arrived) : arrived_(std::move(arrived)) {
  if (gPipe[0] < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char bytes[64];
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    gSeen = true;
    // A box or dialog that waits for the player would keep the program
    // waiting after the signal: each one goes, as if dismissed.
    while (QWidget* waiting = QApplication::activeModalWidget()) {
      waiting->close();
      if (QApplication::activeModalWidget() == waiting) waiting->hide();
    }
    if (arrived_) arrived_();
  });
}

QuitSignalWatch::~QuitSignalWatch() = default;

}  // namespace orch
