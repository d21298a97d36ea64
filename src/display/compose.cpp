#include "display/compose.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "display/display.h"
#include "display/text_lines.h"
#include "game/failure.h"
#include "game/numbers.h"
#include "game/rect.h"
#include "game/tiles.h"
#include "game/world_state.h"

namespace orch {
namespace {

constexpr Rect kScreenRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
constexpr size_t kMaxLineChars = 40;

// One copy between two handles; an empty handle (a released display) or a
// copy that does not fit draws nothing and reports false.
bool Copy(const SurfacePtr& dst, int32_t x, int32_t y, const SurfacePtr& src, const Rect& r, bool keyed) {
  if (!dst || !src) return false;
  return dst->BltFast(x, y, *src, r, keyed);
}

Rect TileRect(int16_t code) {
  int32_t left = TILE_SIZE * static_cast<int32_t>(code);
  return Rect{left, 0, left + TILE_SIZE, TILE_SIZE};
}

// The animation column of the tile-code table, read once: the code after a
// pass for every code that has one, -1 for the rest.
const std::array<int16_t, TILE_CODE_COUNT>& NextFrames() {
  static const std::array<int16_t, TILE_CODE_COUNT> next = [] {
    std::array<int16_t, TILE_CODE_COUNT> t{};
    for (int16_t c = 0; c < TILE_CODE_COUNT; ++c) {
      const TileRole& role = RoleOf(c);
      t[static_cast<size_t>(c)] = role.animated ? role.animateTo : int16_t{-1};
    }
    return t;
  }();
  return next;
}

bool DrawTile(int x, int y, int16_t code) {
  WorldState& w = World();
  return Copy(w.BackgroundSurface, TILE_SIZE * x, TILE_SIZE * y, w.TilesetSurface, TileRect(code), false);
}

}  // namespace

void RebuildBackground() {
  WorldState& w = World();
  int failed = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!DrawTile(x, y, w.TileMap(x, y))) ++failed;
    }
  }
  // A tile that cannot be drawn keeps the pixels it had; while a game is
  // still starting, such a picture ends the start instead.
  if (failed > 0 && !FrameShownSinceOpen()) {
    throw GameFailure("the background has " + std::to_string(failed) + " cells without a tile");
  }
}

// The map's cells, column by column, as one run of memory when the layer
// keeps them so (checked at its corners); null otherwise.
int16_t* CellsInColumnOrder(MapLayer& layer) {
  int16_t* first = &layer(0, 0);
  bool columnOrder = &layer(0, 1) == first + 1 && &layer(1, 0) == first + MAP_ROWS &&
                     &layer(MAP_COLUMNS - 1, MAP_ROWS - 1) == first + MAP_COLUMNS * MAP_ROWS - 1;
  return columnOrder ? first : nullptr;
}

void AnimateTiles() {
  WorldState& w = World();
  const auto& next = NextFrames();
  int16_t* cells = CellsInColumnOrder(w.TileMap);
  // Row by row: neighbouring tiles then share the picture's rows in memory.
  // Cells change independently of each other, so the order shows nowhere.
  for (int y = 0; y < MAP_ROWS; ++y) {
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      int16_t& cell = cells != nullptr ? cells[x * MAP_ROWS + y] : w.TileMap(x, y);
      if (cell < 0 || cell >= TILE_CODE_COUNT) continue;  // scenery never changes
      int16_t to = next[static_cast<size_t>(cell)];
      if (to < 0 || to == cell) continue;
      cell = to;
      DrawTile(x, y, cell);  // a tile that cannot be drawn is skipped
    }
  }
}

void ComposeFrame() {
  WorldState& w = World();
  Copy(w.BackBuffer, 0, 0, w.BackgroundSurface, kScreenRect, false);
  Copy(w.BackBuffer, w.PlayerX, w.PlayerY, w.PlayerSheet, w.PlayerFrameRect, true);
  for (int i = 0; i < 3; ++i) {
    if (w.DroneActive[i] != kTrue) continue;
    Copy(w.BackBuffer, w.DroneX[i], w.DroneY[i], w.DroneSheet, w.DroneFrameRect[i], true);
  }
}

std::string HudModeLine() {
  const WorldState& w = World();
  std::string mode;
  if (w.Demo.Running) mode = "DEMO";
  if (w.GameSpeed < 100) mode += mode.empty() ? "ASSIST" : "  ASSIST";
  return mode;
}

void DrawHud() {
  WorldState& w = World();
  // Shown whether or not the rest of the text is.
  if (std::string mode = HudModeLine(); !mode.empty()) DrawText(mode, 112);
  if (w.HudVisible == kTrue) {
    w.HudHiddenPasses = 0;
    std::string score = DecimalText(w.Score);
    if (!score.empty() && score[0] == '-') score[0] = '=';  // the font has no minus
    DrawText("score: " + score, 0);
    DrawText("Level: " + DecimalText(w.LevelNumber), 16);
    DrawText(w.LevelText1, 32);
    DrawText(w.LevelText2, 48);
    DrawText("Energy: " + DecimalText(w.Energy), 64);
    DrawText("Time Taken: " + DecimalText(w.ElapsedSeconds) + " seconds", 80);
    DrawText("Status: " + w.StatusMessage, 96);
    return;
  }
  // The picture under the text is rebuilt once, in the second pass after
  // the text was last drawn. Only the value 1 matters, so the count stops
  // at its top instead of wrapping round to 1 again.
  if (w.HudHiddenPasses == 1) RebuildBackground();
  if (w.HudHiddenPasses < std::numeric_limits<int32_t>::max()) ++w.HudHiddenPasses;
}

void DrawText(const std::string& text, int16_t y) {
  WorldState& w = World();
  size_t shown = std::min(text.size(), kMaxLineChars);
  if (DrawKeptLine(text.substr(0, shown), y)) return;
  for (size_t k = 0; k < shown; ++k) {
    int32_t left = TILE_SIZE * GlyphIndex(text[k]);
    Rect glyph{left, 0, left + TILE_SIZE, TILE_SIZE};
    Copy(w.BackBuffer, static_cast<int32_t>(TILE_SIZE * k), y, w.FontSurface, glyph, true);
  }
}

int GlyphIndex(char c) {
  auto code = static_cast<unsigned char>(c);
  // Only the plain Latin letters have upper-case forms among the glyphs;
  // every other letter of the code page has no glyph either way.
  if (code >= 'a' && code <= 'z') code = static_cast<unsigned char>(code - 'a' + 'A');
  if (code >= '0' && code <= '9') return code - 22;
  if (code >= 'A' && code <= 'Z') return code - 65;
  switch (code) {
    case ':':
      return 36;
    case ' ':
      return 37;
    case '=':
      return 38;
    case '.':
      return 39;
    default:
      return 0;
  }
}

}  // namespace orch
