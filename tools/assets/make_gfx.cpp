// Writes the game's bitmaps into <program dir>/gfx: both tilesets, both
// fonts, the two sprite sheets and the intro's starfield.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "bmp_file.h"
#include "font.h"
#include "sprites.h"
#include "starfield.h"
#include "tileset.h"

using namespace orch::assets;

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage and 1 a failure while writing.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program dir>\n", argv[0]);
    return 2;
  }
  try {
    std::string gfx = std::string(argv[1]) + "/gfx";
    // The folder must exist before any file is written; an existing folder is kept.
    std::filesystem::create_directories(gfx);
    // Files are written in order, and the first failure throws out of the sequence, so later files
    // are not written and the tool exits with 1.
    SaveBmp24(MakeTileset(GardenTheme()), gfx + "/garden.bmp");
    SaveBmp24(MakeTileset(DuskTheme()), gfx + "/dusk.bmp");
    SaveBmp24(MakeFont({255, 236, 140}, {255, 150, 30}), gfx + "/amber_font.bmp");
    SaveBmp24(MakeFont({255, 255, 255}, {120, 210, 255}), gfx + "/frost_font.bmp");
    SaveBmp24(MakePlayerSheet(), gfx + "/Player1.bmp");
    SaveBmp24(MakeDroneSheet(), gfx + "/Player2.bmp");
    SaveBmp24(MakeStarfield(), gfx + "/intro_stars.bmp");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_gfx: %s\n", e.what());
    return 1;
  }
  return 0;
}
