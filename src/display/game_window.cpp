#include "display/game_window.h"

#include <SDL.h>

#include <memory>

#include "display/sdl_game_display.h"

namespace orch {
namespace {

// The window of the game that runs now; it goes with its display device.
std::weak_ptr<SdlGameDisplay> gCurrent;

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
  }
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

DisplayPtr OpenGameWindow(int bitsPerPixel) {
  std::shared_ptr<SdlGameDisplay> display = SdlGameDisplay::Open(bitsPerPixel);
  gCurrent = display;
  return display;
}

bool GameWindowKeyHeld(Key key) {
  SDL_Window* window = OpenWindow();
  // Keys count only while they go to the game window.
  if (window == nullptr || SDL_GetKeyboardFocus() != window) return false;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  SDL_Scancode code = ScancodeOf(key);
  return state != nullptr && code < count && state[code] != 0;
}

void ParkGameWindowPointer() {
  SDL_Window* window = OpenWindow();
  // A window in the background leaves the pointer to the one in front.
  if (window == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0) SDL_WarpMouseInWindow(window, w - 1, h - 1);
}

bool PumpGameWindowEvents() {
  std::shared_ptr<SdlGameDisplay> display = gCurrent.lock();
  if (!display || display->Window() == nullptr) return false;
  Uint32 id = SDL_GetWindowID(display->Window());
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        // Only the close of SDL's last window sends it: SDL's own signal
        // handlers are off, the front end takes the signals itself.
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == id) closed = true;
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
