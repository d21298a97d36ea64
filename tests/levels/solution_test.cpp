// The solution format: a seed and runs of held keys.
#include <gtest/gtest.h>

#include "levels/level_data.h"
#include "levels/solution.h"

namespace orch::levels {
namespace {

// Lines starting with # and blank lines are skipped. Each run "KEYS n" becomes n copies of its key
// mask, and "-" stands for no keys. Writing drops the comment and the blank line and spells
// down-left as "LD", though "DL" was read. So the round trip compares masks, not text. The seed
// 4294967295 is the largest 32-bit unsigned value.
TEST(Solution, ReadsRunsOfKeysAndWritesThemBack) {
  const Solution s = ParseSolution("# way through\nseed 4294967295\nR 3\n\nUR 2\n- 1\nDL 1\n");
  EXPECT_EQ(s.seed, 4294967295u);
  const std::vector<uint8_t> expected = {kKeyRight, kKeyRight, kKeyRight, kKeyUp | kKeyRight, kKeyUp | kKeyRight, 0,
                                         kKeyDown | kKeyLeft};
  EXPECT_EQ(s.passes, expected);
  EXPECT_EQ(WriteSolution(s), "seed 4294967295\nR 3\nUR 2\n- 1\nLD 1\n");
  EXPECT_EQ(ParseSolution(WriteSolution(s)).passes, expected);
}

TEST(Solution, FaultsNameTheirLineAndColumn) {
  const struct {
    std::string text;
    int line;
    int column;
  } cases[] = {
      {"seed 1\nR\n", 2, 1},        {"seed 1\nRX 3\n", 2, 2},   {"seed 1\nRR 3\n", 2, 2},
      {"seed 1\nR 0\n", 2, 3},      {"seed 1\nUR -2\n", 2, 4},  {"seed x\n", 1, 6},
      {"R 2\n", 2, 1},              {"seed 1\nseed 2\n", 2, 1}, {"seed 99999999999\n", 1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseSolution(c.text);
      // Reached only when ParseSolution returned instead of throwing.
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_EQ(e.column(), c.column) << e.what();
    }
  }
}

}  // namespace
}  // namespace orch::levels
