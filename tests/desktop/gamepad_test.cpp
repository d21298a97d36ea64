// Gamepads walk the player and give Escape and Tab: SDL's virtual
// controllers, plugged into a running game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <vector>

#include "display/gamepad.h"
#include "game/world_state.h"
#include "pad_game.h"

namespace orch::test {
namespace {

constexpr Key kAllKeys[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape, Key::Tab};

struct StickCase {
  int x;
  int y;
  std::set<Key> held;
};

TEST(StickTest, TheLeftStickPicksOneOfEightDirectionsOutsideItsDeadZone) {
  const std::vector<StickCase> cases = {
      {0, 0, {}},
      {7000, 0, {}},                              // inside the dead zone
      {5600, -5600, {}},                          // a diagonal inside it too (7920 long)
      {8001, 0, {Key::Right}},
      {32767, 0, {Key::Right}},
      {-32768, 0, {Key::Left}},
      {0, -32768, {Key::Up}},
      {0, 32767, {Key::Down}},
      {23170, 23170, {Key::Right, Key::Down}},    // 45 degrees
      {-23170, -23170, {Key::Left, Key::Up}},
      {30000, 11000, {Key::Right}},               // 20 degrees off the axis: still straight
      {30000, 14000, {Key::Right, Key::Down}},    // 25 degrees: the diagonal
      {-14000, 30000, {Key::Left, Key::Down}},
  };
  for (const StickCase& c : cases) {
    std::set<Key> held;
    for (Key key : kAllKeys) {
      if (StickHolds(c.x, c.y, key)) held.insert(key);
    }
    EXPECT_EQ(held, c.held) << "stick at (" << c.x << ", " << c.y << ")";
  }
}

// A virtual controller with every button and axis of a game controller.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Orchardia test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    id_ = joystick_ != nullptr ? SDL_JoystickInstanceID(joystick_) : -1;
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool ok() const { return joystick_ != nullptr; }
  // Releases everything, then holds the given buttons and leans the stick.
  void Set(const std::vector<SDL_GameControllerButton>& buttons, int x = 0, int y = 0) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(joystick_, b, 0);
    for (SDL_GameControllerButton b : buttons) SDL_JoystickSetVirtualButton(joystick_, b, 1);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  }
  void Unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // The device index of a virtual joystick changes as others come and go.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

class GamepadGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL holds a pad's presses back from a program none of whose windows
    // has the keyboard, and the dummy video driver gives the keyboard to no
    // window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(StartWindowGame(h, platform));
  }
  void TearDown() override {
    if (h.running()) {
      World().GameRunning = kFalse;
      h.Pass();
    }
  }
  std::set<Key> Held() {
    std::set<Key> held;
    for (Key key : kAllKeys) {
      if (Host().KeyHeld(key)) held.insert(key);
    }
    return held;
  }
  int Pads() { return platform.window->Pads() != nullptr ? platform.window->Pads()->Count() : -1; }

  Harness h;
  WindowKeysPlatform platform{h.programDir()};
};

struct PadCase {
  const char* what;
  std::vector<SDL_GameControllerButton> buttons;
  int x, y;
  std::set<Key> held;
};

TEST_F(GamepadGameTest, DpadStickAndButtonsHoldTheGamesKeys) {
  VirtualPad pad;
  ASSERT_TRUE(pad.ok()) << SDL_GetError();
  platform.Yield();  // the pad's arrival is noticed among the window's events
  ASSERT_EQ(Pads(), 1);
  const std::vector<PadCase> cases = {
      {"nothing", {}, 0, 0, {}},
      {"D-pad up", {SDL_CONTROLLER_BUTTON_DPAD_UP}, 0, 0, {Key::Up}},
      {"D-pad left and down", {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_DOWN}, 0, 0,
       {Key::Left, Key::Down}},
      {"stick right", {}, 32767, 0, {Key::Right}},
      {"stick up and left", {}, -25000, -25000, {Key::Left, Key::Up}},
      {"stick in its dead zone", {}, 5000, -5000, {}},
      {"D-pad right with the stick left", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, -32768, 0, {Key::Right, Key::Left}},
      {"Start", {SDL_CONTROLLER_BUTTON_START}, 0, 0, {Key::Escape}},
      {"B", {SDL_CONTROLLER_BUTTON_B}, 0, 0, {Key::Escape}},
      {"Back", {SDL_CONTROLLER_BUTTON_BACK}, 0, 0, {Key::Tab}},
      {"Y", {SDL_CONTROLLER_BUTTON_Y}, 0, 0, {Key::Tab}},
      {"A and X, which the game does not use", {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X}, 0, 0, {}},
  };
  for (const PadCase& c : cases) {
    pad.Set(c.buttons, c.x, c.y);
    platform.Yield();
    EXPECT_EQ(Held(), c.held) << c.what;
  }
}

TEST_F(GamepadGameTest, ThePadWalksThePlayerAndPadsComeAndGoDuringPlay) {
  WorldState& w = World();
  int16_t startX = w.PlayerX;
  {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);  // plugged in during play: noticed in the pass's yield
    EXPECT_EQ(Pads(), 1);
    pad.Set({SDL_CONTROLLER_BUTTON_DPAD_RIGHT});
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    EXPECT_EQ(w.PlayerX, startX + 16) << "one step to the right";
    pad.Set({});
    ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
    EXPECT_EQ(w.PlayerX, startX + 16);
    pad.Set({SDL_CONTROLLER_BUTTON_DPAD_RIGHT});
  }  // pulled out with the button held
  ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(Pads(), 0);
  EXPECT_EQ(Held(), std::set<Key>{}) << "a pad pulled out holds nothing";
  EXPECT_EQ(w.PlayerX, startX + 16);

  // Two pads at once: what either holds counts.
  VirtualPad first;
  VirtualPad second;
  ASSERT_TRUE(first.ok() && second.ok()) << SDL_GetError();
  first.Set({}, 0, 32767);
  second.Set({SDL_CONTROLLER_BUTTON_BACK});
  platform.Yield();
  EXPECT_EQ(Pads(), 2);
  EXPECT_EQ(Held(), (std::set<Key>{Key::Down, Key::Tab}));
  second.Unplug();
  platform.Yield();
  EXPECT_EQ(Pads(), 1);
  EXPECT_EQ(Held(), std::set<Key>{Key::Down});

  // The keyboard plays along: what the pad or the keys hold counts.
  SDL_Event key;
  SDL_zero(key);
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED;
  key.key.keysym.scancode = SDL_SCANCODE_LEFT;
  key.key.keysym.sym = SDLK_LEFT;
  key.key.windowID = SDL_GetWindowID(platform.window->Window());
  SDL_PushEvent(&key);
  platform.Yield();
  EXPECT_EQ(Held(), (std::set<Key>{Key::Left, Key::Down}));
  platform.KeysRead();  // as a pass does: the press has been read
  key.type = SDL_KEYUP;
  key.key.state = SDL_RELEASED;
  SDL_PushEvent(&key);
  platform.Yield();
  EXPECT_EQ(Held(), std::set<Key>{Key::Down});

  // Start leaves the game like Escape.
  first.Set({SDL_CONTROLLER_BUTTON_START});
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
  EXPECT_NE(w.GameRunning, kTrue);
}

}  // namespace
}  // namespace orch::test
