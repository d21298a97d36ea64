// Runs under a virtual X server: the real full-screen game window, read back
// from the screen itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "display/game_window.h"
#include "display/viewport.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "loop/main_loop.h"
#include "pixels.h"
#include "support/fixture_gfx.h"
#include "support/harness.h"
#include "window_platform.h"

namespace orch::test {
namespace {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  uint32_t At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

// The whole X screen, through ImageMagick's import, as a binary PPM.
bool TakeScreenshot(const std::string& ppmPath, Screenshot& shot) {
  std::string command = "import -silent -window root -depth 8 ppm:'" + ppmPath + "'";
  if (std::system(command.c_str()) != 0) return false;
  std::ifstream in(ppmPath, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> shot.width >> shot.height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255 || shot.width <= 0 || shot.height <= 0) return false;
  shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  return static_cast<bool>(in);
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 4) return false;
  }
  return true;
}

// Starts a game as the launcher does; empty when it started, else why not.
std::string StartGameAt(Harness& h, int depth) {
  WorldState& w = World();
  w.ColourDepth = static_cast<int16_t>(depth);
  w.LevelDir = h.levelDir();
  w.LevelNumber = 1;
  w.Energy = 100;
  try {
    PrepareGameStart();
    BeginGame();
  } catch (const GameFailure& e) {
    return e.what();
  }
  return "";
}

void RunPasses(int n) {
  for (int i = 0; i < n; ++i) RunPass();
}

class XvfbScreenTest : public ::testing::Test {
 protected:
  // The probe stays connected for all the tests: a virtual X server that
  // loses its last client resets, and refuses the next one for a moment.
  static void SetUpTestSuite() {
    videoHeld_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoHeld_) why_ = SDL_GetError();
  }
  static void TearDownTestSuite() {
    if (videoHeld_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoHeld_ = false;
  }
  void SetUp() override {
    // These tests only run under their X server: without one they fail.
    ASSERT_TRUE(videoHeld_) << "no X display: " << why_;
  }

  static inline bool videoHeld_ = false;
  static inline std::string why_;
};

TEST_F(XvfbScreenTest, TheFullScreenWindowShowsTheLevelScaledUp) {
  Harness h;
  LevelBuilder level;
  level.Map({"P"});
  level.Tile(10, 10, 58).Tile(30, 20, 2);
  h.WriteLevel(1, level);
  WindowPlatform platform(h.programDir(), /*paced=*/true);
  SetHost(&platform);
  WorldState& w = World();
  std::string ppm = h.programDir() + "/screen.ppm";
  for (int depth : kDepths) {
    ASSERT_EQ(StartGameAt(h, depth), "");
    // A virtual X server has no graphics card, so OpenGL would be drawn by
    // the processor: the game draws with SDL's software renderer instead.
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(platform.window->Renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software") << depth << " bits";
    Screenshot shot;
    bool seen = false;
    uint32_t keyCell = 0;
    // The X server draws a moment after the present: look a few times.
    for (int attempt = 0; attempt < 5 && !seen; ++attempt) {
      RunPasses(10);
      ASSERT_TRUE(TakeScreenshot(ppm, shot)) << "import failed";
      Viewport v = PictureViewport(shot.width, shot.height);
      auto screenAt = [&](int x, int y) {
        return shot.At(v.x + (16 * x + 8) * v.w / 640, v.y + (16 * y + 8) * v.h / 480);
      };
      keyCell = screenAt(10, 10);
      seen = Near(keyCell, AtDepth(FixtureTileColour(58), depth)) &&
             Near(screenAt(30, 20), AtDepth(FixtureTileColour(2), depth)) &&
             Near(screenAt(20, 5), AtDepth(FixtureTileColour(0), depth));
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(seen) << depth << " bits: screen " << shot.width << "x" << shot.height << ", cell 10,10 shows "
                      << std::hex << keyCell << " for " << AtDepth(FixtureTileColour(58), depth);
    // Outside the picture the screen is black.
    Viewport v = PictureViewport(shot.width, shot.height);
    if (v.y > 0) {
      EXPECT_EQ(shot.At(shot.width / 2, v.y / 2), 0u);
    }
    // The pointer rests in the window's bottom-right corner, hidden.
    int mx = -1, my = -1;
    SDL_GetGlobalMouseState(&mx, &my);
    EXPECT_EQ(mx, shot.width - 1);
    EXPECT_EQ(my, shot.height - 1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    w.GameRunning = kFalse;
    FinishGame();
    platform.window.reset();
  }
}

// At twice the picture's size every picture pixel is two by two screen
// pixels of its own colour: where two tiles of different colours meet, the
// screen pixels on both sides of the seam show the pure colour of their
// tile, with no blend of the two.
TEST_F(XvfbScreenTest, TilesMeetInASharpSeamAtTwiceTheSize) {
  Harness h;
  LevelBuilder level;
  level.Map({"P"});
  // Tile 58 at cell (10, 10), with tile 2 to its right and tile 1 below.
  level.Tile(10, 10, 58).Tile(11, 10, 2).Tile(10, 11, 1);
  h.WriteLevel(1, level);
  WindowPlatform platform(h.programDir(), /*paced=*/true);
  SetHost(&platform);
  WorldState& w = World();
  std::string ppm = h.programDir() + "/screen.ppm";
  for (int depth : kDepths) {
    ASSERT_EQ(StartGameAt(h, depth), "");
    const uint32_t key = AtDepth(FixtureTileColour(58), depth);
    const uint32_t right = AtDepth(FixtureTileColour(2), depth);
    const uint32_t below = AtDepth(FixtureTileColour(1), depth);
    ASSERT_NE(key, right);
    ASSERT_NE(key, below);
    Screenshot shot;
    Viewport v;
    int blended = 0;
    std::string first;
    // The X server draws a moment after the present: look a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
      RunPasses(10);
      ASSERT_TRUE(TakeScreenshot(ppm, shot)) << "import failed";
      v = PictureViewport(shot.width, shot.height);
      ASSERT_TRUE(v.wholeFactor && v.w == 2 * 640 && v.h == 2 * 480)
          << "the screen " << shot.width << "x" << shot.height << " does not show the picture at twice its size";
      blended = 0;
      first.clear();
      auto expect = [&](int x, int y, uint32_t want, const char* side) {
        uint32_t got = shot.At(v.x + x, v.y + y);
        if (got == want) return;
        if (blended++ == 0) {
          std::ostringstream out;
          out << side << " at picture " << x / 2.0 << "," << y / 2.0 << " shows " << std::hex << got << " for "
              << want;
          first = out.str();
        }
      };
      // Along the whole seam, both screen pixels on either side of it.
      for (int y = 2 * 160; y < 2 * 176; ++y) {
        for (int x : {2 * 176 - 2, 2 * 176 - 1}) expect(x, y, key, "left of the upright seam");
        for (int x : {2 * 176, 2 * 176 + 1}) expect(x, y, right, "right of the upright seam");
      }
      for (int x = 2 * 160; x < 2 * 176; ++x) {
        for (int y : {2 * 176 - 2, 2 * 176 - 1}) expect(x, y, key, "above the level seam");
        for (int y : {2 * 176, 2 * 176 + 1}) expect(x, y, below, "below the level seam");
      }
      if (blended == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(blended, 0) << depth << " bits: " << first;
    w.GameRunning = kFalse;
    FinishGame();
    platform.window.reset();
  }
}

}  // namespace
}  // namespace orch::test
