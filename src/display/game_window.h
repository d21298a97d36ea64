#pragma once
// The full-screen game window on SDL: the real display device, the keyboard
// state, the mouse pointer and the window's events.
#include "game/platform.h"
#include "game/surface.h"

namespace orch {

// Opens the game window over the whole screen (or as a window, see
// SetGameWindowFullScreen) showing a 640 x 480 picture at the given bits per
// pixel. Throws GameFailure when it cannot.
DisplayPtr OpenGameWindow(int bitsPerPixel);

// Whether the next game window covers the screen (the default) or is a
// window on the desktop. Alt+Enter in a game switches, and the next game
// keeps the last choice.
void SetGameWindowFullScreen(bool fullScreen);
bool GameWindowFullScreen();

// Whether the key is held now: in the game window (pressed there and not
// released since, nor the keyboard lost, as of the last
// PumpGameWindowEvents, or pressed there since the last
// GameWindowKeysRead), or on a gamepad.
bool GameWindowKeyHeld(Key key);

// The pass has read its keys: taps of the game window are forgotten.
void GameWindowKeysRead();

// Paces the passes of the game window at percent (50 to 100) of 60 a
// second, now and in every game window opened later.
void SetGameWindowPassRate(int percent);

// Parks the pointer in the bottom-right corner of the game window while it
// covers the screen; a window on the desktop leaves the pointer free.
void ParkGameWindowPointer();

// Gives the game window the keyboard again, as after a message box that
// took it: raised, and focused even where no window manager hands the
// keyboard back when the box goes away.
void GameWindowTakeKeyboard();

// Handles the game window's pending events: its keys, Alt+Enter (which
// never reaches the game as a key) and gamepads coming and going among them.
// Returns true when the window system asked to close the game window; the
// caller ends the game.
bool PumpGameWindowEvents();

}  // namespace orch
