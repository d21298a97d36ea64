#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "display/compose.h"
#include "display/display.h"
#include "display/game_window.h"
#include "display/viewport.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "pixels.h"
#include "support/fixture_gfx.h"
#include "support/harness.h"
#include "window_platform.h"

namespace orch::test {
namespace {

// A game in the harness drawn in the real game window (the dummy video
// driver in the test run), unpaced.
class GameWindowTest : public ::testing::Test {
 protected:
  void StartGame(int depth) {
    LevelBuilder level;
    level.Map({"P.....", "..#~..", "..X..."});
    level.Tile(10, 10, 58);
    h.WriteLevel(1, level);
    SetHost(&platform);
    ASSERT_EQ(h.Start(1, static_cast<int16_t>(depth)), Outcome::kGoesOn);
    ASSERT_TRUE(platform.window);
  }
  void TearDown() override {
    if (h.running()) {
      w.GameRunning = kFalse;
      h.Pass();
    }
  }

  // What the renderer shows at the middle of map cell (x, y).
  uint32_t ShownAt(int x, int y) {
    SDL_Renderer* r = platform.window->Renderer();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    Viewport v = PictureViewport(outW, outH);
    SDL_Rect at{v.x + (16 * x + 8) * v.w / 640, v.y + (16 * y + 8) * v.h / 480, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) return 0xDEADBEEF;
    return pixel & 0xFFFFFF;
  }

  Harness h;
  WindowPlatform platform{h.programDir()};
  WorldState& w = World();
};

TEST_F(GameWindowTest, TheWindowShowsTheLevelAtEveryDepthAndGoesWithTheGame) {
  for (int depth : kDepths) {
    StartGame(depth);
    SDL_Window* window = platform.window->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    ASSERT_EQ(h.Passes(3), 3);
    // The screen surface holds the frame shown, and the renderer shows it.
    EXPECT_EQ(w.PrimarySurface->PixelRGB(16 * 10 + 1, 16 * 10 + 1), AtDepth(FixtureTileColour(58), depth));
    EXPECT_EQ(ShownAt(10, 10), AtDepth(FixtureTileColour(58), depth)) << depth << " bits";
    EXPECT_EQ(ShownAt(3, 1), AtDepth(FixtureTileColour(2), depth)) << depth << " bits";
    w.GameRunning = kFalse;  // as Escape
    EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
    EXPECT_EQ(platform.window->Window(), nullptr);
    EXPECT_FALSE(w.DisplayDevice);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    platform.window.reset();
  }
}

TEST_F(GameWindowTest, ALostRendererSkipsOneFrameAndIsMadeAnew) {
  StartGame(16);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  struct Case {
    Uint32 event;
    bool pumped;  // seen by the pass's yield rather than by the flip
  } cases[] = {{SDL_RENDER_TARGETS_RESET, false},
               {SDL_RENDER_DEVICE_RESET, false},
               {SDL_RENDER_TARGETS_RESET, true},
               {SDL_RENDER_DEVICE_RESET, true}};
  for (const Case& c : cases) {
    uint32_t before = w.PrimarySurface->PixelRGB(16 * 20 + 1, 16 * 20 + 1);
    w.TileMap(20, 20) = w.TileMap(20, 20) == 1 ? 0 : 1;
    w.RedrawBackground = kTrue;
    SDL_Event e{};
    e.type = c.event;
    SDL_PushEvent(&e);
    if (c.pumped) PumpGameWindowEvents();
    ComposeFrame();
    PresentFrame();
    EXPECT_EQ(w.PrimarySurface->PixelRGB(16 * 20 + 1, 16 * 20 + 1), before) << "the lost frame is not shown";
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    uint32_t now = AtDepth(FixtureTileColour(w.TileMap(20, 20)), 16);
    EXPECT_EQ(w.PrimarySurface->PixelRGB(16 * 20 + 1, 16 * 20 + 1), now);
    EXPECT_EQ(ShownAt(20, 20), now);
  }
}

// Passes keep their pace whatever becomes of their frame: one whose flip is
// lost or fails, or whose renderer cannot be made again, would otherwise run
// at once and let the water drain and the drones race. The dummy driver has
// no vertical sync, so the sleeping pacer paces every pass.
TEST_F(GameWindowTest, EveryPassIsPacedOnceWhetherItsFrameIsShownLostOrFailed) {
  StartGame(16);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  platform.window->SetPaced(true);
  ASSERT_FALSE(platform.window->UsesVsync());
  SDL_Surface* back = static_cast<SdlSurface&>(*w.BackBuffer).Raw();
  struct Case {
    const char* what;
    Uint32 event;     // a reset notice before the pass, if any
    bool failing;     // the frame cannot be made: every flip fails
  } cases[] = {{"shown", 0, false},
               {"lost", SDL_RENDER_TARGETS_RESET, false},
               {"lost with its renderer", SDL_RENDER_DEVICE_RESET, false},
               {"failed", 0, true},
               {"shown again", 0, false}};
  for (const Case& c : cases) {
    int before = platform.window->Pacer().Waits();
    if (c.event != 0) {
      SDL_Event e{};
      e.type = c.event;
      SDL_PushEvent(&e);
    }
    if (c.failing) SDL_LockSurface(back);  // SDL will not convert a locked frame
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn) << c.what;
    if (c.failing) SDL_UnlockSurface(back);
    EXPECT_EQ(platform.window->Pacer().Waits() - before, 1) << c.what;
  }
}

// A key as the window system sends it to a window.
void PushKey(Uint32 type, SDL_Scancode code, Uint32 windowId) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = windowId;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 what, Uint32 windowId) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = windowId;
  SDL_PushEvent(&e);
}

