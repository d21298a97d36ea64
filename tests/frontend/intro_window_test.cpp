/*
 * Drives a real IntroWindow and reads back the composed image through Shown(). Before the window
 * is built, SetUp writes solid-colour 320 x 240 pictures into the program directory's gfx folder,
 * so blends can be checked pixel by pixel. The stars are purple (80, 0, 120) and the title green
 * (0, 200, 0).
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "frontend/intro_show.h"
#include "frontend/intro_window.h"
#include "program_dir.h"

namespace orch::test {
namespace {

class IntroWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Intro() = IntroState{};
    std::filesystem::create_directories(dir.path() + "/gfx");
  }
  void WritePicture(const char* name, QColor colour) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(dir.path() + "/gfx/" + name)));
  }
  ProgramDir dir;
};

TEST_F(IntroWindowTest, TheTitleFadesOverTheStarfieldAndStays) {
  WritePicture("intro_stars.bmp", QColor(80, 0, 120));
  WritePicture("intro_title.jpg", QColor(0, 200, 0));
  IntroWindow intro;
  EXPECT_EQ(intro.size(), QSize(320, 240));
  EXPECT_TRUE(intro.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(intro.Shown().pixelColor(10, 10), QColor(80, 0, 120));

  // Opacity runs from 0 to 100, so 50 is half: green 0 → 200 gives 100, blue 120 → 0 gives 60,
  // each within 6.
  intro.FadeStep(50);
  QColor half = intro.Shown().pixelColor(10, 10);
  EXPECT_NEAR(half.green(), 100, 6);
  EXPECT_NEAR(half.blue(), 60, 6);

  IntroLoad();
  IntroActivate(intro);
  QColor end = intro.Shown().pixelColor(160, 120);
  EXPECT_NEAR(end.green(), 200, 6);
  // After the full show the title is at 98: green ≈ 200 × 0.98 = 196 and blue ≈ 120 × 0.02 = 2.4.
  EXPECT_LE(end.blue(), 4);
}

// With neither picture written, the window stays black, yet the fade still runs to its end value
// of 98.
TEST_F(IntroWindowTest, MissingPicturesLeaveABlackWindowAndTheShowGoesOn) {
  IntroWindow intro;
  IntroLoad();
  IntroActivate(intro);
  EXPECT_EQ(intro.Shown().pixelColor(5, 5), QColor(0, 0, 0));
  EXPECT_EQ(Intro().IntroAlpha, 98);
}

}  // namespace
}  // namespace orch::test
