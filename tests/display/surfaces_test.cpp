/*
 * Tests for the SDL-backed surfaces and the display lifetime, run at each colour depth in kDepths.
 * Copies are checked for bounds rejection, black keying and pixel-for-pixel agreement with SDL's
 * own blitter. Bitmaps of many BMP kinds are written byte by byte into a per-process temporary
 * directory and loaded back. The parameterised fixture installs a headless display of the depth
 * first, because CreateBlankSurface and LoadBitmapSurface go through World().DisplayDevice. The
 * last tests use recording and fake devices to check release order, flip retries and rejected
 * depths.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "display/bitmap_fallback.h"
#include "display/display.h"
#include "display/sdl_display.h"
#include "display/sdl_surface.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "pixels.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"
#if defined(ORCH_TEST_QT_BITMAPS)
#include "frontend/qt_bitmap_reader.h"
#endif

namespace orch::test {
namespace {

// The whole pixel memory of a surface, to see that a copy left it alone.
std::vector<Uint8> Bytes(SdlSurface& s) {
  SDL_Surface* raw = s.Raw();
  const auto* p = static_cast<const Uint8*>(raw->pixels);
  // pitch times height takes in any row padding too, so a stray write into the padding would also
  // show as a difference.
  return std::vector<Uint8>(p, p + static_cast<size_t>(raw->pitch) * raw->h);
}

void Fill(SdlSurface& s, uint32_t rgb) {
  // Mapping through the surface's own format gives the nearest colour that depth can hold, the
  // same conversion At expects.
  SDL_FillRect(s.Raw(), nullptr, SDL_MapRGB(s.Raw()->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

class SurfaceDepthTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The process id in the name keeps test runs in parallel processes out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("orchardia-surfaces-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Surfaces that CreateBlankSurface and LoadBitmapSurface make come from this device, so they
    // take the tested depth.
    World().DisplayDevice = std::make_shared<HeadlessDisplay>(GetParam());
#if defined(ORCH_TEST_QT_BITMAPS)
    SetFallbackBitmapReader(ReadBitmapWithQt);  // as the program does at start-up
#endif
  }
  void TearDown() override {
    // The reader is reset and the display released each time, so no test inherits the previous
    // one's world state.
    SetFallbackBitmapReader(nullptr);
    ReleaseDisplay();
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Compared values go through the same depth conversion, since 8- and 16-bit surfaces cannot hold
  // every 24-bit colour exactly.
  uint32_t At(uint32_t rgb) const { return AtDepth(rgb, GetParam()); }

  std::filesystem::path dir_;
};

TEST_P(SurfaceDepthTest, ACopyThatDoesNotFitWhollyDrawsNothingAndFails) {
  auto dst = SdlSurface::Create(640, 480, GetParam());
  auto src = SdlSurface::Create(64, 16, GetParam());
  Fill(*dst, 0xFF00FF);
  Fill(*src, 0xFFFFFF);
  const std::vector<Uint8> before = Bytes(*dst);
  // Adding a 16-pixel width to this position overflows int32, so the bounds check must not wrap
  // around into the screen.
  constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int32_t x, y;
    Rect r;
  } cases[] = {
      {"past the right edge", 630, 0, {0, 0, 16, 16}},
      {"past the bottom edge", 0, 470, {0, 0, 16, 16}},
      {"left of the screen", -1, 0, {0, 0, 16, 16}},
      {"above the screen", 0, -8, {0, 0, 16, 16}},
      {"far away", kBig, kBig, {0, 0, 16, 16}},
      {"beyond the source", 0, 0, {56, 0, 72, 16}},
      {"before the source", 0, 0, {-16, 0, 0, 16}},
      {"below the source", 0, 0, {0, 8, 16, 24}},
      {"empty rectangle", 0, 0, {16, 0, 16, 16}},
      {"inside out", 0, 0, {32, 0, 16, 16}},
      {"huge rectangle", 0, 0, {-kBig, -kBig, kBig, kBig}},
  };
  for (const Case& c : cases) {
    for (bool keyed : {false, true}) {
      // Rect is left, top, right, bottom. Each case falls outside the 640x480 target or the 64x16
      // source, or has zero or negative size. For example, 630 + 16 = 646 passes the right edge,
      // and right 72 passes the source's width of 64.
      EXPECT_FALSE(dst->BltFast(c.x, c.y, *src, c.r, keyed)) << c.what;
      // The unchanged bytes show that a rejected copy writes nothing at all, not even the part
      // that would fit.
      EXPECT_EQ(Bytes(*dst), before) << c.what;
    }
  }
  // The same copy wholly inside both surfaces goes through.
  EXPECT_TRUE(dst->BltFast(624, 464, *src, Rect{48, 0, 64, 16}, false));
  // 624 + 16 = 640 and 464 + 16 = 480: a copy that ends exactly on the last column and row is
  // accepted.
  EXPECT_EQ(dst->PixelRGB(639, 479), At(0xFFFFFF));
  // Column 623 lies just left of the copied block and keeps the fill.
  EXPECT_EQ(dst->PixelRGB(623, 479), At(0xFF00FF));
}

TEST_P(SurfaceDepthTest, KeyedCopiesSkipBlackAndPlainCopiesDoNot) {
  auto dst = SdlSurface::Create(32, 16, GetParam());
  SurfacePtr blank = CreateBlankSurface(16, 16);
  // The cast holds because the headless device set up in SetUp makes SdlSurface objects.
  auto& src = static_cast<SdlSurface&>(*blank);
  Fill(src, 0x000000);
  SDL_Rect spot{4, 4, 8, 8};
  // The source is black except for an 8x8 yellow square at 4,4.
  SDL_FillRect(src.Raw(), &spot, SDL_MapRGB(src.Raw()->format, 255, 255, 0));
  Fill(*dst, 0x00FF00);
  ASSERT_TRUE(dst->BltFast(0, 0, src, Rect{0, 0, 16, 16}, true));
  ASSERT_TRUE(dst->BltFast(16, 0, src, Rect{0, 0, 16, 16}, false));
  // The keyed copy skips the black border, so the green fill still shows at 0,0.
  EXPECT_EQ(dst->PixelRGB(0, 0), At(0x00FF00));
  EXPECT_EQ(dst->PixelRGB(6, 6), At(0xFFFF00));
  // The plain copy at x = 16 takes black along with everything else; black reads back as exactly 0
  // at every depth.
  EXPECT_EQ(dst->PixelRGB(16, 0), 0u);
  EXPECT_EQ(dst->PixelRGB(22, 6), At(0xFFFF00));
  // Keyed and plain copies of one source may follow each other freely.
  ASSERT_TRUE(dst->BltFast(0, 0, src, Rect{0, 0, 16, 16}, false));
  // A plain copy after a keyed one draws the black again, so keying is chosen per copy and does
  // not stay on the source.
  EXPECT_EQ(dst->PixelRGB(0, 0), 0u);
}

// A small Windows bitmap written byte by byte: 4 x 2 pixels, bottom-up rows.
struct BmpImage {
  int bpp;
  uint32_t compression;  // 0 plain, 1 RLE8, 3 bit fields
  std::vector<uint32_t> palette;
  // Raw pixel data written after the headers, bottom row first. BmpBytes adds no padding, so each
  // row must already fill whole four-byte units.
  std::string pixels;
  // Bit fields: red, green and blue masks after the plain header; with a
  // fourth (alpha) mask, all four inside a version 4 header.
  std::vector<uint32_t> masks = {};
};

void Put(std::string& out, uint32_t v, int bytes) {
  // Little-endian, lowest byte first, as BMP headers store their fields.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string BmpBytes(const BmpImage& img) {
  const bool version4 = img.masks.size() == 4;
  std::string info;
  // 40 is the plain info header and 108 the version 4 header. Only four masks select the larger
  // one.
  Put(info, version4 ? 108 : 40, 4);
  Put(info, 4, 4);
  // A positive height marks the rows as stored bottom-up.
  Put(info, 2, 4);
  Put(info, 1, 2);
  Put(info, static_cast<uint32_t>(img.bpp), 2);
  Put(info, img.compression, 4);
  Put(info, static_cast<uint32_t>(img.pixels.size()), 4);
  // Horizontal, then vertical resolution; the loaders under test are not expected to use them.
  Put(info, 2835, 4);
  Put(info, 2835, 4);
  // The colours-used count is the palette length; for images without a palette it is 0.
  Put(info, static_cast<uint32_t>(img.palette.size()), 4);
  Put(info, 0, 4);
  for (uint32_t m : img.masks) Put(info, m, 4);
  if (version4) {
    Put(info, 0x73524742, 4);  // "sRGB"
    info += std::string(36 + 12, '\0');  // end points and gammas, unused for sRGB
  }
  for (uint32_t c : img.palette) Put(info, c, 4);  // 0x00RRGGBB is B, G, R, 0 in the file
  std::string file = "BM";
  // The pixel data starts after the 14-byte file header, the info header, any masks and the
  // palette.
  uint32_t offset = 14 + static_cast<uint32_t>(info.size());
  Put(file, offset + static_cast<uint32_t>(img.pixels.size()), 4);
  Put(file, 0, 4);
  Put(file, offset, 4);
  return file + info + img.pixels;
}

// The picture every format below holds: top row, then bottom row.
constexpr uint32_t kPicture[2][4] = {{0x000000, 0xFF0000, 0x00FF00, 0x0000FF},
                                     {0xFFFFFF, 0xFFFF00, 0x000000, 0x00FFFF}};
// The palette-based kinds index into this list in this order.
const std::vector<uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00, 0x00FFFF};

std::string Raw(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

std::string Rgb555Row(const uint32_t (&row)[4]) {
  std::string s;
  // The top five bits of each 8-bit channel go into bits 10-14, 5-9 and 0-4. For example, 0xFF0000
  // becomes 31 << 10 = 0x7C00.
  for (uint32_t c : row) Put(s, ((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 | ((c >> 3) & 31), 2);
  return s;
}

std::string Rgb565Row(const uint32_t (&row)[4]) {
  std::string s;
  // Green keeps six bits here: 0x00FF00 becomes 63 << 5 = 0x07E0, matching the 0x07E0 green mask
  // given with this kind.
  for (uint32_t c : row) Put(s, ((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31), 2);
  return s;
}

// Four bytes a pixel; the channels' bytes lie at the given shifts, and the
// fourth byte holds `fourth` (for black) or `other` (for every other colour).
std::string Bytes32Row(const uint32_t (&row)[4], int redShift, int greenShift, int blueShift, int fourthShift,
                       uint32_t fourth, uint32_t other) {
  std::string s;
  for (uint32_t c : row) {
    // With shifts 16, 8, 0, 24 and other = 0x80, red 0xFF0000 becomes 0x80FF0000.
    uint32_t v = ((c >> 16) & 0xFF) << redShift | ((c >> 8) & 0xFF) << greenShift | (c & 0xFF) << blueShift |
                 (c == 0 ? fourth : other) << fourthShift;
    Put(s, v, 4);
  }
  return s;
}

TEST_P(SurfaceDepthTest, BitmapsOfEveryKindAreConvertedToTheDisplayFormat) {
  struct Kind {
    const char* name;
    BmpImage image;
  } kinds[] = {
      {"4-bit", {4, 0, kPalette, Raw({0x45, 0x06, 0, 0, 0x01, 0x23, 0, 0})}},
      {"8-bit", {8, 0, kPalette, Raw({4, 5, 0, 6, 0, 1, 2, 3})}},
      {"8-bit run-length", {8, 1, kPalette, Raw({1, 4, 1, 5, 1, 0, 1, 6, 0, 0, 1, 0, 0, 3, 1, 2, 3, 0, 0, 0, 0, 1})}},
      {"16-bit", {16, 0, {}, Rgb555Row(kPicture[1]) + Rgb555Row(kPicture[0])}},
      {"16-bit 5-6-5 bit fields",
       {16, 3, {}, Rgb565Row(kPicture[1]) + Rgb565Row(kPicture[0]), {0xF800, 0x07E0, 0x001F}}},
      {"32-bit, unused byte set",
       {32, 0, {}, Bytes32Row(kPicture[1], 16, 8, 0, 24, 0xFF, 0xFF) + Bytes32Row(kPicture[0], 16, 8, 0, 24, 0xFF, 0xFF)}},
      {"32-bit with alpha",
       {32,
        3,
        {},
        Bytes32Row(kPicture[1], 16, 8, 0, 24, 0xFF, 0x80) + Bytes32Row(kPicture[0], 16, 8, 0, 24, 0xFF, 0x80),
        {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}}},
#if defined(ORCH_TEST_QT_BITMAPS)
      // Masks in an order SDL's reader has no format for, as some painting
      // programs write them: the second reader takes these.
      {"32-bit, channels in an unusual order",
       {32, 3, {}, Bytes32Row(kPicture[1], 0, 16, 8, 24, 0, 0) + Bytes32Row(kPicture[0], 0, 16, 8, 24, 0, 0),
        {0x000000FF, 0x00FF0000, 0x0000FF00}}},
#endif
      {"24-bit",
       {24, 0, {}, Raw({255, 255, 255, 0, 255, 255, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0})}},
  };
  // Each kind is written to its own file, loaded, and checked for size and for every pixel at the
  // tested depth. The half alpha of the alpha kind must not change the colours read back.
  for (const Kind& k : kinds) {
    std::string path = Path(std::string(k.name) + ".bmp");
    WriteFile(path, BmpBytes(k.image));
    SurfacePtr s = LoadBitmapSurface(path);
    ASSERT_EQ(s->Width(), 4) << k.name;
    ASSERT_EQ(s->Height(), 2) << k.name;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) EXPECT_EQ(s->PixelRGB(x, y), At(kPicture[y][x])) << k.name << " " << x << "," << y;
    }
    // Loaded pictures carry the black key: their black pixels, and only
    // those, let a keyed copy's target show through.
    auto dst = SdlSurface::Create(4, 2, GetParam());
    Fill(*dst, 0xFF00FF);
    // The fill is magenta so that shown black and skipped black can be told apart.
    ASSERT_TRUE(dst->BltFast(0, 0, *s, Rect{0, 0, 4, 2}, true));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Only black pixels are replaced by the magenta target; every other colour must arrive
        // unchanged.
        uint32_t shown = kPicture[y][x] == 0 ? 0xFF00FF : kPicture[y][x];
        EXPECT_EQ(dst->PixelRGB(x, y), At(shown)) << k.name << " keyed " << x << "," << y;
      }
    }
  }
  // A two-colour bitmap, one bit a pixel.
  WriteFile(Path("mono.bmp"), BmpBytes({1, 0, {0x000000, 0xFFFFFF}, Raw({0xA0, 0, 0, 0, 0x50, 0, 0, 0})}));
  SurfacePtr mono = LoadBitmapSurface(Path("mono.bmp"));
  // The test expects exact black at 0,0 and white at 1,0 and 0,1, which fixes the bit order within
  // each byte.
  EXPECT_EQ(mono->PixelRGB(0, 0), 0u);
  EXPECT_EQ(mono->PixelRGB(1, 0), At(0xFFFFFF));
  EXPECT_EQ(mono->PixelRGB(0, 1), At(0xFFFFFF));
}

TEST_P(SurfaceDepthTest, AMissingOrUnreadableBitmapIsAFailure) {
  WriteFile(Path("garbage.bmp"), "this is no picture at all");
  std::string whole = BmpBytes({24, 0, {}, std::string(24, '\x7f')});
  // Forty bytes end inside the 54 bytes of headers.
  WriteFile(Path("truncated.bmp"), whole.substr(0, 40));
  WriteFile(Path("empty.bmp"), "");
  // Whole headers, but the last row's pixels are missing: neither reader
  // may make up the rest of the picture.
  WriteFile(Path("short rows.bmp"), whole.substr(0, whole.size() - 5));
  std::string unusual = BmpBytes({32, 3, {}, std::string(32, '\x7f'), {0x000000FF, 0x00FF0000, 0x0000FF00}});
  // The same cut on a kind only the fallback reader handles checks that reader's rejection too.
  WriteFile(Path("short unusual.bmp"), unusual.substr(0, unusual.size() - 5));
  for (const char* name :
       {"absent.bmp", "garbage.bmp", "truncated.bmp", "empty.bmp", "", "short rows.bmp", "short unusual.bmp"}) {
    EXPECT_THROW(LoadBitmapSurface(Path(name)), GameFailure) << name;
  }
  EXPECT_THROW(CreateBlankSurface(0, 16), GameFailure);
  // Zero or negative sizes are refused instead of making an empty surface.
  EXPECT_THROW(CreateBlankSurface(16, -1), GameFailure);
}

// Our copies against SDL's own blitter on the same pixels: tiles at their
// three row widths, odd sizes that leave a tail after the 16-byte blocks,
// whole text lines, single pixels; plain and keyed, over noisy pictures in
// which about one pixel in three is the key.
TEST_P(SurfaceDepthTest, CopiesMatchSdlsOwnBlitterPixelForPixel) {
  struct Case {
    Rect from;
    int32_t x, y;
  };
  // The cases are a tile from a tileset column, a tile ending exactly at the bottom-right corner,
  // a 13x5 block, a full 640x16 text line and a single pixel. They also include a 40x3 block
  // ending exactly at 639,479 and the whole screen.
  const Case cases[] = {{{16, 0, 32, 16}, 32, 48},  {{0, 0, 16, 16}, 624, 464}, {{3, 1, 16, 6}, 7, 9},
                        {{0, 0, 640, 16}, 0, 96},   {{5, 5, 6, 6}, 0, 0},       {{1, 2, 41, 5}, 599, 477},
                        {{0, 0, 640, 480}, 0, 0}};
  const int depth = GetParam();
  auto noisy = [&](uint32_t seed) {
    auto s = SdlSurface::Create(640, 480, depth);
    SDL_Surface* raw = s->Raw();
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // This is a linear congruential generator: a fixed seed gives the same noise each run.
        seed = seed * 1664525u + 1013904223u;
        // The shifted seed fits in 24 bits and serves as the RGB value; about one value in three
        // is forced to black, the key.
        Uint32 rgb = (seed >> 8) % 3 == 0 ? 0 : (seed >> 8);
        SDL_Rect px{x, y, 1, 1};
        SDL_FillRect(raw, &px, SDL_MapRGB(raw->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
      }
    }
    return s;
  };
  auto copyOf = [&](SdlSurface& s) {
    auto c = SdlSurface::Create(640, 480, depth);
    // A byte copy is valid because both surfaces have the same size and depth, so they share a
    // pitch.
    std::memcpy(c->Raw()->pixels, s.Raw()->pixels, static_cast<size_t>(s.Raw()->pitch) * 480);
    return c;
  };
  auto src = noisy(1), before = noisy(2);
  // The key is set once on the source that BltFast reads; the SDL copy made below gets its own key
  // through SDL_SetColorKey.
  src->SetBlackColourKey();
  for (bool keyed : {false, true}) {
    for (const Case& c : cases) {
      // Fresh copies for every case keep earlier cases from changing later ones.
      auto ours = copyOf(*before), sdlSrc = copyOf(*src), theirs = copyOf(*before);
      ASSERT_TRUE(ours->BltFast(c.x, c.y, *src, c.from, keyed));
      // Without this, SDL could blend by alpha instead of copying, and the two results would
      // differ for reasons other than the copy itself.
      SDL_SetSurfaceBlendMode(sdlSrc->Raw(), SDL_BLENDMODE_NONE);
      SDL_SetColorKey(sdlSrc->Raw(), keyed ? SDL_TRUE : SDL_FALSE, SDL_MapRGB(sdlSrc->Raw()->format, 0, 0, 0));
      // SDL wants x, y, width, height; for example, Rect{3, 1, 16, 6} becomes 3, 1, 13, 5.
      SDL_Rect from{c.from.left, c.from.top, c.from.right - c.from.left, c.from.bottom - c.from.top};
      SDL_Rect to{c.x, c.y, from.w, from.h};
      ASSERT_EQ(SDL_BlitSurface(sdlSrc->Raw(), &from, theirs->Raw(), &to), 0);
      int differing = 0;
      // The whole screen is compared, so writes outside the target rectangle are caught as well.
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) differing += ours->PixelRGB(x, y) != theirs->PixelRGB(x, y) ? 1 : 0;
      }
      EXPECT_EQ(differing, 0) << (keyed ? "keyed " : "plain ") << from.w << "x" << from.h << " at " << c.x << ","
                              << c.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, SurfaceDepthTest, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

// A surface and a device that note when they are let go.
struct NotedSurface : RecordingSurface {
  NotedSurface(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  // Logging from the destructor makes the order in which handles are let go visible to the test.
  ~NotedSurface() override { log->push_back(name); }
  std::string name;
  std::vector<std::string>* log;
};

struct NotedDevice : DisplayDevice {
  explicit NotedDevice(std::vector<std::string>* l) : log(l) {}
  ~NotedDevice() override { log->push_back("DisplayDevice"); }
  SurfacePtr Primary() override { return nullptr; }
  SurfacePtr BackBuffer() override { return nullptr; }
  SurfacePtr CreateSurface(int, int) override { return nullptr; }
  SurfacePtr LoadBitmap(const std::string&) override { return nullptr; }
  FlipResult Flip() override { return FlipResult::Ok; }
  void RestorePrimary() override {}
  void Close() override {}
  std::vector<std::string>* log;
};

TEST(DisplayTest, ReleaseEmptiesEveryHandleInItsOrder) {
  ResetWorld();
  std::vector<std::string> log;
  WorldState& w = World();
  auto noted = [&log](const char* name) { return std::make_shared<NotedSurface>(name, &log); };
  w.DisplayDevice = std::make_shared<NotedDevice>(&log);
  w.PrimarySurface = noted("PrimarySurface");
  w.BackBuffer = noted("BackBuffer");
  w.BackgroundSurface = noted("BackgroundSurface");
  w.TilesetSurface = noted("TilesetSurface");
  w.PlayerSheet = noted("PlayerSheet");
  w.DroneSheet = noted("DroneSheet");
  w.FontSurface = noted("FontSurface");
  ReleaseDisplay();
  // The expected order differs from the order of assignment; the device is released only after
  // every surface.
  EXPECT_EQ(log, (std::vector<std::string>{"DroneSheet", "FontSurface", "PlayerSheet", "TilesetSurface",
                                           "BackgroundSurface", "BackBuffer", "PrimarySurface", "DisplayDevice"}));
  ReleaseDisplay();  // with every handle empty already
  // A second release with every handle empty logs nothing more and does not fail.
  EXPECT_EQ(log.size(), 8u);
}

TEST(DisplayTest, PresentFrameRetriesFailedFlipsAndSkipsALostFrame) {
  FakeHost host(std::filesystem::temp_directory_path().string());
  World().ColourDepth = 16;
  OpenDisplay();
  WorldState& w = World();
  auto& device = *host->display;
  EXPECT_FALSE(FrameShownSinceOpen());
  device.QueueFlipResult(FlipResult::Failed);
  device.QueueFlipResult(FlipResult::Failed);
  PresentFrame();
  // After two failed flips the count is one, so this single call retried until a flip went
  // through.
  EXPECT_EQ(device.Flips(), 1);
  EXPECT_TRUE(FrameShownSinceOpen());

  auto& back = static_cast<SdlSurface&>(*w.BackBuffer);
  Fill(back, 0xFFFFFF);
  device.QueueFlipResult(FlipResult::SurfaceLost);
  PresentFrame();
  EXPECT_EQ(device.Flips(), 1);
  // A lost surface leaves the primary without the white back buffer for this frame; the next
  // PresentFrame shows it.
  EXPECT_EQ(w.PrimarySurface->PixelRGB(5, 5), 0u) << "the lost frame is not shown";
  PresentFrame();
  // White maps exactly at 16 bits, so no At conversion is needed.
  EXPECT_EQ(w.PrimarySurface->PixelRGB(5, 5), 0xFFFFFFu);

  for (int i = 0; i < 1000; ++i) device.QueueFlipResult(FlipResult::Failed);
  PresentFrame();  // gives the frame up instead of stalling the game
  // The count rises by one from 1 to 2, so a long run of failures ends the call without waiting
  // for all 1000.
  EXPECT_EQ(device.Flips(), 2);
  CloseDisplay();
  EXPECT_TRUE(device.Closed());
  ReleaseDisplay();
  // After release, presenting and making surfaces are failures, not null dereferences.
  EXPECT_THROW(PresentFrame(), GameFailure);
  EXPECT_THROW(CreateBlankSurface(16, 16), GameFailure);
}

TEST(DisplayTest, AnUnsupportedColourDepthFailsToOpen) {
  FakeHost host(std::filesystem::temp_directory_path().string());
  // Only the depths in kDepths (8, 16, 24) open; 0, 4, 12, 15 and 32 are all refused.
  for (int16_t depth : {0, 4, 12, 15, 32}) {
    World().ColourDepth = depth;
    EXPECT_THROW(OpenDisplay(), GameFailure) << depth;
  }
}

}  // namespace
}  // namespace orch::test
