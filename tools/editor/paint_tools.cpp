/*
 * Works out what each painting tool would change, as lists of CellChange holding each cell's value
 * before and after; it reads the level and never writes it. PencilCells is the one-cell step that
 * the line, rectangle and link tools repeat, so a cell that already holds the value never shows up
 * in their lists. The fill walks its own region. The link tool writes only the links layer: it
 * gives the key and the named doors one id and takes that id from doors no longer named.
 */
#include "editor/paint_tools.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "editor/tile_names.h"

namespace orch::editor {

using levels::kColumns;
using levels::kRows;

// A cell is inside when its column is 0 to kColumns-1 and its row 0 to kRows-1; every layer lookup
// below is guarded by this or by clipping.
bool InMap(MapCell cell) { return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows; }

// Any kind that is not Links or Triggers, Tiles included, falls through to the tiles layer.
Layer& LayerOf(LevelData& level, LayerKind kind) {
  switch (kind) {
    case LayerKind::Links:
      return level.links;
    case LayerKind::Triggers:
      return level.triggers;
    case LayerKind::Tiles:
      break;
  }
  return level.tiles;
}

// The const overload casts const away only to share the switch, and hands the layer back as a
// const reference.
const Layer& LayerOf(const LevelData& level, LayerKind kind) { return LayerOf(const_cast<LevelData&>(level), kind); }

std::vector<CellChange> PencilCells(const LevelData& level, LayerKind kind, MapCell cell, int16_t value) {
  if (!InMap(cell)) return {};
  const int16_t before = LayerOf(level, kind)[cell.column][cell.row];
  // Leaving out unchanged cells keeps no-op entries out of every list built from this one.
  if (before == value) return {};
  return {CellChange{kind, cell, before, value}};
}

std::vector<CellChange> PencilLineCells(const LevelData& level, LayerKind kind, MapCell from, MapCell to,
                                        int16_t value) {
  const int dx = std::abs(to.column - from.column), dy = std::abs(to.row - from.row);
  const int sx = to.column < from.column ? -1 : 1, sy = to.row < from.row ? -1 : 1;
  // err weighs the steps taken across against those taken down; each step
  // goes the way that keeps the walk closest to the straight line.
  int err = 0, across = 0, down = 0;
  MapCell cell = from;
  std::vector<CellChange> changes;
  // The loop runs exactly dx+dy times, one cell per step, so from equal to to yields nothing. For
  // (0,0) to (2,1): err 0 goes across to (1,0) with err 1; then |2| > |-1| goes down to (1,1) with
  // err -1; then down is spent and it goes across to (2,1).
  while (across < dx || down < dy) {
    // Once every down step is taken the walk can only go across, and once every across step is
    // taken across < dx fails and it goes down.
    const bool goAcross = down == dy || (across < dx && std::abs(err + dy) <= std::abs(err - dx));
    if (goAcross) {
      cell.column += sx;
      err += dy;
      ++across;
    } else {
      cell.row += sy;
      err -= dx;
      ++down;
    }
    // Cells off the map are dropped by PencilCells, but the walk goes on, so a line that leaves
    // the map and comes back keeps its parts inside.
    auto one = PencilCells(level, kind, cell, value);
    changes.insert(changes.end(), one.begin(), one.end());
  }
  return changes;
}

std::vector<CellChange> RectangleCells(const LevelData& level, LayerKind kind, MapCell a, MapCell b, int16_t value) {
  // Corners are clamped to the map; when both lie past the same edge, for example columns -5 and
  // -2, left is 0 and right is -2, and the loops paint nothing.
  const int left = std::max(0, std::min(a.column, b.column));
  const int right = std::min(kColumns - 1, std::max(a.column, b.column));
  const int top = std::max(0, std::min(a.row, b.row));
  const int bottom = std::min(kRows - 1, std::max(a.row, b.row));
  std::vector<CellChange> changes;
  for (int x = left; x <= right; ++x) {
    for (int y = top; y <= bottom; ++y) {
      auto one = PencilCells(level, kind, MapCell{x, y}, value);
      changes.insert(changes.end(), one.begin(), one.end());
    }
  }
  return changes;
}

std::vector<CellChange> FillCells(const LevelData& level, LayerKind kind, MapCell start, int16_t value) {
  if (!InMap(start)) return {};
  const Layer& layer = LayerOf(level, kind);
  const int16_t old = layer[start.column][start.row];
  // Filling with the value already there would only give changes whose before equals after.
  if (old == value) return {};
  std::vector<std::vector<bool>> seen(kColumns, std::vector<bool>(kRows, false));
  std::vector<MapCell> todo{start};
  seen[start.column][start.row] = true;
  std::vector<CellChange> changes;
  while (!todo.empty()) {
    // Depth first with an explicit stack, so a large region needs no recursion; the changes come
    // in stack order, not map order.
    MapCell c = todo.back();
    todo.pop_back();
    // Every popped cell holds old (the start is checked above and each neighbour before its push),
    // so old is right as before.
    changes.push_back(CellChange{kind, c, old, value});
    const MapCell next[] = {{c.column - 1, c.row}, {c.column + 1, c.row}, {c.column, c.row - 1}, {c.column, c.row + 1}};
    for (MapCell n : next) {
      if (!InMap(n) || seen[n.column][n.row] || layer[n.column][n.row] != old) continue;
      seen[n.column][n.row] = true;
      todo.push_back(n);
    }
  }
  return changes;
}

int16_t PickValue(const LevelData& level, LayerKind kind, MapCell cell) {
  return InMap(cell) ? LayerOf(level, kind)[cell.column][cell.row] : 0;
}

int16_t FreeLinkId(const LevelData& level) {
  std::set<int16_t> used;
  // Every value of the links layer goes into the set, 0 included; the search starts at 1, so 0 is
  // never returned.
  for (const auto& column : level.links) used.insert(column.begin(), column.end());
  int16_t id = 1;
  while (used.count(id) && id < 32767) ++id;
  return id;
}

std::vector<MapCell> DoorsOfKey(const LevelData& level, MapCell key) {
  std::vector<MapCell> doors;
  if (!InMap(key)) return doors;
  const int16_t id = level.links[key.column][key.row];
  if (id == 0) return doors;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      // The whole map is scanned column by column, so the doors come in column-major order.
      if (IsDoorCode(level.tiles[x][y]) && level.links[x][y] == id) doors.push_back(MapCell{x, y});
    }
  }
  return doors;
}

