// Every shipped level's demonstration, as a player sees it after F1: the
// solution the build put beside the level file plays through the game's own
// main loop to the level's way out, and hands the level back with the
// player's score, energy and records as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/world_state.h"
#include "levels/file_io.h"
#include "levels/level_file.h"
#include "shipped_set.h"
#include "support/harness.h"

namespace orch::levels::test {
namespace {
namespace fs = std::filesystem;

TEST(ShippedDemonstrations, EveryLevelsDemonstrationReachesItsWayOutAndChangesNothingThePlayerKeeps) {
  const std::vector<ShippedLevel> set = LoadCompiledSet();
  ASSERT_FALSE(set.empty());
  for (const ShippedLevel& level : set) {
    SCOPED_TRACE(level.name);
    const std::string shipped = std::string(ORCH_PROGRAM_DIR) + "/levels/" + std::to_string(level.number) + ".solution";
    ASSERT_TRUE(fs::exists(shipped)) << "the build did not put the solution beside the level file";
    orch::test::Harness h;
    InstallLevelPictures(h.programDir(), level.data);
    orch::test::WriteFile(h.levelDir() + "/" + std::to_string(level.number) + ".Orl", LevelFileBytes(level.data));
    for (const auto& [n, lines] : level.data.scripts) h.WriteScript(n, ScriptFileBytes(lines));
    fs::copy_file(shipped, h.levelDir() + "/" + std::to_string(level.number) + ".solution");
    WorldState& w = World();
    w.RecordsName = "Ann";
    ASSERT_EQ(h.Start(static_cast<int16_t>(level.number)), orch::test::Outcome::kGoesOn);
    // The player came to this level with points of his own.
    w.Score = 1234;
    w.Run.RestartScore = 1234;
    ASSERT_EQ(h.Pass(orch::test::kF1), orch::test::Outcome::kGoesOn);
    const size_t limit = level.solution.passes.size() + 2;
    size_t played = 0;
    while (!w.Demo.Left && played < limit) {
      ASSERT_EQ(h.Pass(), orch::test::Outcome::kGoesOn) << "after " << played << " passes";
      ++played;
    }
    for (const auto& box : h.fake().boxes) EXPECT_FALSE(IsDeathTitle(box.title)) << box.title;
    ASSERT_TRUE(w.Demo.Left) << "the demonstration did not leave the level in " << played << " passes";
    ASSERT_EQ(h.Pass(), orch::test::Outcome::kGoesOn);
    EXPECT_FALSE(w.Demo.Running);
    EXPECT_FALSE(h.completed());
    EXPECT_EQ(w.LevelNumber, level.number);
    EXPECT_EQ(w.Score, 1234);
    EXPECT_EQ(w.Energy, 100);
    EXPECT_FALSE(fs::exists(h.fake().ProfileDir() + "/Ann.records"));
  }
}

}  // namespace
}  // namespace orch::levels::test
