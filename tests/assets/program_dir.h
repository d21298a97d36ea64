#pragma once
// Where the build laid out the game's data files.
#include <SDL.h>

#include <memory>
#include <string>

namespace orch::test {

inline std::string ProgramFile(const std::string& relative) {
  return std::string(ORCH_TEST_PROGRAM_DIR) + "/" + relative;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The bitmap converted to 24-bit RGB for easy reading, or null.
SurfacePtr LoadRgb(const std::string& relative);
// The 0xRRGGBB colour at (x, y) of a surface made by LoadRgb.
uint32_t PixelAt(const SDL_Surface* s, int x, int y);

}  // namespace orch::test
