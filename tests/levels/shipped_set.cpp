#include "shipped_set.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <filesystem>

#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "levels/jitter.h"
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

namespace {

void WriteSet(orch::test::Harness& h, const std::vector<ShippedLevel>& set) {
  for (const ShippedLevel& level : set) {
    InstallLevelPictures(h.programDir(), level.data);
    orch::test::WriteFile(h.levelDir() + "/" + std::to_string(level.number) + ".Orl", LevelFileBytes(level.data));
    for (const auto& [n, lines] : level.data.scripts) h.WriteScript(n, ScriptFileBytes(lines));
  }
}

orch::test::KeySet HeldKeys(uint8_t keys) {
  orch::test::KeySet held = 0;
  if (keys & kKeyLeft) held |= orch::test::kLeft;
  if (keys & kKeyUp) held |= orch::test::kUp;
  if (keys & kKeyRight) held |= orch::test::kRight;
  if (keys & kKeyDown) held |= orch::test::kDown;
  return held;
}

// The first death reported since the boxes were last cleared, or "".
std::string DeathTitle(orch::test::Harness& h) {
  for (const auto& box : h.fake().boxes) {
    if (IsDeath(box.title)) return box.title;
  }
  return "";
}

// Plays passes[from, to) on a started game of level `number`; passes counts
// every pass played on the level so far.
void PlayOn(orch::test::Harness& h, int number, const std::vector<uint8_t>& passes, size_t from, size_t to,
            ReplayResult& result) {
  WorldState& w = h.world();
  for (size_t i = from; i < to && i < passes.size(); ++i) {
    bool running = h.Pass(HeldKeys(passes[i]));
    ++result.passes;
    const std::string death = DeathTitle(h);
    if (!death.empty()) {
      result.failure = "death (" + death + ") in pass " + std::to_string(result.passes) + ", " + Where(w);
      return;
    }
    if (!running) {
      result.finished = result.completion = h.completed();
      if (!h.completed()) result.failure = "the game ended without its completion screen";
      return;
    }
    if (w.LevelNumber != number) {
      result.finished = true;
      result.reachedLevel = w.LevelNumber;
      return;
    }
  }
  if (to >= passes.size()) {
    result.failure = "still on the level after " + std::to_string(result.passes) + " passes, " + Where(w);
  }
}

bool StartLevel(orch::test::Harness& h, const std::vector<ShippedLevel>& set, int number, uint32_t seed,
                ReplayResult& result) {
  WriteSet(h, set);
  h.fake().forcedSeed = seed;
  if (h.Start(static_cast<int16_t>(number))) return true;
  result.failure = std::string("the level did not start") + (h.completed() ? " (its load failed)" : "");
  return false;
}

bool Over(const ReplayResult& r) { return r.finished || !r.failure.empty(); }

}  // namespace

ReplayResult Replay(const std::vector<ShippedLevel>& set, int number, const Solution& solution) {
  orch::test::Harness h;
  ReplayResult result;
  if (StartLevel(h, set, number, solution.seed, result)) {
    PlayOn(h, number, solution.passes, 0, solution.passes.size(), result);
  }
  return result;
}

std::vector<std::string> JitterFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level) {
  std::vector<std::string> misses;
  int finished = 0;
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(kJitterReplays); ++seed) {
    ReplayResult r = Replay(set, level.number, JitterSolution(level.solution, seed));
    if (r.finished) {
      ++finished;
    } else {
      misses.push_back(level.name + ", jitter seed " + std::to_string(seed) + ": " + r.failure);
    }
  }
  if (finished >= kJitterNeeded) return {};
  misses.insert(misses.begin(), level.name + ": " + std::to_string(finished) + " of " +
                                    std::to_string(kJitterReplays) + " replays with jitter reach the exit, " +
                                    std::to_string(kJitterNeeded) + " must");
  return misses;
}

std::vector<std::string> WaitFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level) {
  ReplayResult r = Replay(set, level.number, AfterStandingStill(level.solution, kLookPasses));
  if (r.finished) return {};
  const bool whileStill = r.failure.rfind("death", 0) == 0 && r.passes <= kLookPasses;
  return {level.name + (whileStill ? ": standing still at the start: " : ": the solution after standing still " +
                                                                             std::to_string(kLookPasses) +
                                                                             " passes: ") +
          r.failure};
}

std::vector<std::string> RestartFaults(const std::vector<ShippedLevel>& set, const ShippedLevel& level) {
  const std::vector<uint8_t>& passes = level.solution.passes;
  const size_t n = passes.size();
  std::vector<std::string> faults;
  for (size_t at : {size_t{1}, n / 3, 2 * n / 3}) {
    orch::test::Harness h;
    ReplayResult r;
    if (!StartLevel(h, set, level.number, level.solution.seed, r)) return {level.name + ": " + r.failure};
    PlayOn(h, level.number, passes, 0, at, r);
    if (Over(r)) continue;  // the plain replay tells what went wrong
    const std::string where = level.name + ", death after pass " + std::to_string(at) + ": ";
    try {
      KillPlayer(3);
    } catch (const GameFailure& e) {
      faults.push_back(where + "the restart failed: " + e.what());
      continue;
    }
    h.fake().boxes.clear();
    ReplayResult still;
    PlayOn(h, level.number, std::vector<uint8_t>(kLookPasses, 0), 0, kLookPasses, still);
    if (!still.finished && still.failure.rfind("death", 0) == 0) {
      faults.push_back(where + "standing still after the restart: " + still.failure);
    }
  }
  return faults;
}

}  // namespace orch::levels::test
