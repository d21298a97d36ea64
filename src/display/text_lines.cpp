#include "display/text_lines.h"

#include <memory>
#include <vector>

#include "display/compose.h"
#include "display/display.h"
#include "display/same_handle.h"
#include "game/failure.h"
#include "game/world_state.h"

namespace orch {
namespace {

struct KeptLine {
  int16_t y = 0;
  std::string text;
  std::weak_ptr<Surface> font;  // the surfaces the line was made for
  std::weak_ptr<Surface> back;
  SurfacePtr picture;           // the glyphs side by side, 640 x 16
};

// The HUD draws seven lines a pass; a few more places are kept in case.
constexpr size_t kMaxKept = 12;
std::vector<KeptLine> gKept;

// Copies each glyph unkeyed, so every pixel of the line's used part is set.
bool MakeLine(KeptLine& line, const std::string& text) {
  WorldState& w = World();
  if (!line.picture) line.picture = CreateBlankSurface(SCREEN_WIDTH, TILE_SIZE);
  for (size_t k = 0; k < text.size(); ++k) {
    int32_t left = TILE_SIZE * GlyphIndex(text[k]);
    Rect glyph{left, 0, left + TILE_SIZE, TILE_SIZE};
    if (!line.picture->BltFast(static_cast<int32_t>(TILE_SIZE * k), 0, *w.FontSurface, glyph, false)) return false;
  }
  line.text = text;
  line.font = w.FontSurface;
  line.back = w.BackBuffer;
  return true;
}

}  // namespace

bool DrawKeptLine(const std::string& text, int16_t y) {
  WorldState& w = World();
  if (!w.FontSurface || !w.BackBuffer || text.empty()) return false;
  KeptLine* line = nullptr;
  for (KeptLine& kept : gKept) {
    if (kept.y == y) line = &kept;
  }
  if (line == nullptr) {
    if (gKept.size() >= kMaxKept) return false;
    gKept.push_back(KeptLine{y, {}, {}, {}, nullptr});
    line = &gKept.back();
  }
  if (!SameHandle(line->back, w.BackBuffer)) line->picture.reset();  // a new display: a new format
  if (line->text != text || !SameHandle(line->font, w.FontSurface) || !line->picture) {
    line->text.clear();
    try {
      if (!MakeLine(*line, text)) {
        line->text.clear();
        return false;  // a glyph the font lacks: drawn glyph by glyph, as it fails
      }
    } catch (const GameFailure&) {
      return false;
    }
  }
  Rect used{0, 0, static_cast<int32_t>(TILE_SIZE * text.size()), TILE_SIZE};
  w.BackBuffer->BltFast(0, y, *line->picture, used, true);
  return true;
}

void ForgetKeptLines() { gKept.clear(); }

}  // namespace orch
