// The painting tools over one layer, and the link tool's pairing of a key
// with its doors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "editor/paint_tools.h"
#include "editor/level_io.h"

namespace orch::editor {
namespace {

using levels::kColumns;
using levels::kRows;

LevelData Blank() { return LevelData{}; }

void Apply(LevelData& level, const std::vector<CellChange>& changes) {
  for (const CellChange& c : changes) {
    ASSERT_EQ(LayerOf(level, c.layer)[c.cell.column][c.cell.row], c.before);
    LayerOf(level, c.layer)[c.cell.column][c.cell.row] = c.after;
  }
}

int Count(const Layer& layer, int16_t value) {
  int n = 0;
  for (const auto& column : layer) n += static_cast<int>(std::count(column.begin(), column.end(), value));
  return n;
}

TEST(PaintTools, PencilChangesOneCellAndNothingWhenItHoldsTheValueOrLiesOutside) {
  LevelData level = Blank();
  auto changes = PencilCells(level, LayerKind::Tiles, {3, 4}, 2);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].cell, (MapCell{3, 4}));
  EXPECT_EQ(changes[0].before, 0);
  EXPECT_EQ(changes[0].after, 2);
  Apply(level, changes);
  EXPECT_TRUE(PencilCells(level, LayerKind::Tiles, {3, 4}, 2).empty());
  EXPECT_TRUE(PencilCells(level, LayerKind::Tiles, {kColumns, 0}, 2).empty());
  EXPECT_TRUE(PencilCells(level, LayerKind::Tiles, {0, -1}, 2).empty());
  // The other layers are layers of their own.
  EXPECT_EQ(PencilCells(level, LayerKind::Triggers, {3, 4}, 7).at(0).before, 0);
}

TEST(PaintTools, RectangleTakesCornersInAnyOrderAndStaysInTheMap) {
  struct Case {
    MapCell a, b;
    int cells;
  } cases[] = {
      {{2, 3}, {5, 4}, 8},
      {{5, 4}, {2, 3}, 8},
      {{5, 3}, {2, 4}, 8},
      {{7, 7}, {7, 7}, 1},
      {{38, 28}, {45, 40}, 2 * 2},
      {{-3, -3}, {0, 1}, 2},
  };
  for (const Case& c : cases) {
    LevelData level = Blank();
    auto changes = RectangleCells(level, LayerKind::Tiles, c.a, c.b, 1);
    EXPECT_EQ(static_cast<int>(changes.size()), c.cells) << c.a.column << "," << c.a.row;
    Apply(level, changes);
    EXPECT_EQ(Count(level.tiles, 1), c.cells);
  }
  // Cells that already hold the value are left out of the edit.
  LevelData level = Blank();
  level.tiles[3][3] = 1;
  EXPECT_EQ(RectangleCells(level, LayerKind::Tiles, {2, 2}, {4, 4}, 1).size(), 8u);
}

// A drag's events can come cells apart; the pencil fills in the cells
// between with a walk whose every step shares a side with the last.
TEST(PaintTools, ADraggedPencilPaintsAGaplessSideJoinedLineToThePointer) {
  struct Case {
    MapCell from, to;
    int cells;  // painted, the first cell left out and the map's edge clipped
  } cases[] = {
      {{3, 3}, {9, 3}, 6},      // across
      {{9, 3}, {3, 3}, 6},      // back
      {{5, 2}, {5, 12}, 10},    // down
      {{2, 2}, {7, 7}, 10},     // slantwise
      {{20, 20}, {17, 5}, 18},  // steep, up and left
      {{4, 4}, {4, 4}, 0},      // the same cell
      {{37, 10}, {42, 13}, 3},   // past the right edge: only the cells inside
      {{-3, 5}, {1, 5}, 2},     // back into the map from outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.column << "," << c.from.row << " to " << c.to.column << "," << c.to.row);
    LevelData level = Blank();
    auto changes = PencilLineCells(level, LayerKind::Tiles, c.from, c.to, 1);
    EXPECT_EQ(static_cast<int>(changes.size()), c.cells);
    Apply(level, changes);
    EXPECT_EQ(Count(level.tiles, 1), c.cells) << "a cell was painted twice";
    if (InMap(c.to) && !(c.from == c.to)) {
      EXPECT_EQ(level.tiles[c.to.column][c.to.row], 1);
    }
    MapCell last = c.from;
    for (const CellChange& change : changes) {
      if (InMap(last)) {
        EXPECT_EQ(std::abs(change.cell.column - last.column) + std::abs(change.cell.row - last.row), 1)
            << "a step from " << last.column << "," << last.row << " to " << change.cell.column << ","
            << change.cell.row << " leaves a gap";
      }
      last = change.cell;
    }
  }
  // Cells that already hold the value are left out of the edit.
  LevelData level = Blank();
  level.tiles[5][3] = 1;
  EXPECT_EQ(PencilLineCells(level, LayerKind::Tiles, {3, 3}, {7, 3}, 1).size(), 3u);
}

