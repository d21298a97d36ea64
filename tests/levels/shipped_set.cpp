/*
 * Loads the shipped levels for the tests, either from the source folder or with each level's data
 * replaced by the compiled level file and scripts the build produced. LoadCompiledSet keeps the
 * numbers and order from the source load and swaps only the data. InstallLevelPictures creates any
 * tileset or font a level names that is missing from a program directory. Replay runs one solution
 * against a ReplaySet built from the whole set.
 */
#include "shipped_set.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "levels/level_file.h"

namespace orch::levels::test {
namespace fs = std::filesystem;

std::vector<ShippedLevel> LoadShippedSet() { return LoadLevelFolder(ORCH_LEVEL_SOURCE_DIR); }

std::vector<ShippedLevel> LoadCompiledSet() {
  const std::string programDir = ORCH_PROGRAM_DIR;
  std::vector<ShippedLevel> set = LoadShippedSet();
  for (ShippedLevel& level : set) {
    level.data = ReadCompiledLevel(programDir + "/levels/" + std::to_string(level.number) + ".Orl",
                                   programDir + "/scripts");
  }
  return set;
}

namespace {

// The fixture tileset has the 81 tiles of the game's codes; the shipped ones
// add scenery after them, which the levels use. This copy is wide enough.
void WriteWideTileset(const std::string& from, const std::string& to) {
  SDL_Surface* src = SDL_LoadBMP(from.c_str());
  if (src == nullptr) throw std::runtime_error(SDL_GetError());
  // 16 pixels per tile for kTilesetTiles tiles, one tile high. The surface is filled with one
  // colour and the source is blitted at the left, so tiles past the source's width stay that
  // colour.
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 16 * kTilesetTiles, 16, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 90, 120, 60));
  SDL_BlitSurface(src, nullptr, dst, nullptr);
  int rc = SDL_SaveBMP(dst, to.c_str());
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  // Both surfaces are freed before the throw, so a failed save leaks neither.
  if (rc != 0) throw std::runtime_error("cannot write " + to);
}

}  // namespace

void InstallLevelPictures(const std::string& programDir, const LevelData& level) {
  const std::string gfx = programDir + "/gfx/";
  const std::string tiles = gfx + level.tileset + ".bmp";
  const std::string font = gfx + level.font + "_font.bmp";
  // Files are created only when missing, so real pictures and earlier installs are kept.
  if (!fs::exists(tiles)) WriteWideTileset(gfx + "tiles.bmp", tiles);
  if (!fs::exists(font)) fs::copy_file(gfx + "hud_font.bmp", font);
}

ReplayResult Replay(const std::vector<ShippedLevel>& set, int number, const Solution& solution) {
  // The ReplaySet covers the whole set, not just the one level being replayed.
  ReplaySet replays(LevelsByNumber(set));
  return orch::levels::Replay(replays, number, solution);
}

}  // namespace orch::levels::test
