#pragma once
// Bitmaps kept between level loads. Restarting a level after a death loads
// the same tileset and font again; reading and converting them was most of
// the cost of a load. A kept picture is used again only for the same file,
// unchanged (same size and modification time), on the same display.
#include <string>

#include "game/surface.h"

namespace orch {

// The picture kept for fullPath on the current display, or null when there
// is none or the file has changed since.
SurfacePtr KeptPicture(const std::string& fullPath, const DisplayPtr& display);

// Keeps picture, loaded from fullPath on display, for later loads.
void KeepPicture(const std::string& fullPath, const DisplayPtr& display, const SurfacePtr& picture);

// Lets every kept picture go (the display is being released).
void ForgetKeptPictures();

}  // namespace orch
