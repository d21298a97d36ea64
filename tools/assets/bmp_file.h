#pragma once
// Writes a canvas as a 24-bit Windows bitmap file.
#include <string>

#include "canvas.h"

namespace orch::assets {

// Throws std::runtime_error when the file cannot be written.
void SaveBmp24(const Canvas& canvas, const std::string& path);

}  // namespace orch::assets
