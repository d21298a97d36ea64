#pragma once
// The game's display: taking the full screen, making and loading surfaces,
// showing a frame and giving the screen back. Works on the display handles
// of the world state through the platform's display device.
#include <string>

#include "game/surface.h"

namespace orch {

// Takes the full screen at World().ColourDepth bits and fills DisplayDevice,
// PrimarySurface and BackBuffer. Throws GameFailure when it cannot.
void OpenDisplay();

// A new off-screen surface with the black colour key; pixels undefined.
SurfacePtr CreateBlankSurface(int width, int height);

// An off-screen surface holding the bitmap file at fullPath, with the black
// colour key. Throws GameFailure for a missing or unreadable file. The same
// unchanged file loaded again on the same display gives the same surface, so
// a loaded picture is only ever drawn from, never into.
SurfacePtr LoadBitmapSurface(const std::string& fullPath);

// Shows BackBuffer. A lost screen is restored and that frame is not shown.
// A device that paces the game takes a frame's time whatever the outcome.
void PresentFrame();

// Whether PresentFrame has run since the display was opened: until then a
// game is still starting, and a background that cannot be drawn ends it.
bool FrameShownSinceOpen();

// Gives the screen back to the desktop.
void CloseDisplay();

// Empties every display handle, in the order DroneSheet, FontSurface,
// PlayerSheet, TilesetSurface, BackgroundSurface, BackBuffer,
// PrimarySurface, DisplayDevice.
void ReleaseDisplay();

}  // namespace orch
