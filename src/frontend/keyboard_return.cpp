#include "frontend/keyboard_return.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <cstring>

namespace orch {
namespace {

// The X event that says a property of a window changed; it carries the
// server's time, which Qt keeps as the time of its next requests. Its bytes:
// the type at 0 (the top bit marks an event sent by a client), the window
// at 4.
constexpr unsigned char kPropertyNotify = 28;

class PropertyChangeWatch : public QAbstractNativeEventFilter {
 public:
  explicit PropertyChangeWatch(quint32 window) : window_(window) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    if ((bytes[0] & 0x7f) != kPropertyNotify) return false;
    quint32 window = 0;
    std::memcpy(&window, bytes + 4, sizeof window);
    if (window == window_) seen_ = true;
    return false;  // Qt goes on to take the time from it
  }
  bool seen() const { return seen_; }

 private:
  quint32 window_;
  bool seen_ = false;
};

// Changes a property of the window and waits (a moment at most) until Qt has
// read the server's note of it, and with it the server's time.
void FetchServerTime(QWidget* window) {
  PropertyChangeWatch watch(static_cast<quint32>(window->winId()));
  QCoreApplication::instance()->installNativeEventFilter(&watch);
  const QString title = window->windowTitle();
  window->setWindowTitle(title + QLatin1Char(' '));
  window->setWindowTitle(title);
  QElapsedTimer waited;
  waited.start();
  while (!watch.seen() && waited.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::instance()->removeNativeEventFilter(&watch);
}

}  // namespace

void TakeKeyboardBack(QWidget* window) {
  window->raise();
  if (QGuiApplication::platformName() == QLatin1String("xcb") && window->isVisible()) FetchServerTime(window);
  window->activateWindow();
}

}  // namespace orch
