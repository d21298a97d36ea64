#pragma once
// The characters that stand for values in the grids of a level source.
// Each layer has a built-in legend for cells one character wide; a source
// may add its own entries ("tile % = 81"), and a layer drawn two characters
// per cell uses only its own entries.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace orch::levels {

enum class LayerKind { Tiles, Links, Triggers };

// "tiles", "links", "triggers": the grid headers; "tile", "link", "trigger":
// the words of legend entries.
const char* GridName(LayerKind kind);
const char* EntryWord(LayerKind kind);

// The built-in legend of a layer: character -> value.
const std::map<char, int16_t>& BuiltInLegend(LayerKind kind);

// The built-in character of a value, if it has one.
std::optional<char> BuiltInChar(LayerKind kind, int16_t value);

// Characters that may stand for a value in a grid: printable, not a blank.
bool IsGridChar(char c);

}  // namespace orch::levels