// The game's keys pressed in the game window are held from their press to
// their release (and, pressed since the pass last read its keys, for that
// pass), each on its own, and only the game window's keys count.
TEST_F(GameWindowTest, EachGameKeyPressedInTheWindowIsHeldUntilItsRelease) {
  StartGame(16);
  const Uint32 id = SDL_GetWindowID(platform.window->Window());
  const struct {
    Key key;
    SDL_Scancode code;
    const char* name;
  } keys[] = {{Key::Left, SDL_SCANCODE_LEFT, "Left"},     {Key::Up, SDL_SCANCODE_UP, "Up"},
              {Key::Right, SDL_SCANCODE_RIGHT, "Right"},  {Key::Down, SDL_SCANCODE_DOWN, "Down"},
              {Key::Escape, SDL_SCANCODE_ESCAPE, "Escape"}, {Key::Tab, SDL_SCANCODE_TAB, "Tab"},
              {Key::Demo, SDL_SCANCODE_F1, "F1"}};
  auto held = [&] {
    std::string names;
    for (const auto& k : keys) names += GameWindowKeyHeld(k.key) ? std::string(k.name) + " " : "";
    return names;
  };
  for (const auto& k : keys) {
    PushKey(SDL_KEYDOWN, k.code, id);
    PumpGameWindowEvents();
    EXPECT_EQ(held(), std::string(k.name) + " ") << "pressed " << k.name;
    PumpGameWindowEvents();
    EXPECT_EQ(held(), std::string(k.name) + " ") << "still held " << k.name;
    GameWindowKeysRead();
    PushKey(SDL_KEYUP, k.code, id);
    PumpGameWindowEvents();
    EXPECT_EQ(held(), "") << "released " << k.name;
  }
  // A tap between two passes holds the key until the next pass has read it.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, id);
  PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE, id);
  PumpGameWindowEvents();
  EXPECT_EQ(held(), "Escape ");
  GameWindowKeysRead();
  EXPECT_EQ(held(), "");
  // Another key, and a key of another window, are not the game's.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, id);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, id + 1000);
  PumpGameWindowEvents();
  EXPECT_EQ(held(), "");
  // A window that loses the keyboard lets go of its keys: their releases
  // go to another window.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, id);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_TAB, id);
  PumpGameWindowEvents();
  EXPECT_EQ(held(), "Up Tab ");
  GameWindowKeysRead();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, id);
  PumpGameWindowEvents();
  EXPECT_EQ(held(), "");
}

// The game reads those keys in its passes: Right moves the player, Escape
// ends the game.
TEST_F(GameWindowTest, TheGameMovesByTheKeysOfItsWindow) {
  platform.windowKeys = true;
  StartGame(24);
  const Uint32 id = SDL_GetWindowID(platform.window->Window());
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  const int16_t x = w.PlayerX;
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, id);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, x + 16);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, x + 32) << "a held key acts in every pass";
  PushKey(SDL_KEYUP, SDL_SCANCODE_RIGHT, id);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, x + 32);
  // A press and its release between two passes: one step, in the next pass.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, id);
  PushKey(SDL_KEYUP, SDL_SCANCODE_RIGHT, id);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, x + 48);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(w.PlayerX, x + 48);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, id);
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
  EXPECT_EQ(w.GameRunning, kFalse);
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheGameAsEscapeDoes) {
  for (Uint32 how : {Uint32{SDL_WINDOWEVENT}, Uint32{SDL_QUIT}}) {
    StartGame(24);
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    w.Score = 1234;
    SDL_Event e{};
    e.type = how;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(platform.window->Window());
    SDL_PushEvent(&e);
    EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
    EXPECT_EQ(w.GameRunning, kFalse);
    EXPECT_FALSE(w.GameWindowLoaded);
    EXPECT_FALSE(w.BackBuffer);
    EXPECT_EQ(w.ProfileScore, 1234);
    EXPECT_EQ(platform.window->Window(), nullptr);
    platform.window.reset();
  }
}

TEST(GameWindowOpenTest, AnUnsupportedDepthOpensNoWindow) {
  for (int depth : {0, 12, 32}) EXPECT_THROW(OpenGameWindow(depth), GameFailure) << depth;
  EXPECT_FALSE(GameWindowKeyHeld(Key::Escape));
  ParkGameWindowPointer();  // no window: nothing to do
  PumpGameWindowEvents();
}

}  // namespace
}  // namespace orch::test
