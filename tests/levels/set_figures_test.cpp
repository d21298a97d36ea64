// The shipped set measured by the level compiler's own figures, from the
// level files the build compiled: every exit after the second level is
// gated.
#include <gtest/gtest.h>

#include "levels/figures.h"
#include "shipped_set.h"

namespace orch::levels::test {
namespace {

class ShippedFigures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::vector<ShippedLevel> set = LoadCompiledSet();
    ReplaySet replays(LevelsByNumber(set));
    figures_ = new std::vector<LevelFigures>;
    for (const ShippedLevel& level : set) {
      figures_->push_back(
          FiguresOf(replays, level.number, level.data, level.hasSolution ? &level.solution : nullptr, false));
    }
  }
  static void TearDownTestSuite() {
    delete figures_;
    figures_ = nullptr;
  }
  static std::vector<LevelFigures>* figures_;
};

std::vector<LevelFigures>* ShippedFigures::figures_ = nullptr;

// orch-levelc figures data/levels prints where the set stands against these.
TEST_F(ShippedFigures, EveryExitAfterTheSecondLevelIsGated) {
  ASSERT_GE(figures_->size(), 3u);
  for (const LevelFigures& f : *figures_) {
    EXPECT_TRUE(f.walk.hasStart) << "level " << f.number << " has no player start";
    if (f.number <= 2) continue;
    EXPECT_FALSE(f.walk.reachesExit) << "level " << f.number << " (" << f.title << "): a plain walk of "
                                     << f.walk.steps << " steps reaches the exit around every door, water and crusher";
  }
}

}  // namespace
}  // namespace orch::levels::test
