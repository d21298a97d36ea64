/*
 * Writes the fixture bitmaps that tests load, with every 16-pixel cell painted one flat colour so
 * a test can find it in the back buffer. Distinct turns a salt for the kind of picture and a cell
 * index into that colour. Save builds an RGB24 SDL surface from a colour function and writes it as
 * a BMP. The public colour functions return the same values the files hold, so tests can compare
 * pixels with them.
 */
#include "support/fixture_gfx.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace orch::test {
namespace {

// A colour that no two cells share and that is never black.
uint32_t Distinct(int salt, int n) {
  uint32_t r = static_cast<uint32_t>(40 + (n * 37 + salt * 11) % 200);
  uint32_t g = static_cast<uint32_t>(40 + (n * 59 + salt * 71) % 200);
  // The salt sets the blue byte, from 20 for tiles up to at most 216 for drones, which keeps the
  // kinds apart. Red and green are at least 40, so the result is never black. For example,
  // Distinct(0, 1) gives r 77, g 99, b 28, which is 0x4D631C.
  uint32_t b = static_cast<uint32_t>(salt * 60 + 20 + (n % 3) * 8);
  return (r << 16) | (g << 8) | (b & 0xFF);
}

void Save(const std::string& path, int w, int h, const std::function<uint32_t(int, int)>& colourAt) {
  // RGB24 stores the bytes in R, G, B order, which is how the loop writes them. Rows may be
  // padded, so each row starts at y * pitch rather than y * w * 3.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      uint32_t c = colourAt(x, y);
      row[x * 3 + 0] = static_cast<Uint8>(c >> 16);
      row[x * 3 + 1] = static_cast<Uint8>(c >> 8);
      row[x * 3 + 2] = static_cast<Uint8>(c);
    }
  }
  SDL_UnlockSurface(s);
  // The surface is freed before rc is checked, so it is released even when the save fails.
  int rc = SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot save " + path);
}

}  // namespace

uint32_t FixtureTileColour(int code) { return Distinct(0, code); }
uint32_t FixtureGlyphColour(int cell) { return Distinct(1, cell); }
uint32_t FixturePlayerColour(int frame) { return Distinct(2, frame); }
// Each kind has four direction cells, so kind 1, direction 2 uses index 6.
uint32_t FixtureDroneColour(int kind, int direction) { return Distinct(3, kind * 4 + direction); }

void WriteFixtureGfx(const std::string& programDir) {
  std::string gfx = programDir + "/gfx";
  std::filesystem::create_directories(gfx);
  // All 81 tiles sit in one row, and tile code n covers x from 16n up to 16n + 15.
  Save(gfx + "/tiles.bmp", 16 * 81, 16, [](int x, int) { return FixtureTileColour(x / 16); });
  Save(gfx + "/hud_font.bmp", 16 * 40, 16,
       [](int x, int y) { return y < 8 ? FixtureGlyphColour(x / 16) : 0u; });
  // Sprites: the cell's colour in a ring, black (transparent) in the middle.
  auto sprite = [](int x, int y, uint32_t colour) {
    // The transparent hole is the 4-by-4 block from 6 to 9 in both axes of each 16-by-16 cell.
    int cx = x % 16, cy = y % 16;
    bool middle = cx >= 6 && cx < 10 && cy >= 6 && cy < 10;
    return middle ? 0u : colour;
  };
  Save(gfx + "/Player1.bmp", 128, 16, [&](int x, int y) { return sprite(x, y, FixturePlayerColour(x / 16)); });
  Save(gfx + "/Player2.bmp", 64, 48,
       [&](int x, int y) { return sprite(x, y, FixtureDroneColour(y / 16 + 1, x / 16)); });
}

}  // namespace orch::test
