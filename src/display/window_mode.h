#pragma once
// The game window over the whole screen or as a window on the desktop, and
// Alt+Enter, which switches between the two during play.
#include <SDL.h>

namespace orch {

// The whole factor a window shows the 640 x 480 picture at: the largest at
// which the picture together with the frame the window manager puts round it
// fits the desktop's usable area, never less than 1. A frame not reported
// (zero or less) takes no room.
int WindowFactor(int usableWidth, int usableHeight, int frameWidth = 0, int frameHeight = 0);

// Whether the event is Alt+Enter pressed (a key repeat is not).
bool IsFullScreenSwitch(const SDL_Event& e);

// Opens the game window: borderless over the whole screen (its desktop mode
// unchanged), or a window of WindowFactor times 640 x 480, frame included, in
// the middle of the desktop's usable area. Null when SDL cannot.
SDL_Window* CreateGameWindow(bool fullScreen);

// Turns an open game window into the other kind.
void SetGameWindowKind(SDL_Window* window, bool fullScreen);

}  // namespace orch
