// Writing the canonical level source (see level_source.h for the format).
#include <set>

#include "levels/legend.h"
#include "levels/level_source.h"

namespace orch::levels {
namespace {

// Cell encoding for one layer: width is characters per cell (1 or 2), keys covers every value in
// the layer, and extras holds the keys that need written legend entries.
struct LayerPlan {
  int width = 1;
  std::map<int16_t, std::string> keys;    // value -> its cell text
  std::map<int16_t, std::string> extras;  // values that need a legend entry
};

bool AllZero(const Layer& layer) {
  for (const auto& column : layer) {
    for (int16_t v : column) {
      if (v != 0) return false;
    }
  }
  return true;
}

// Collects distinct values in ascending order, gives built-in characters where they exist, and
// assigns spare characters to the rest.
LayerPlan PlanLayer(LayerKind kind, const Layer& layer) {
  std::set<int16_t> values;
  for (const auto& column : layer) values.insert(column.begin(), column.end());
  LayerPlan plan;
  std::vector<int16_t> missing;
  for (int16_t v : values) {
    if (auto c = BuiltInChar(kind, v)) {
      plan.keys[v] = std::string(1, *c);
    } else {
      missing.push_back(v);
    }
  }
  // Spare characters are printable ASCII '!' to '~' minus those the built-in legend uses, so an
  // added key never collides with a built-in one.
  std::string pool;
  for (char c = '!'; c <= '~'; ++c) {
    if (!BuiltInLegend(kind).count(c)) pool += c;
  }
  if (missing.size() <= pool.size()) {
    for (size_t i = 0; i < missing.size(); ++i) {
      plan.keys[missing[i]] = std::string(1, pool[i]);
      plan.extras[missing[i]] = plan.keys[missing[i]];
    }
    return plan;
  }
  // Too many values for one character each: two characters per cell, every
  // value with its own entry.
  static const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Built-in keys are dropped as well; the i-th value (ascending) gets alphabet[i / 62] then
  // alphabet[i % 62], so i = 63 gives "11".
  plan.width = 2;
  plan.keys.clear();
  size_t i = 0;
  for (int16_t v : values) {
    std::string key{alphabet[i / alphabet.size()], alphabet[i % alphabet.size()]};
    plan.keys[v] = key;
    plan.extras[v] = key;
    ++i;
  }
  return plan;
}

// An empty value yields "key:" with no trailing space.
void Field(std::string& out, const char* key, const std::string& value) {
  out += key;
  out += ':';
  if (!value.empty()) out += ' ' + value;
  out += '\n';
}

}  // namespace

std::string WriteLevelSource(const LevelData& level) {
  std::string out;
  // note and note2 are skipped when empty; the other fields are written even if empty.
  if (!level.note.empty()) Field(out, "note", level.note);
  Field(out, "text1", level.text1);
  Field(out, "text2", level.text2);
  Field(out, "tileset", level.tileset);
  Field(out, "music", level.music);
  if (!level.note2.empty()) Field(out, "note2", level.note2);
  Field(out, "font", level.font);

  const LayerKind kinds[] = {LayerKind::Tiles, LayerKind::Links, LayerKind::Triggers};
  const Layer* layers[] = {&level.tiles, &level.links, &level.triggers};
  LayerPlan plans[3];
  bool shown[3];
  std::string entries;
  for (int k = 0; k < 3; ++k) {
    // Tiles are always written; links and triggers only when some cell is nonzero.
    shown[k] = (k == 0) || !AllZero(*layers[k]);
    if (!shown[k]) continue;
    plans[k] = PlanLayer(kinds[k], *layers[k]);
    for (const auto& [value, key] : plans[k].extras) {
      entries += std::string(EntryWord(kinds[k])) + " " + key + " = " + std::to_string(value) + "\n";
    }
  }
  if (!entries.empty()) out += "\n" + entries;

  for (int k = 0; k < 3; ++k) {
    if (!shown[k]) continue;
    out += "\n";
    out += GridName(kinds[k]);
    if (plans[k].width == 2) out += " 2";
    out += "\n";
    for (int y = 0; y < kRows; ++y) {
      // Layers are indexed [x][y], so each output line is one row; at() finds every cell because
      // PlanLayer keyed every value present.
      for (int x = 0; x < kColumns; ++x) out += plans[k].keys.at((*layers[k])[x][y]);
      out += "\n";
    }
  }

  // Each script's lines are copied verbatim between "script N" and "end".
  for (const auto& [number, lines] : level.scripts) {
    out += "\nscript " + std::to_string(number) + "\n";
    for (const std::string& line : lines) out += line + "\n";
    out += "end\n";
  }
  return out;
}

}  // namespace orch::levels
