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

// The part of the screen windows may cover: the screen less its panels.
SDL_Rect UsableArea() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = ScreenBounds();
  return usable;
}

// The frame the window manager draws round a window.
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The frame round a shown window. The window manager puts it there a moment
// after the window appears, so it is waited for a little; where none comes
// (no window manager, or one that does not say) it is taken as none.
Frame FrameOf(SDL_Window* window) {
  Frame f;
  for (int i = 0; i < 20; ++i) {
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return Frame{};
    if (f.top > 0 || f.left > 0 || f.bottom > 0 || f.right > 0) break;
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  return Frame{std::max(f.left, 0), std::max(f.top, 0), std::max(f.right, 0), std::max(f.bottom, 0)};
}

// Sizes a shown window to the largest whole multiple of the picture that
// fits the usable area with its frame, and puts the whole in the middle.
void FitWindowToDesktop(SDL_Window* window) {
  const SDL_Rect usable = UsableArea();
  const Frame frame = FrameOf(window);
  const int frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
  const int factor = WindowFactor(usable.w, usable.h, frameWidth, frameHeight);
  const int w = SCREEN_WIDTH * factor, h = SCREEN_HEIGHT * factor;
  SDL_SetWindowSize(window, w, h);
  // SDL places the inside of the window; its frame lies round it.
  SDL_SetWindowPosition(window, usable.x + frame.left + std::max(0, (usable.w - w - frameWidth) / 2),
                        usable.y + frame.top + std::max(0, (usable.h - h - frameHeight) / 2));
}

}  // namespace

int WindowFactor(int usableWidth, int usableHeight, int frameWidth, int frameHeight) {
  const int width = usableWidth - std::max(frameWidth, 0);
  const int height = usableHeight - std::max(frameHeight, 0);
  return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

bool IsFullScreenSwitch(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat != 0 || (e.key.keysym.mod & KMOD_ALT) == 0) return false;
  return e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER;
}

SDL_Window* CreateGameWindow(bool fullScreen) {
  if (!fullScreen) {
    const SDL_Rect usable = UsableArea();
    const int factor = WindowFactor(usable.w, usable.h);
    SDL_Window* window = SDL_CreateWindow("Orchardia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor, 0);
    if (window != nullptr) FitWindowToDesktop(window);
    return window;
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
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    FitWindowToDesktop(window);
  }
  SDL_RaiseWindow(window);
}

}  // namespace orch
