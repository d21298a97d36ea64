#pragma once
// Bitmaps kept between level loads. Restarting a level after a death loads
// the same tileset and font again; reading and converting them was most of
// the cost of a load. A kept picture is used again only for the same file,
// unchanged (same file, size and modification time), on the same display.
#include <functional>
#include <string>

#include "game/surface.h"

namespace orch {

// The picture kept for fullPath on display; otherwise the one load() gives,
// kept for later loads. A failing load throws and keeps nothing.
SurfacePtr KeptOrLoaded(const std::string& fullPath, const DisplayPtr& display,
                        const std::function<SurfacePtr()>& load);

// Lets every kept picture go (the display is being released).
void ForgetKeptPictures();

}  // namespace orch
