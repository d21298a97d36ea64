#include "shipped_set.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <filesystem>

#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/level_source.h"
#include "support/harness.h"

namespace orch::levels::test {
namespace fs = std::filesystem;

std::vector<ShippedLevel> LoadShippedSet() {
  std::vector<ShippedLevel> set;
  for (const auto& entry : fs::directory_iterator(ORCH_LEVEL_SOURCE_DIR)) {
    if (entry.path().extension() != ".level") continue;
    ShippedLevel level;
    level.name = entry.path().filename().string();
    level.number = std::stoi(level.name);
    level.sourceText = ReadWholeFile(entry.path().string());
    level.data = ParseLevelSource(level.sourceText);
    fs::path solution = entry.path();
    solution.replace_extension(".solution");
    if (fs::exists(solution)) {
      level.hasSolution = true;
      level.solution = ParseSolution(ReadWholeFile(solution.string()));
    }
    set.push_back(std::move(level));
  }
  std::sort(set.begin(), set.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  return set;
}

namespace {

// The fixture tileset has the 81 tiles of the game's codes; the shipped ones
// add scenery after them, which the levels use. This copy is wide enough.
void WriteWideTileset(const std::string& from, const std::string& to) {
  SDL_Surface* src = SDL_LoadBMP(from.c_str());
  if (src == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 16 * kTilesetTiles, 16, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 90, 120, 60));
  SDL_BlitSurface(src, nullptr, dst, nullptr);
  int rc = SDL_SaveBMP(dst, to.c_str());
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  if (rc != 0) throw std::runtime_error("cannot write " + to);
}

bool IsDeath(const std::string& title) {
  return title == "Drowning" || title == "Crushed" || title == "Robot" || title == "Death";
}

std::string Where(const WorldState& w) {
  return "at column " + std::to_string(w.PlayerX / 16) + ", row " + std::to_string(w.PlayerY / 16) +
         " with energy " + std::to_string(w.Energy);
}

}  // namespace

void InstallLevelPictures(const std::string& programDir, const LevelData& level) {
  const std::string gfx = programDir + "/gfx/";
  const std::string tiles = gfx + level.tileset + ".bmp";
  const std::string font = gfx + level.font + "_font.bmp";
  if (!fs::exists(tiles)) WriteWideTileset(gfx + "tiles.bmp", tiles);
  if (!fs::exists(font)) fs::copy_file(gfx + "hud_font.bmp", font);
}

ReplayResult Replay(const std::vector<ShippedLevel>& set, int number, const Solution& solution) {
  orch::test::Harness h;
  for (const ShippedLevel& level : set) {
    InstallLevelPictures(h.programDir(), level.data);
    orch::test::WriteFile(h.levelDir() + "/" + std::to_string(level.number) + ".Orl", LevelFileBytes(level.data));
    for (const auto& [n, lines] : level.data.scripts) h.WriteScript(n, ScriptFileBytes(lines));
  }

  ReplayResult result;
  h.fake().forcedSeed = solution.seed;
  WorldState& w = h.world();
  if (!h.Start(static_cast<int16_t>(number))) {
    result.failure = std::string("the level did not start") + (h.completed() ? " (its load failed)" : "");
    return result;
  }
  for (uint8_t keys : solution.passes) {
    orch::test::KeySet held = 0;
    if (keys & kKeyLeft) held |= orch::test::kLeft;
    if (keys & kKeyUp) held |= orch::test::kUp;
    if (keys & kKeyRight) held |= orch::test::kRight;
    if (keys & kKeyDown) held |= orch::test::kDown;
    bool running = h.Pass(held);
    ++result.passes;
    for (const auto& box : h.fake().boxes) {
      if (IsDeath(box.title)) {
        result.failure = "death (" + box.title + ") in pass " + std::to_string(result.passes) + ", " + Where(w);
        return result;
      }
    }
    if (!running) {
      result.finished = result.completion = h.completed();
      if (!h.completed()) result.failure = "the game ended without its completion screen";
      return result;
    }
    if (w.LevelNumber != number) {
      result.finished = true;
      result.reachedLevel = w.LevelNumber;
      return result;
    }
  }
  result.failure = "still on the level after " + std::to_string(result.passes) + " passes, " + Where(w);
  return result;
}

}  // namespace orch::levels::test
