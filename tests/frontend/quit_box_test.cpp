// A quit signal that comes while a message box waits for the player: the
// box goes, the program is not left waiting for a click, and no box after
// the signal waits either. In a program of its own, since the signal is
// noted for good.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <functional>

#include "frontend/desktop_platform.h"
#include "frontend/quit_signals.h"

namespace orch::test {
namespace {

// Shows a box through the desktop platform; `whileShown` runs once the box
// is up. A box still up after five seconds is dismissed as a player would,
// and counted.
int ShowBox(const std::function<void()>& whileShown) {
  int dismissedByHand = 0;
  bool shown = false;
  QTimer poll;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (box == nullptr || !box->isVisible()) continue;
      if (!shown) {
        shown = true;
        if (whileShown) whileShown();
      } else if (clock.elapsed() > 5000) {
        ++dismissedByHand;
        box->accept();
      }
    }
  });
  poll.start(10);
  DesktopPlatform().MessageBox("Death", "You drowned.", BoxIcon::Information);
  return dismissedByHand;
}

TEST(QuitSignalTest, ASignalClosesTheBoxThatWaitsAndEveryBoxAfterIt) {
  InstallQuitSignals();
  int arrived = 0;
  QuitSignalWatch watch([&] { ++arrived; });
  EXPECT_EQ(ShowBox([] { std::raise(SIGTERM); }), 0) << "the box waited for a click after the signal";
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(QuitSignalSeen());
  EXPECT_EQ(ShowBox(nullptr), 0) << "a box after the signal waited for a click";
}

}  // namespace
}  // namespace orch::test
