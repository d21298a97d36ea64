/*
 * Tests the Qt window that shows the completion screen offscreen: its size, place and flags, the
 * fonts and placing of its labels, and labels showing plain text. It also covers the greys as
 * lines scroll and the difference between a click on a label and one on the background. A click
 * whose sound fails, and the picture the pieces are drawn on, are covered too. One QApplication is
 * made for the whole program by a global test environment, and each test gets a fresh ScriptedHost
 * and EndWindow. ShowAndRun goes through Load, show, Start, a number of frames and ShowFrame, then
 * lets Qt deliver the events these caused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "ending/end_window.h"
#include "ending_support.h"
#include "game/world_state.h"

namespace orch::test {
namespace {

// The window system for every test of this program (offscreen).
class QtEnvironment : public ::testing::Environment {
 public:
  // QApplication keeps references to argc and argv, so they are static and outlive it.
  void SetUp() override {
    static int argc = 1;
    static char name[] = "end_window_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};
// Registered during static initialisation, so gtest sets up the QApplication before the first test
// and deletes it after the last.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class EndWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Clicked() = kFalse; }
  void TearDown() override { Clicked() = kFalse; }

  // Loads and shows the window on a 1280 x 1024 screen and runs frames.
  void ShowAndRun(int frames) {
    ASSERT_TRUE(window.Load(QRect(0, 0, 1280, 1024)));
    window.show();
    window.completion().Start();
    for (int i = 0; i < frames; ++i) window.completion().Frame();
    window.ShowFrame();
    // Delivers the show and paint events that the calls above queued.
    QApplication::processEvents();
  }

  // Declared before the window, so the host is installed before the window is built and is removed
  // only after the window is gone.
  ScriptedHost host;
  EndWindow window;
};

TEST_F(EndWindowTest, TheWindowIsASmallBorderlessModalBlackBoxAtAQuarterOfTheScreen) {
  World().Score = -5000;
  ASSERT_TRUE(window.Load(QRect(0, 0, 1280, 1024)));
  EXPECT_EQ(window.size(), QSize(337, 207));
  // A quarter of the screen's width and height: 1280 / 4 = 320 and 1024 / 4 = 256.
  EXPECT_EQ(window.pos(), QPoint(320, 256));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no task-bar entry
  EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(window.line(1)->text(), QString("You have a grand total of -5000 points"));
  EXPECT_EQ(window.line(0)->font().family(), QString("Liberation Sans"));
  EXPECT_TRUE(window.line(8)->font().underline());
  EXPECT_TRUE(window.line(10)->font().italic());
  for (int i = 0; i < kCreditLineCount; ++i) {
    QLabel* line = window.line(i);
    // Half of the 337-pixel width is 168.5; the label's left edge is rounded, hence the tolerance
    // of a pixel.
    EXPECT_NEAR(line->x() + line->width() / 2.0, 168.5, 1.0) << "line " << i;  // centred
    EXPECT_EQ(line->y(), CreditDesign()[static_cast<size_t>(i)].top + 207);     // below the window
    EXPECT_LE(line->width(), 337) << "line " << i;
  }
  // The picture behind the labels starts out black.
  EXPECT_EQ(window.canvas().image().pixel(100, 100), qRgb(0, 0, 0));
}

TEST_F(EndWindowTest, EveryLineShowsItsTextAsItIsNeverAsMarkup) {
  World().Score = 0;
  for (const char* text : {"<b>Ann</b>", "<img src=\"/nowhere/x.png\" width=300>", "&lt;i&gt; &amp; <i>x</i>"}) {
    EndWindow fresh;
    Credits& credits = fresh.completion().credits();
    // Captions are set before Load, and Load replaces only the score line.
    for (std::string& caption : credits.Caption) caption = text;
    ASSERT_TRUE(fresh.Load(QRect(0, 0, 1280, 1024)));
    for (int i = 0; i < kCreditLineCount; ++i) {
      QLabel* line = fresh.line(i);
      const QString shown = i == kScoreLine ? QString("You have a grand total of 0 points") : QString(text);
      EXPECT_EQ(line->textFormat(), Qt::PlainText) << "line " << i << ": " << text;
      EXPECT_EQ(line->text(), shown);
      // Laid out as the characters themselves, not as what markup would make of them.
      EXPECT_NEAR(line->sizeHint().width(), QFontMetrics(line->font()).horizontalAdvance(shown), 4)
          << "line " << i << ": " << text;
    }
  }
}

TEST_F(EndWindowTest, TheLinesFadeAsTheyScroll) {
  ShowAndRun(101);  // line 0 started at 255; frame 101 found it at 55 and moved it to 53
  EXPECT_EQ(window.line(0)->y(), 53);
  const QColor grey = window.line(0)->palette().color(QPalette::WindowText);
  EXPECT_EQ(grey, QColor(136, 136, 136));  // 55 / 103.5 * 255 = 135.5
  EXPECT_EQ(window.line(17)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(EndWindowTest, AClickOnACreditLineDoesNothing) {
  ShowAndRun(101);
  QLabel* line = window.line(0);
  // The line must have scrolled into the window, or the click would not land on a visible label.
  ASSERT_LT(line->y(), 207);
  QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
  EXPECT_EQ(Clicked(), kFalse);
  // Only one sound, the one from Load.
  EXPECT_TRUE(host.effects.size() == 1);  // only the sound of the load
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.completion().closed());
}

// The click plays the end sound a second time, hides the window and marks the screen closed, with
// no failure recorded.
TEST_F(EndWindowTest, AClickOnTheBackgroundPlaysTheEndSoundAndClosesTheWindow) {
  ShowAndRun(101);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(Clicked(), kTrue);
  EXPECT_EQ(host.EffectPieces(), (std::vector<std::string>{"\\sound\\end.wav", "\\sound\\end.wav"}));
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.completion().closed());
  EXPECT_FALSE(window.failed());
}

// With the effects switch spoiled, the click's sound fails. The failure is kept in failed(), and
// Clicked() stays false, so the frame loop goes on to end the program.
TEST_F(EndWindowTest, AClickWhoseSoundFailsLeavesTheEndToTheFrameLoop) {
  ShowAndRun(1);
  host.settings["Play SFX"] = "not a switch";
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(window.failed());
  EXPECT_EQ(Clicked(), kFalse);
}

TEST_F(EndWindowTest, ThePiecesAreDrawnOntoAPictureThatKeepsThemUnderTheLines) {
  ImageCanvas canvas;
  canvas.SetRed(10, 20);
  canvas.SetRed(-1, 5);  // outside: nothing happens
  // x 337 is one past the last column of the 337-pixel picture.
  canvas.SetRed(337, 0);
  // Rectangles partly or wholly outside the picture are clipped, so nothing outside is written.
  canvas.FillBlack(-100, -100, 5, 500);
  canvas.FillBlack(1000, 1000, 2000, 2000);
  EXPECT_EQ(canvas.image().pixel(10, 20), qRgb(255, 0, 0));
  // Both corners are inclusive, so a fill from 8 to 12 covers pixel 10.
  canvas.FillBlack(8, 18, 12, 22);
  EXPECT_EQ(canvas.image().pixel(10, 20), qRgb(0, 0, 0));

  ShowAndRun(30);
  int red = 0;
  const QImage& image = window.canvas().image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_GT(red, 0);  // on a 1280 x 1024 screen some explosions burst inside the window
  // What the window shows keeps the picture's 337 x 207 size.
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.size(), QSize(337, 207));
}

}  // namespace
}  // namespace orch::test
