#pragma once
// The painting tools as plain functions over one layer: each says which
// cells change and from what to what, and changes nothing itself. The
// document applies the result as one undoable edit.
#include <cstdint>
#include <string>
#include <vector>

#include "levels/legend.h"
#include "levels/level_data.h"

namespace orch::editor {

using levels::Layer;
using levels::LayerKind;
using levels::LevelData;

struct MapCell {
  int column = 0;
  int row = 0;
  bool operator==(const MapCell&) const = default;
};

bool InMap(MapCell cell);

struct CellChange {
  LayerKind layer = LayerKind::Tiles;
  MapCell cell;
  int16_t before = 0;
  int16_t after = 0;
};

Layer& LayerOf(LevelData& level, LayerKind kind);
const Layer& LayerOf(const LevelData& level, LayerKind kind);

// One cell set to value; nothing when it already holds it or lies outside.
std::vector<CellChange> PencilCells(const LevelData& level, LayerKind kind, MapCell cell, int16_t value);

// The cells a pencil dragged from one cell to another passes over, the first
// left out, each sharing a side with the one before: a pointer moved faster
// than the events come still paints a line without gaps, and a wall drawn
// slantwise has no corner a player could slip through.
std::vector<CellChange> PencilLineCells(const LevelData& level, LayerKind kind, MapCell from, MapCell to,
                                        int16_t value);

// Every cell of the rectangle spanned by two corners (in any order),
// clipped to the map.
std::vector<CellChange> RectangleCells(const LevelData& level, LayerKind kind, MapCell a, MapCell b, int16_t value);

// The cells that hold the same value as the start and reach it through
// their four neighbours.
std::vector<CellChange> FillCells(const LevelData& level, LayerKind kind, MapCell start, int16_t value);

// The value of a cell (0 outside the map).
int16_t PickValue(const LevelData& level, LayerKind kind, MapCell cell);

// Links a key and its doors: the key and every door given carry one link id
// (the key's own when it has one, else the lowest id no cell uses), and the
// doors that carried the key's id before but are no longer given lose it.
// Sets error and returns nothing when the key cell holds no key or a door
// cell no closed door.
std::vector<CellChange> LinkCells(const LevelData& level, MapCell key, const std::vector<MapCell>& doors,
                                  std::string* error);

// The doors that share the key's link id (none when the key has id 0).
std::vector<MapCell> DoorsOfKey(const LevelData& level, MapCell key);

// The lowest link id above 0 that no cell of the links layer carries.
int16_t FreeLinkId(const LevelData& level);

}  // namespace orch::editor
