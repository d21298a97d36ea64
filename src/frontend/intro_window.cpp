/*
 * Draws the intro window as a fixed 320 x 240 image: black, with the starfield painted over it
 * when that picture loads, and centred on the primary screen when there is one. FadeStep and
 * ShowTitle paint the title picture onto that same image, so each blend builds on the ones before
 * it. paintEvent only copies the image to the window.
 */
#include "frontend/intro_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "frontend/launcher_look.h"

namespace orch {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

}  // namespace

IntroWindow::IntroWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmIntro");
  setWindowTitle("Orchardia");
  setFixedSize(kWidth, kHeight);
  shown_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
  shown_.fill(Qt::black);
  QImage stars = ProgramImage("\\gfx\\intro_stars.bmp");
  if (!stars.isNull()) {
    QPainter painter(&shown_);
    painter.drawImage(0, 0, stars);
  }
  title_ = ProgramImage("\\gfx\\intro_title.jpg");
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
  }
}

void IntroWindow::FadeStep(int opacity) {
  if (!title_.isNull()) {
    QPainter painter(&shown_);
    // Opacity arrives as 0..100 and QPainter takes 0..1, so 50 becomes 0.5.
    painter.setOpacity(opacity / 100.0);
    painter.drawImage(0, 0, title_);
  }
  repaint();
}

void IntroWindow::ShowTitle() {
  if (!title_.isNull()) {
    QPainter painter(&shown_);
    painter.drawImage(0, 0, title_);
  }
  repaint();
}

void IntroWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

}  // namespace orch
