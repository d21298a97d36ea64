// The game in a window on the desktop, and Alt+Enter switching between that
// and full screen during play.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "display/window_mode.h"
#include "game/world_state.h"
#include "pad_game.h"

namespace orch::test {
namespace {

TEST(WindowModeTest, TheWindowIsTheLargestWholeMultipleThatFitsWithItsFrame) {
  struct Case {
    int w, h, frameW, frameH, factor;
  };
  for (Case c : std::vector<Case>{{640, 480, 0, 0, 1},
                                  {1024, 768, 0, 0, 1},
                                  {1280, 960, 0, 0, 2},  // no frame: the picture fills the area
                                  {1920, 1050, 0, 0, 2},  // a full-HD desktop less its panel
                                  {2560, 1400, 0, 0, 2},
                                  {2560, 1440, 0, 0, 3},
                                  {3840, 2100, 0, 0, 4},
                                  {1400, 2000, 0, 0, 2},  // a screen turned upright
                                  {639, 479, 0, 0, 1},    // never smaller than the picture
                                  {0, 0, 0, 0, 1},
                                  {1280, 1024, 6, 30, 1},  // a 1280-wide screen: the frame would stick out
                                  {1286, 990, 6, 30, 2},   // just room for the frame
                                  {1920, 1050, 6, 30, 2},
                                  {1285, 990, 6, 30, 1},   // a pixel short across
                                  {1286, 989, 6, 30, 1},   // a pixel short down
                                  {2560, 1440, 2, 1, 2},   // a thin frame still costs a size
                                  {1280, 960, -4, -8, 2}}) {  // a frame reported as less than none takes no room
    EXPECT_EQ(WindowFactor(c.w, c.h, c.frameW, c.frameH), c.factor)
        << c.w << " x " << c.h << " with a frame of " << c.frameW << " x " << c.frameH;
  }
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  e.key.keysym.mod = mod;
  return e;
}

TEST(WindowModeTest, OnlyAltEnterPressedSwitches) {
  struct Case {
    const char* what;
    SDL_Event e;
    bool switches;
  };
  for (const Case& c : std::vector<Case>{
           {"Alt+Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true},
           {"right Alt with the keypad's Enter", KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT), true},
           {"Alt+Enter with Num Lock on", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT | KMOD_NUM), true},
           {"Enter alone", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false},
           {"Ctrl+Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL), false},
           {"Alt+Tab", KeyEvent(SDL_KEYDOWN, SDLK_TAB, KMOD_LALT), false},
           {"Alt+Enter held (a key repeat)", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1), false},
           {"Alt+Enter let go", KeyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), false},
       }) {
    EXPECT_EQ(IsFullScreenSwitch(c.e), c.switches) << c.what;
  }
}

// The next game window's kind goes back to full screen after each test.
class WindowedGameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (h.running()) {
      World().GameRunning = kFalse;
      h.Pass();
    }
    SetGameWindowFullScreen(true);
  }
  // A key event of the game window, as the window system sends it.
  void PushKey(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e = KeyEvent(type, sym, mod);
    e.key.windowID = SDL_GetWindowID(platform.window->Window());
    SDL_PushEvent(&e);
  }
  void PressAltEnter() {
    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
  }
  bool FullScreenFlag() {
    return (SDL_GetWindowFlags(platform.window->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  Harness h;
  WindowKeysPlatform platform{h.programDir()};
};

TEST_F(WindowedGameTest, AWindowedGameSwitchesWithAltEnterAndPlaysOn) {
  SetGameWindowFullScreen(false);
  ASSERT_TRUE(StartWindowGame(h, platform));
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  int factor = WindowFactor(usable.w, usable.h);
  int w = 0, hgt = 0;
  SDL_GetWindowSize(platform.window->Window(), &w, &hgt);
  EXPECT_EQ(w, 640 * factor);
  EXPECT_EQ(hgt, 480 * factor);
  EXPECT_FALSE(FullScreenFlag());
  EXPECT_FALSE(platform.window->FullScreen());

  // Right is held through both switches: the player walks a step in every
  // pass, and Alt+Enter itself holds none of the game's keys.
  WorldState& world = World();
  int16_t x = world.PlayerX;
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(world.PlayerX, x + 16);
  PressAltEnter();
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_TRUE(FullScreenFlag());
  EXPECT_TRUE(GameWindowFullScreen()) << "the next game keeps the choice";
  EXPECT_EQ(world.PlayerX, x + 32);
  PressAltEnter();
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_FALSE(FullScreenFlag());
  EXPECT_EQ(world.PlayerX, x + 48);
  SDL_GetWindowSize(platform.window->Window(), &w, &hgt);
  EXPECT_EQ(w, 640 * factor);
  EXPECT_EQ(hgt, 480 * factor);
  PushKey(SDL_KEYUP, SDLK_RIGHT);
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(world.PlayerX, x + 48);
  for (Key key : {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape, Key::Tab}) {
    EXPECT_FALSE(GameWindowKeyHeld(key)) << static_cast<int>(key);
  }
  EXPECT_EQ(world.GameRunning, kTrue);

  // The next game opens as the last one was left: in a window.
  world.GameRunning = kFalse;
  ASSERT_EQ(h.Pass(), Outcome::kBackToLauncher);
  platform.window.reset();
  ASSERT_TRUE(StartWindowGame(h, platform));
  EXPECT_FALSE(FullScreenFlag());
}

}  // namespace
}  // namespace orch::test
