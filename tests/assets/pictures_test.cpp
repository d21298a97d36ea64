// The launcher's and the intro's pictures: each opens with the library that
// shows it, has its size, and shows what the screens expect of it.
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "program_dir.h"

namespace orch::test {
namespace {

QImage LoadQt(const std::string& relative, const char* expectedFormat) {
  QImageReader reader(QString::fromStdString(ProgramFile(relative)));
  EXPECT_EQ(reader.format().toStdString(), expectedFormat) << relative;
  return reader.read();
}

TEST(Pictures, OpenWithQtInTheirSizes) {
  struct Case {
    const char* file;
    const char* format;
    int width, height;
  };
  const Case cases[] = {{"gfx/backdrop1.jpg", "jpeg", 480, 256},
                        {"gfx/backdrop2.jpg", "jpeg", 500, 300},
                        {"gfx/intro_title.jpg", "jpeg", 320, 240},
                        {"gfx/icon.png", "png", 64, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    QImage image = LoadQt(c.file, c.format);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
  }
}

TEST(Pictures, PanelBackdropIsDarkEnoughForWhiteText) {
  QImage image = LoadQt("gfx/backdrop1.jpg", "jpeg");
  ASSERT_FALSE(image.isNull());
  long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
  EXPECT_LT(sum / (image.width() * image.height()), 70);
}

TEST(Pictures, IconHasSeeThroughCorners) {
  QImage icon = LoadQt("gfx/icon.png", "png");
  ASSERT_TRUE(icon.hasAlphaChannel());
  EXPECT_EQ(qAlpha(icon.pixel(0, 63)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(63, 63)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(32, 40)), 255);
}

// The title picture: green letters and a yellow globe over the very sky of
// the starfield it fades in over.
TEST(Pictures, TitleShowsGreenLettersAndYellowGlobeOverTheStarfield) {
  QImage title = LoadQt("gfx/intro_title.jpg", "jpeg");
  SurfacePtr stars = LoadRgb("gfx/intro_stars.bmp");
  ASSERT_FALSE(title.isNull());
  ASSERT_TRUE(stars);
  int green = 0, yellow = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      QColor c = title.pixelColor(x, y);
      green += c.green() > 180 && c.red() < 150 && c.blue() < 160;
      yellow += c.red() > 200 && c.green() > 170 && c.blue() < 110;
    }
  EXPECT_GT(green, 400);
  EXPECT_GT(yellow, 300);
  // A corner of sky that neither the title nor the globe covers.
  long difference = 0;
  for (int y = 110; y < 240; ++y)
    for (int x = 0; x < 60; ++x) {
      QRgb t = title.pixel(x, y);
      uint32_t s = PixelAt(stars.get(), x, y);
      difference += std::abs(qRed(t) - static_cast<int>(s >> 16)) + std::abs(qGreen(t) - static_cast<int>((s >> 8) & 0xFF)) +
                    std::abs(qBlue(t) - static_cast<int>(s & 0xFF));
    }
  EXPECT_LT(difference / (130 * 60), 12);
}

// Menu pictures: 24-bit bitmaps with white words, blue when normal and
// orange when highlighted, and a different word on each.
TEST(MenuPictures, WhiteWordsOnBlueAndOnOrange) {
  for (const char* look : {"off", "on"}) {
    std::set<std::vector<uint32_t>> words;
    for (int i = 0; i < 6; ++i) {
      std::string file = std::string("gfx/menu_") + look + "_" + std::to_string(i) + ".bmp";
      SCOPED_TRACE(file);
      SurfacePtr raw(SDL_LoadBMP(ProgramFile(file).c_str()));
      ASSERT_TRUE(raw) << SDL_GetError();
      EXPECT_EQ(raw->format->BitsPerPixel, 24);
      EXPECT_EQ(raw->w, 83);
      EXPECT_EQ(raw->h, 25);
      SurfacePtr s = LoadRgb(file);
      long r = 0, g = 0, b = 0;
      int white = 0;
      std::vector<uint32_t> mask;
      for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 83; ++x) {
          uint32_t c = PixelAt(s.get(), x, y);
          r += c >> 16, g += (c >> 8) & 0xFF, b += c & 0xFF;
          bool isWhite = (c >> 16) > 235 && ((c >> 8) & 0xFF) > 235 && (c & 0xFF) > 235;
          white += isWhite;
          mask.push_back(isWhite);
        }
      EXPECT_GT(white, 25) << "the word";
      if (std::string(look) == "off") {
        EXPECT_GT(b, r + r / 2);
        EXPECT_GT(b, g);
      } else {
        EXPECT_GT(r, g);
        EXPECT_GT(g, b + b / 2);
      }
      words.insert(mask);
    }
    EXPECT_EQ(words.size(), 6u);
  }
}

}  // namespace
}  // namespace orch::test
