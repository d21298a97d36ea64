// A solution as a person plays it: key changes a little early or late, and a
// moment of standing still first.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "levels/jitter.h"
#include "levels/solution.h"

namespace orch::levels {
namespace {

// The passes where the held keys change, with the keys from there on.
std::vector<std::pair<long, uint8_t>> Changes(const Solution& s) {
  std::vector<std::pair<long, uint8_t>> changes;
  for (size_t p = 1; p < s.passes.size(); ++p) {
    if (s.passes[p] != s.passes[p - 1]) changes.push_back({static_cast<long>(p), s.passes[p]});
  }
  return changes;
}

TEST(Jitter, MovesEveryChangeByAtMostThreePassesAndKeepsTheirOrder) {
  // Long holds: no change can pass another, so each moves on its own.
  const Solution s = ParseSolution("seed 77\nR 20\nD 15\nL 30\n- 10\nUL 25\n");
  const auto before = Changes(s);
  bool someMoved = false;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    const Solution j = JitterSolution(s, seed);
    EXPECT_EQ(j.seed, 77u);
    const auto after = Changes(j);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].second, before[i].second);
      EXPECT_LE(std::abs(after[i].first - before[i].first), kJitterPasses);
      someMoved = someMoved || after[i].first != before[i].first;
    }
    EXPECT_EQ(j.passes.front(), s.passes.front());
    // The last keys are held long enough for the latest last change.
    EXPECT_EQ(j.passes.size(), s.passes.size() + kJitterPasses);
    EXPECT_EQ(j.passes.back(), s.passes.back());
    EXPECT_EQ(WriteSolution(JitterSolution(s, seed)), WriteSolution(j)) << "the same seed, the same replay";
  }
  EXPECT_TRUE(someMoved);
}

TEST(Jitter, ShiftsSpreadOverEveryValueFromThreeEarlyToThreeLate) {
  // One change in the middle of long holds moves on its own: over many
  // seeds it lands on each of the 7 passes around it, each about as often,
  // early as often as late.
  const Solution s = ParseSolution("seed 1\nR 20\nD 20\n");
  std::map<long, int> shifts;
  constexpr int kSeeds = 700;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    const auto after = Changes(JitterSolution(s, seed));
    ASSERT_EQ(after.size(), 1u);
    ++shifts[after[0].first - 20];
  }
  ASSERT_EQ(shifts.size(), 2u * kJitterPasses + 1) << "every shift from -3 to +3 and no other";
  EXPECT_EQ(shifts.begin()->first, -kJitterPasses);
  EXPECT_EQ(shifts.rbegin()->first, kJitterPasses);
  for (const auto& [shift, count] : shifts) {
    EXPECT_GT(count, kSeeds / 7 / 2) << "shift " << shift;
    EXPECT_LT(count, kSeeds / 7 * 2) << "shift " << shift;
  }
}

TEST(Jitter, ShortHoldsMayDropOutButNothingRunsBackwards) {
  const Solution s = ParseSolution("seed 1\nR 1\nD 1\nL 1\nU 1\nR 1\n");
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    const Solution j = JitterSolution(s, seed);
    EXPECT_EQ(j.passes.size(), s.passes.size() + kJitterPasses);
    // Whatever is held comes from the solution, in the solution's order.
    size_t k = 0;
    for (uint8_t keys : j.passes) {
      while (k < s.passes.size() && s.passes[k] != keys) ++k;
      ASSERT_LT(k, s.passes.size()) << "seed " << seed << ": " << WriteSolution(j);
    }
  }
  EXPECT_TRUE(JitterSolution(Solution{5, {}}, 1).passes.empty());
}

TEST(Jitter, StandingStillComesBeforeTheSolutionAndSegmentsCountRuns) {
  const Solution s = ParseSolution("seed 9\nR 3\nUR 2\nR 1\n");
  const Solution w = AfterStandingStill(s, kLookPasses);
  EXPECT_EQ(w.seed, 9u);
  ASSERT_EQ(w.passes.size(), s.passes.size() + kLookPasses);
  EXPECT_TRUE(std::all_of(w.passes.begin(), w.passes.begin() + kLookPasses, [](uint8_t k) { return k == 0; }));
  EXPECT_TRUE(std::equal(s.passes.begin(), s.passes.end(), w.passes.begin() + kLookPasses));
  EXPECT_EQ(KeySegments(s), 3);
  EXPECT_EQ(KeySegments(w), 4);
  EXPECT_EQ(KeySegments(Solution{}), 0);
}

}  // namespace
}  // namespace orch::levels