TEST(PaintTools, FillStopsAtOtherValuesAndDoesNotLeakThroughCorners) {
  LevelData level = NewLevel();  // a walled field
  // A wall down column 10 splits the field; its one open cell (10, 5) is
  // walled in above, below, left and right, and touches both sides only
  // at its corners.
  for (int y = 0; y < kRows; ++y) level.tiles[10][y] = 1;
  level.tiles[10][5] = 0;
  level.tiles[9][5] = 1;
  level.tiles[11][5] = 1;
  auto changes = FillCells(level, LayerKind::Tiles, {2, 2}, 2);
  Apply(level, changes);
  EXPECT_EQ(level.tiles[2][2], 2);
  EXPECT_EQ(level.tiles[9][28], 2);
  EXPECT_EQ(level.tiles[10][5], 0) << "the fill went through a corner";
  EXPECT_EQ(level.tiles[12][5], 0) << "the fill leaked past the wall";
  EXPECT_EQ(level.tiles[1][1], 5) << "the player start holds another value";
  EXPECT_EQ(level.tiles[0][0], 1);
  EXPECT_EQ(static_cast<int>(changes.size()), 9 * 28 - 2);
  EXPECT_TRUE(FillCells(level, LayerKind::Tiles, {2, 2}, 2).empty());
  EXPECT_TRUE(FillCells(level, LayerKind::Tiles, {40, 2}, 2).empty());
}

TEST(PaintTools, PickReadsTheLayerAndGivesZeroOutside) {
  LevelData level = Blank();
  level.links[4][5] = 9;
  EXPECT_EQ(PickValue(level, LayerKind::Links, {4, 5}), 9);
  EXPECT_EQ(PickValue(level, LayerKind::Tiles, {4, 5}), 0);
  EXPECT_EQ(PickValue(level, LayerKind::Links, {-1, 5}), 0);
}

TEST(LinkTool, AKeyWithoutAnIdTakesTheLowestFreeOneWithItsDoors) {
  LevelData level = Blank();
  level.tiles[2][2] = 58;
  level.tiles[5][5] = 48;
  level.tiles[6][5] = 48;
  level.links[20][20] = 1;  // id 1 is taken elsewhere
  std::string error;
  auto changes = LinkCells(level, {2, 2}, {{5, 5}, {6, 5}, {5, 5}}, &error);
  EXPECT_EQ(error, "");
  Apply(level, changes);
  EXPECT_EQ(level.links[2][2], 2);
  EXPECT_EQ(level.links[5][5], 2);
  EXPECT_EQ(level.links[6][5], 2);
  EXPECT_EQ(changes.size(), 3u);
}

TEST(LinkTool, RelinkingKeepsTheKeysIdAndUnlinksDoorsLeftOut) {
  LevelData level = Blank();
  level.tiles[2][2] = 58;
  level.links[2][2] = 7;
  for (int x : {5, 6, 7}) level.tiles[x][5] = 48;
  level.links[5][5] = 7;
  level.links[6][5] = 7;
  EXPECT_EQ(DoorsOfKey(level, {2, 2}), (std::vector<MapCell>{{5, 5}, {6, 5}}));
  std::string error;
  Apply(level, LinkCells(level, {2, 2}, {{6, 5}, {7, 5}}, &error));
  EXPECT_EQ(level.links[2][2], 7);
  EXPECT_EQ(level.links[5][5], 0);
  EXPECT_EQ(level.links[6][5], 7);
  EXPECT_EQ(level.links[7][5], 7);
}

TEST(LinkTool, RefusesACellWithoutAKeyOrADoor) {
  LevelData level = Blank();
  level.tiles[2][2] = 58;
  level.tiles[5][5] = 48;
  std::string error;
  EXPECT_TRUE(LinkCells(level, {3, 3}, {{5, 5}}, &error).empty());
  EXPECT_EQ(error, "the first cell holds no key");
  EXPECT_TRUE(LinkCells(level, {2, 2}, {{5, 5}, {9, 9}}, &error).empty());
  EXPECT_EQ(error, "the cell at column 9, row 9 holds no closed door");
}

}  // namespace
}  // namespace orch::editor