std::vector<CellChange> LinkCells(const LevelData& level, MapCell key, const std::vector<MapCell>& doors,
                                  std::string* error) {
  // fail writes the message only when error is given, and always returns an empty list. An empty
  // result alone is not a failure: a link that is already in place also gives nothing.
  auto fail = [error](const std::string& message) {
    if (error) *error = message;
    return std::vector<CellChange>{};
  };
  // Every cell is checked before any change is built, so a bad door leaves no partial link.
  if (!InMap(key) || !IsKeyCode(level.tiles[key.column][key.row])) return fail("the first cell holds no key");
  for (MapCell d : doors) {
    if (!InMap(d) || !IsDoorCode(level.tiles[d.column][d.row])) {
      return fail("the cell at column " + std::to_string(d.column) + ", row " + std::to_string(d.row) +
                  " holds no closed door");
    }
  }
  // PencilCells reads the level and not the changes being built, so a door named twice would give
  // two identical changes; this keeps the first of each, in order.
  std::vector<MapCell> unique;
  for (MapCell d : doors) {
    if (std::find(unique.begin(), unique.end(), d) == unique.end()) unique.push_back(d);
  }
  const int16_t old = level.links[key.column][key.row];
  // Reusing the key's own id keeps its present doors linked; an unlinked key takes the lowest free
  // id.
  const int16_t id = old != 0 ? old : FreeLinkId(level);
  std::vector<CellChange> changes = PencilCells(level, LayerKind::Links, key, id);
  for (MapCell d : unique) {
    auto one = PencilCells(level, LayerKind::Links, d, id);
    changes.insert(changes.end(), one.begin(), one.end());
  }
  // DoorsOfKey reads the level as it stands, so it finds the doors that carry the key's old id,
  // and none when the key had 0. For a key with id 2 whose doors A and B carry 2, given B and C: C
  // gets 2, B is left alone, and A goes from 2 to 0.
  for (MapCell d : DoorsOfKey(level, key)) {
    if (std::find(unique.begin(), unique.end(), d) == unique.end()) {
      changes.push_back(CellChange{LayerKind::Links, d, id, 0});
    }
  }
  return changes;
}

}  // namespace orch::editor
