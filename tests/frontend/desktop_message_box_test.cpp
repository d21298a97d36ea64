// The message boxes of the real program, under Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "frontend/desktop_platform.h"
#include "qt_app.h"

namespace orch::test {
namespace {

struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

// Shows one box through the desktop platform, notes what it shows and
// dismisses it as the player would.
SeenBox ShowAndDismiss(const std::string& title, const std::string& text) {
  SeenBox seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (box == nullptr || !box->isVisible()) continue;
      seen = {box->windowTitle(), box->text(), box->textFormat()};
      box->accept();
    }
  });
  poll.start(10);
  DesktopPlatform().MessageBox(title, text, BoxIcon::Information);
  return seen;
}

// Script messages and profile names reach the player through these boxes: a
// tag among them is shown as written, never drawn as markup.
TEST(DesktopMessageBoxTest, ShowsItsTextLetterForLetter) {
  const std::string text = "Line <b>one</b><br><img src=\"/tmp/picture.png\"> & more";
  SeenBox seen = ShowAndDismiss("<i>Title</i>", text);
  EXPECT_EQ(seen.title, "<i>Title</i>");
  EXPECT_EQ(seen.text, QString::fromStdString(text));
  EXPECT_EQ(seen.format, Qt::PlainText);
}

}  // namespace
}  // namespace orch::test
