#include "display/game_window.h"

#include <SDL.h>

#include <memory>

#include "display/sdl_game_display.h"
#include "display/window_mode.h"
#include "game/key_latch.h"

namespace orch {
namespace {

// The window of the game that runs now; it goes with its display device.
std::weak_ptr<SdlGameDisplay> gCurrent;

// Full screen, or a window on the desktop: the choice of the command line,
// then of the last Alt+Enter.
bool gFullScreen = true;

// The share of the game's speed the passes run at, in percent.
int gPassRate = 100;

// The game's keys in the game window, as its key events tell: a press holds
// a key until its release, or until the window loses the keyboard (the
// release then goes to another window). The window system sends a window key
// events only while it has the keyboard, and sends presses for the keys
// already down when it gets it back. A press and its release within one
// pass still act on the next pass.
KeyLatch gKeys;

constexpr Key kGameKeys[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape, Key::Tab, Key::Demo};

SDL_Window* OpenWindow() {
  std::shared_ptr<SdlGameDisplay> display = gCurrent.lock();
  return display ? display->Window() : nullptr;
}

SDL_Scancode ScancodeOf(Key key) {
  switch (key) {
    case Key::Left:
      return SDL_SCANCODE_LEFT;
    case Key::Up:
      return SDL_SCANCODE_UP;
    case Key::Right:
      return SDL_SCANCODE_RIGHT;
    case Key::Down:
      return SDL_SCANCODE_DOWN;
    case Key::Escape:
      return SDL_SCANCODE_ESCAPE;
    case Key::Tab:
      return SDL_SCANCODE_TAB;
    case Key::Demo:
      return SDL_SCANCODE_F1;
  }
  return SDL_SCANCODE_UNKNOWN;
}

// A key event of the game window.
void NoteKey(const SDL_KeyboardEvent& e) {
  for (Key key : kGameKeys) {
    if (ScancodeOf(key) != e.keysym.scancode) continue;
    if (e.type == SDL_KEYDOWN) {
      gKeys.Press(key);
    } else {
      gKeys.Release(key);
    }
  }
}

}  // namespace

DisplayPtr OpenGameWindow(int bitsPerPixel) {
  std::shared_ptr<SdlGameDisplay> display = SdlGameDisplay::Open(bitsPerPixel, gFullScreen);
  gCurrent = display;
  gKeys.Clear();
  if (gPassRate != 100) display->SetPassRate(gPassRate);
  return display;
}

void SetGameWindowFullScreen(bool fullScreen) { gFullScreen = fullScreen; }

void SetGameWindowPassRate(int percent) {
  gPassRate = percent;
  if (std::shared_ptr<SdlGameDisplay> display = gCurrent.lock()) display->SetPassRate(percent);
}

bool GameWindowFullScreen() { return gFullScreen; }

bool GameWindowKeyHeld(Key key) {
  std::shared_ptr<SdlGameDisplay> display = gCurrent.lock();
  if (!display || display->Window() == nullptr) return false;
  // The keyboard and the gamepads play together.
  return gKeys.Held(key) || (display->Pads() != nullptr && display->Pads()->Held(key));
}

void GameWindowKeysRead() { gKeys.PassRead(); }

void ParkGameWindowPointer() {
  std::shared_ptr<SdlGameDisplay> display = gCurrent.lock();
  if (display && !display->FullScreen()) return;
  SDL_Window* window = OpenWindow();
  // A window in the background leaves the pointer to the one in front.
  if (window == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0) SDL_WarpMouseInWindow(window, w - 1, h - 1);
}

void GameWindowTakeKeyboard() {
  SDL_Window* window = OpenWindow();
  if (window == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) return;
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
}

bool PumpGameWindowEvents() {
  std::shared_ptr<SdlGameDisplay> display = gCurrent.lock();
  if (!display || display->Window() == nullptr) return false;
  Uint32 id = SDL_GetWindowID(display->Window());
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (IsFullScreenSwitch(e)) {
      display->SetFullScreen(!display->FullScreen());
      gFullScreen = display->FullScreen();
      continue;
    }
    if (display->Pads() != nullptr) display->Pads()->Note(e);
    switch (e.type) {
      case SDL_QUIT:
        // Only the close of SDL's last window sends it: SDL's own signal
        // handlers are off, the front end takes the signals itself.
        closed = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.windowID == id) NoteKey(e.key);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != id) break;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          gKeys.ReleaseAll();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        display->MarkLost(false);
        break;
      case SDL_RENDER_DEVICE_RESET:
        display->MarkLost(true);
        break;
      default:
        break;
    }
  }
  return closed;
}

}  // namespace orch
