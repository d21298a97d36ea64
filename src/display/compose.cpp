#include "display/compose.h"

namespace orch {

// Frame composition joins with the display work; until then a frame is empty.
void RebuildBackground() {}
void AnimateTiles() {}
void ComposeFrame() {}
void DrawHud() {}
void DrawText(const std::string&, int16_t) {}
int GlyphIndex(char) { return 0; }

}  // namespace orch
