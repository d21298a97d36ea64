// The shipped set measured by the level compiler's own figures, from the
// level files the build compiled: every exit after the second level is
// gated, and the set is made of choices on open ground, not corridors walked
// twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "levels/figures.h"
#include "shipped_set.h"

namespace orch::levels::test {
namespace {

// Fixture that computes the figures once for the whole suite and shares them with every test
// through the two static pointers below.
class ShippedFigures : public ::testing::Test {
 protected:
  // Uses the compiled set, not the sources. It builds one ReplaySet over all levels, then one
  // LevelFigures per level in set order, passing the solution only when the level has one. It then
  // computes the floor-plan overlap pairs across all levels. Every test reads figures_ and
  // overlaps_, so both must be filled here before any test runs.
  static void SetUpTestSuite() {
    const std::vector<ShippedLevel> set = LoadCompiledSet();
    ReplaySet replays(LevelsByNumber(set));
    figures_ = new std::vector<LevelFigures>;
    for (const ShippedLevel& level : set) {
      figures_->push_back(
          FiguresOf(replays, level.number, level.data, level.hasSolution ? &level.solution : nullptr, false));
    }
    overlaps_ = new std::vector<OverlapPair>(OverlapsOf(LevelsByNumber(set)));
  }
  // Both pointers are reset to null after the delete so that nothing can read freed figures after
  // the suite ends.
  static void TearDownTestSuite() {
    delete figures_;
    delete overlaps_;
    figures_ = nullptr;
    overlaps_ = nullptr;
  }

  // The levels whose solution was traced to the exit; the replay tests say
  // why any other does not finish.
  static std::vector<const LevelFigures*> Traced() {
    // A level counts only if it finishes, its design was traced and it took at least one step.
    // Tests that compare this count with figures_->size() therefore fail as soon as any one level
    // drops out.
    std::vector<const LevelFigures*> out;
    for (const LevelFigures& f : *figures_) {
      if (f.finishes && f.design.traced && f.design.steps > 0) out.push_back(&f);
    }
    return out;
  }

  // Takes the values by copy so that sorting leaves the caller's order alone. An empty list gives
  // 0, and an even count averages the two middle values: {0.1, 0.2, 0.4, 0.5} gives (0.2 + 0.4) /
  // 2 = 0.3.
  static double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
  }

  static std::string Name(const LevelFigures& f) { return "level " + std::to_string(f.number) + " (" + f.title + ")"; }

