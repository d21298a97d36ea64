// The document's undo and redo: every edit is one step, a pencil stroke is
// one step however many cells it paints, and the modified flag follows the
// undo stack back to the saved state.
#include <gtest/gtest.h>


#include "editor/level_document.h"
#include "editor/level_io.h"

namespace orch::editor {
namespace {

TEST(Document, APencilStrokeIsOneStepAndAPaintedCellKeepsItsFirstValue) {
  LevelDocument doc;
  doc.reset(NewLevel(), "");
  // The copy taken before any edit lets the second undo be checked against the whole tile grid,
  // not just the painted cells.
  const LevelData start = doc.level();
  // One stroke: (3, 3) painted twice, then (4, 3).
  doc.editCells(PencilCells(doc.level(), LayerKind::Tiles, {3, 3}, 2), "Pencil", 1);
  doc.editCells(PencilCells(doc.level(), LayerKind::Tiles, {3, 3}, 1), "Pencil", 1);
  doc.editCells(PencilCells(doc.level(), LayerKind::Tiles, {4, 3}, 1), "Pencil", 1);
  // A second stroke.
  doc.editCells(PencilCells(doc.level(), LayerKind::Tiles, {5, 3}, 2), "Pencil", 2);
  // The test expects the three calls sharing the last argument 1 to count as one undo step and the
  // call with 2 as a second, so four calls give a count of 2.
  EXPECT_EQ(doc.undoStack()->count(), 2);
  doc.undoStack()->undo();
  EXPECT_EQ(doc.level().tiles[5][3], 0);
  // With only the second stroke undone, (3, 3) holds 1, the later of the two values it got within
  // the first stroke.
  EXPECT_EQ(doc.level().tiles[3][3], 1);
  doc.undoStack()->undo();
  // Undoing the first stroke takes (3, 3) back to its value before the stroke began, not to the 2
  // of its middle edit.
  EXPECT_EQ(doc.level().tiles, start.tiles);
  // Redo replays the first stroke alone; (5, 3) stays 0 because the second stroke is still undone.
  doc.undoStack()->redo();
  EXPECT_EQ(doc.level().tiles[3][3], 1);
  EXPECT_EQ(doc.level().tiles[4][3], 1);
  EXPECT_EQ(doc.level().tiles[5][3], 0);
}

TEST(Document, EveryToolUndoesAndRedoesExactly) {
  LevelDocument doc;
  doc.reset(NewLevel(), "");
  // states[0] is the fresh level and states[i] the level after i edits, so after undoing down to i
  // steps the level must equal states[i].
  std::vector<LevelData> states{doc.level()};
  doc.editCells(RectangleCells(doc.level(), LayerKind::Tiles, {5, 5}, {9, 8}, 2), "Rectangle");
  states.push_back(doc.level());
  doc.editCells(FillCells(doc.level(), LayerKind::Tiles, {6, 6}, 1), "Fill");
  states.push_back(doc.level());
  // A pencil stroke on the trigger layer, so the links and triggers grids are covered as well as
  // tiles.
  doc.editCells(PencilCells(doc.level(), LayerKind::Triggers, {6, 6}, 4), "Pencil", 3);
  states.push_back(doc.level());
  doc.setField(TextField::Text1, "THE BRIDGE");
  states.push_back(doc.level());
  doc.setScript(4, std::vector<std::string>{"SET_V 5", "POINT"});
  states.push_back(doc.level());
  ASSERT_EQ(doc.undoStack()->count(), 5);
  // Compares only the parts of the level that the five edits touch.
  auto same = [](const LevelData& a, const LevelData& b) {
    return a.tiles == b.tiles && a.links == b.links && a.triggers == b.triggers && a.text1 == b.text1 &&
           a.scripts == b.scripts;
  };
  // Walks back from five steps to none: undoing step i + 1 must give states[i], ending at the
  // fresh level.
  for (int i = 4; i >= 0; --i) {
    doc.undoStack()->undo();
    EXPECT_TRUE(same(doc.level(), states[i])) << "after undoing step " << i + 1;
  }
  // Redo then walks forward again, each redo giving the next saved state up to states[5].
  for (int i = 1; i <= 5; ++i) {
    doc.undoStack()->redo();
    EXPECT_TRUE(same(doc.level(), states[i])) << "after redoing step " << i;
  }
}

TEST(Document, TypingIntoOneFieldOrScriptMergesButAddingAScriptDoesNot) {
  LevelDocument doc;
  doc.reset(NewLevel(), "");
  doc.setField(TextField::Text2, "G");
  doc.setField(TextField::Text2, "GO");
  doc.setField(TextField::Font, "frost");
  // Text2 set to "G" and then "GO" merge into one step, and the Font change is a second, so the
  // count is 2.
  EXPECT_EQ(doc.undoStack()->count(), 2);
  doc.setScript(9, std::vector<std::string>{});
  doc.setScript(9, std::vector<std::string>{"S"});
  doc.setScript(9, std::vector<std::string>{"S_MSG HI"});
  // Adding script 9 is a step of its own (3), while the two edits of its lines merge into one (4).
  EXPECT_EQ(doc.undoStack()->count(), 4);
  doc.undoStack()->undo();
  // Undoing the merged typing leaves script 9 present but empty.
  EXPECT_EQ(doc.level().scripts.at(9), std::vector<std::string>{});
  doc.undoStack()->undo();
  // Undoing the addition removes the script from the map entirely.
  EXPECT_EQ(doc.level().scripts.count(9), 0u);
  doc.undoStack()->undo();
  doc.undoStack()->undo();
  EXPECT_EQ(doc.level().text2, "");
  // Setting a field to the value it already holds is expected to return false.
  EXPECT_FALSE(doc.setField(TextField::Text2, ""));
}

TEST(Document, ModifiedFollowsTheUndoStackBackToTheSavedState) {
  LevelDocument doc;
  std::vector<bool> told;
  QObject::connect(&doc, &LevelDocument::modifiedChanged, [&told](bool modified) { told.push_back(modified); });
  doc.reset(NewLevel(), "");
  EXPECT_FALSE(doc.modified());
  doc.editCells(PencilCells(doc.level(), LayerKind::Tiles, {3, 3}, 2), "Pencil", 1);
  EXPECT_TRUE(doc.modified());
  doc.markSaved("a.level");
  EXPECT_FALSE(doc.modified());
  EXPECT_EQ(doc.path(), "a.level");
  doc.undoStack()->undo();
  EXPECT_TRUE(doc.modified()) << "undoing past a save changes the level on disk";
  doc.undoStack()->redo();
  EXPECT_FALSE(doc.modified());
  // One notification each for reset (false), the pencil edit (true), markSaved (false), the undo
  // past the save (true) and the redo back to it (false).
  EXPECT_EQ(told, (std::vector<bool>{false, true, false, true, false}));
  // An edit with an empty list of cells is expected to return false.
  EXPECT_FALSE(doc.editCells({}, "nothing"));
}

}  // namespace
}  // namespace orch::editor
