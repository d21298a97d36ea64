#pragma once
// Frame composition: the background picture of the map, the per-pass tile
// animation, the sprites and the heads-up text, all drawn into BackBuffer.
#include <cstdint>
#include <string>

namespace orch {

void RebuildBackground();
void AnimateTiles();
void ComposeFrame();
void DrawHud();
// The line under the heads-up text that says the game is not played as
// usual: "DEMO" during a demonstration, "ASSIST" while the game is slowed;
// empty otherwise.
std::string HudModeLine();
void DrawText(const std::string& text, int16_t y);
int GlyphIndex(char c);

}  // namespace orch