  static std::vector<LevelFigures>* figures_;
  static std::vector<OverlapPair>* overlaps_;
};

std::vector<LevelFigures>* ShippedFigures::figures_ = nullptr;
std::vector<OverlapPair>* ShippedFigures::overlaps_ = nullptr;

// orch-levelc figures data/levels prints where the set stands against these.
TEST_F(ShippedFigures, EveryExitAfterTheSecondLevelIsGated) {
  // At least three levels are needed so that at least one level past the second is put through the
  // gate check.
  ASSERT_GE(figures_->size(), 3u);
  for (const LevelFigures& f : *figures_) {
    EXPECT_TRUE(f.walk.hasStart) << "level " << f.number << " has no player start";
    // Levels 1 and 2 must still have a start, but they may leave their exit reachable by a plain
    // walk.
    if (f.number <= 2) continue;
    EXPECT_FALSE(f.walk.reachesExit) << "level " << f.number << " (" << f.title << "): a plain walk of "
                                     << f.walk.steps << " steps reaches the exit around every door, water and crusher";
  }
}

TEST_F(ShippedFigures, SolutionsRarelyTreadOldGround) {
  const std::vector<const LevelFigures*> traced = Traced();
  // Every level must be traced; otherwise the shares below would judge only part of the set.
  ASSERT_EQ(traced.size(), figures_->size());
  std::vector<double> retread;
  for (const LevelFigures* f : traced) {
    // In each level, at most 0.45 of the solution's steps may fall on ground already walked. At
    // most 0.10 may be a third visit to a cell, and the median retread over the set must stay at
    // or below 0.30.
    const double share = f->design.Share(f->design.retreadSteps);
    retread.push_back(share);
    EXPECT_LE(share, 0.45) << Name(*f) << " walks old ground in " << ShareText(share) << " of its steps";
    const double third = f->design.Share(f->design.thirdSteps);
    EXPECT_LE(third, 0.10) << Name(*f) << " walks a cell for the third time in " << ShareText(third)
                           << " of its steps";
  }
  EXPECT_LE(Median(retread), 0.30) << "median retread";
}

TEST_F(ShippedFigures, MostLevelsAreOpenGroundWithLoops) {
  const std::vector<const LevelFigures*> traced = Traced();
  ASSERT_EQ(traced.size(), figures_->size());
  int withLoop = 0;
  int open = 0;
  std::vector<double> corridor;
  std::string closed;
  for (const LevelFigures* f : traced) {
    if (f->design.loops > 0) {
      ++withLoop;
    } else {
      // Gathers the numbers of loopless levels only for the failure message.
      closed += " " + std::to_string(f->number);
    }
    const double share = f->design.Share(f->design.corridorSteps);
    corridor.push_back(share);
    // A level counts as open ground when at most 0.40 of its moves are in one-cell corridors.
    if (share <= 0.40) ++open;
  }
  const int levels = static_cast<int>(traced.size());
  // Integer form of "at least three quarters have a loop", which needs no division. With 16
  // levels, 12 loops pass (48 >= 48) and 11 fail (44 < 48).
  EXPECT_GE(withLoop * 4, levels * 3) << "levels with no loop:" << closed;
  EXPECT_LE(Median(corridor), 0.65) << "median share of moves in one-cell corridors";
  // This is an absolute count of open levels, not a share, so it does not grow with the size of
  // the set.
  EXPECT_GE(open, 6) << "levels played mostly on open ground";
}

TEST_F(ShippedFigures, NoTwoLevelsShareAFloorPlan) {
  // Each listed pair is its own failure, so the test passes only when overlaps_ is empty.
  for (const OverlapPair& p : *overlaps_) {
    ADD_FAILURE() << "levels " << p.first << " and " << p.second << " share " << ShareText(p.overlap.share)
                  << " of their floor plans (" << p.overlap.how << ")";
  }
}

TEST_F(ShippedFigures, EveryDroneMovesAndComesNearTheRoute) {
  for (const LevelFigures* f : Traced()) {
    for (const DroneFigures& d : f->design.drones) {
      EXPECT_TRUE(d.moved) << Name(*f) << ": the " << DroneName(d.slot) << " never leaves its start";
      // Besides moving, each drone must be within kNearCells cells of the player on at least 10
      // passes.
      EXPECT_GE(d.nearPasses, 10) << Name(*f) << ": the " << DroneName(d.slot) << " comes within " << kNearCells
                                  << " cells of the player for " << d.nearPasses << " passes";
    }
  }
}

// A much shorter route than the solution's walks past what the level asks,
// unless the level means it: its note then calls it a designed secret.
TEST_F(ShippedFigures, NoShortRouteSkipsTheLevelUnlessItIsADesignedSecret) {
  for (const LevelFigures* f : Traced()) {
    std::string note = f->note;
    // The note is lower-cased first so that "Designed Secret" in any case exempts the level.
    std::transform(note.begin(), note.end(), note.begin(), [](unsigned char c) { return std::tolower(c); });
    if (note.find("designed secret") != std::string::npos) continue;
    // Uses the runs route when one was found and the plain route otherwise; whichever is chosen
    // must exist.
    const Route& shortest = f->runs.found ? f->runs : f->route;
    ASSERT_TRUE(shortest.found) << Name(*f);
    // Integer form of shortest >= solution * kSkipPercent / 100. For a 200-step solution, a
    // 90-step route passes only if kSkipPercent is at most 45.
    EXPECT_GE(shortest.steps * 100, f->design.steps * kSkipPercent)
        << Name(*f) << ": a route of " << shortest.steps << " steps leaves " << shortest.leaves
        << ", beside the solution's " << f->design.steps;
  }
}

}  // namespace
}  // namespace orch::levels::test
