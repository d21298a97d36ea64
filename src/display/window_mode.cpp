#include "display/window_mode.h"

#include <algorithm>

#include "game/world_state.h"

namespace orch {
namespace {

// The screen's size, or the picture's own when SDL cannot tell.
SDL_Rect ScreenBounds() {
  SDL_Rect screen{SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, SCREEN_WIDTH, SCREEN_HEIGHT};
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) screen = bounds;
  return screen;
}

// The size of the game as a window: a whole multiple of the picture.
SDL_Rect WindowedSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = ScreenBounds();
  int factor = WindowFactor(usable.w, usable.h);
  return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor};
}

}  // namespace

int WindowFactor(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / SCREEN_WIDTH, usableHeight / SCREEN_HEIGHT));
}

bool IsFullScreenSwitch(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat != 0 || (e.key.keysym.mod & KMOD_ALT) == 0) return false;
  return e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER;
}

SDL_Window* CreateGameWindow(bool fullScreen) {
  if (!fullScreen) {
    SDL_Rect size = WindowedSize();
    return SDL_CreateWindow("Orchardia", size.x, size.y, size.w, size.h, 0);
  }
  // The window is made as large as the screen from the start, so that it
  // covers it even where no window manager makes it full-screen.
  SDL_Rect screen = ScreenBounds();
  return SDL_CreateWindow("Orchardia", screen.x, screen.y, screen.w, screen.h,
                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
}

void SetGameWindowKind(SDL_Window* window, bool fullScreen) {
  if (fullScreen) {
    SDL_Rect screen = ScreenBounds();
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_Rect size = WindowedSize();
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, size.w, size.h);
    SDL_SetWindowPosition(window, size.x, size.y);
  }
  SDL_RaiseWindow(window);
}

}  // namespace orch
