#pragma once
// The level source: the text form of a level that authors write and read.
//
//   note: what the level teaches (field 1 of the level file)
//   text1: FIRST HUD LINE
//   text2: SECOND HUD LINE
//   tileset: garden
//   music: tune1
//   font: amber
//
//   tile % = 81            extra legend entries (tile, link, trigger)
//
//   tiles                  a grid: 30 rows of 40 cells, one character each
//   ...                    ("tiles 2": two characters per cell)
//   links                  optional; '.' is 0, 1-9, a-z 10-35, A-Z 36-61
//   triggers               optional; the script number of each cell
//
//   script 3               a script: its command lines up to "end"
//   S_MSG HELLO
//   end
//
// Outside grids and scripts, blank lines and lines starting with '#' are
// comments. The writer produces the one canonical form of a level.
#include <string>
#include <vector>

#include "levels/level_data.h"

namespace orch::levels {

// Reads a source. Throws SourceError at the first fault, with its line and
// column. Warnings (a level without a player start, a trigger whose script
// lives elsewhere, a HUD character the font cannot draw, a tile code the
// tileset has no picture for) go to warnings.
LevelData ParseLevelSource(const std::string& text, std::vector<std::string>* warnings = nullptr);

// The canonical source of a level. Values without a built-in character get
// legend entries; a layer with more distinct values than characters is
// drawn two characters per cell.
std::string WriteLevelSource(const LevelData& level);

// Whether the HUD font draws the character as itself (capitals, digits,
// blank, ":", "=", "."); lower case letters draw as their capitals.
bool HudDrawsChar(char c);

}  // namespace orch::levels
