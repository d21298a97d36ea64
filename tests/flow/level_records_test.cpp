// A level finished in a game goes into the records of the profile it was
// started for; a new best says so in the status line.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {
namespace fs = std::filesystem;

// Level 1: the start at column 2, a 5-point fruit at 3 and the exit at 5;
// water below the start to die in.
class LevelRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelBuilder level;
    // The player start is at column 2, row 2, the fruit at column 3 and the exit at column 5, so
    // the exit is three steps right of the start.
    level.Tile(2, 2, 5).Tile(3, 2, 13).Tile(5, 2, 8).Tile(2, 3, 2);
    h.WriteLevel(1, level);
    // Level 2 exists, so finishing level 1 loads it instead of ending the game.
    h.WriteLevel(2, LevelBuilder().Tile(4, 4, 5));
    // The fake's date becomes the date on every record written in these tests.
    h.fake().today = "2026-12-15";
    // The profile name picks the records file Ann.records in the profile folder.
    h.world().RecordsName = "Ann";
  }

  // Walks to the exit: three steps right.
  void FinishLevelOne() {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(h.Pass(kRight), Outcome::kGoesOn);
    ASSERT_EQ(h.world().LevelNumber, 2);
  }

  // Records live beside the profiles, named after the profile with a .records extension.
  std::string RecordsFile() { return h.fake().ProfileDir() + "/Ann.records"; }

  Harness h;
};

TEST_F(LevelRecordsTest, AFinishedLevelIsKeptWithItsTimeDeathsAndPoints) {
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  // Two idle passes plus three steps make the time 5 passes; the fruit gives 5 points, with no
  // deaths.
  ASSERT_EQ(h.Passes(2), 2);  // two passes standing still
  FinishLevelOne();
  EXPECT_EQ(ReadFile(RecordsFile()),
            "Orchardia records 1\n"
            "1 plain time 5 2026-12-15\n"
            "1 plain deaths 0 2026-12-15\n"
            "1 plain points 5 2026-12-15\n");
  // With no file before, all three measures are new bests, listed in the order time, deaths,
  // points.
  EXPECT_EQ(h.world().StatusMessage, "New best: time deaths points");
}

TEST_F(LevelRecordsTest, ADeathCountsAndItsPenaltyComesOffThePoints) {
  WriteFile(RecordsFile(), "Orchardia records 1\n1 plain time 3 2026-12-01\n1 plain deaths 0 2026-12-01\n"
                           "1 plain points 5 2026-12-01\n");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  // With 1 energy, the step down into the water drowns the player. This adds a death to the run
  // and restarts level 1.
  h.world().Energy = 1;
  ASSERT_EQ(h.Pass(kDown), Outcome::kGoesOn);  // drowns; the level starts again
  ASSERT_EQ(h.world().Run.Deaths, 1);
  FinishLevelOne();
  // One death is worse than 0, and the 5000 penalty leaves the points below 5. The time does not
  // beat the stored 3 either, so the file stays byte for byte.
  EXPECT_EQ(ReadFile(RecordsFile()),
            "Orchardia records 1\n1 plain time 3 2026-12-01\n1 plain deaths 0 2026-12-01\n"
            "1 plain points 5 2026-12-01\n")
      << "nothing bettered, nothing written";
  // The prefix search checks that the status line does not start with "New best".
  EXPECT_EQ(h.world().StatusMessage.rfind("New best", 0), std::string::npos) << h.world().StatusMessage;
}

TEST_F(LevelRecordsTest, ABetterTimeAloneIsAnnouncedWithItsSeconds) {
  WriteFile(RecordsFile(), "Orchardia records 1\n1 plain time 60 2026-12-01\n1 plain deaths 0 2026-12-01\n"
                           "1 plain points 5 2026-12-01\n");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  FinishLevelOne();
  // Three passes show as 0.05 seconds. Only the time line gets the new date; the tied deaths and
  // points keep their old dates.
  EXPECT_EQ(h.world().StatusMessage, "New best time: 0.05");
  EXPECT_EQ(ReadFile(RecordsFile()),
            "Orchardia records 1\n1 plain time 3 2026-12-15\n1 plain deaths 0 2026-12-01\n"
            "1 plain points 5 2026-12-01\n");
}

TEST_F(LevelRecordsTest, AssistedRunsAndRunsAfterTheDemonstrationAreKeptApart) {
  const struct {
    int16_t speed;
    bool demo;
    const char* kind;
  } cases[] = {{100, false, "plain"}, {60, false, "assist"}, {100, true, "demo"}, {50, true, "assist+demo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove(RecordsFile());
    h.world().GameSpeed = c.speed;
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    if (c.demo) {
      // The solution file for level 1 lets F1 start the demonstration.
      WriteFile(h.levelDir() + "/1.solution", "seed 1\n- 1\n");
      ASSERT_EQ(h.Pass(kF1), Outcome::kGoesOn);
      ASSERT_EQ(h.Passes(3), 3);  // it plays, runs out and gives the level back
      ASSERT_FALSE(h.world().Demo.Running);
    }
    FinishLevelOne();
    std::string text = ReadFile(RecordsFile());
    EXPECT_NE(text.find(std::string("1 ") + c.kind + " points 5 2026-12-15\n"), std::string::npos) << text;
    // Ending the game takes the harness back to the launcher, so the next case starts a fresh
    // game.
    h.world().GameRunning = kFalse;
    ASSERT_EQ(h.Pass(), Outcome::kBackToLauncher);
  }
}

TEST_F(LevelRecordsTest, AGameWithoutAProfileNameKeepsNoRecords) {
  // An empty name writes no file, not even one named only ".records".
  h.world().RecordsName = "";
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  FinishLevelOne();
  EXPECT_FALSE(fs::exists(RecordsFile()));
  EXPECT_FALSE(fs::exists(h.fake().ProfileDir() + "/.records"));
}

TEST_F(LevelRecordsTest, AHostileNameKeepsNoRecordsAndWritesNothingOutside) {
  // A name that climbs out of the profile folder gives a status message. No records file appears
  // in the program folder or its parent.
  h.world().RecordsName = "../../Ann";
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  FinishLevelOne();
  EXPECT_EQ(h.world().StatusMessage, "The records could not be kept.");
  EXPECT_FALSE(fs::exists(fs::path(h.programDir()).parent_path() / "Ann.records"));
  EXPECT_FALSE(fs::exists(fs::path(h.programDir()) / "Ann.records"));
}

TEST_F(LevelRecordsTest, ADamagedRecordsFileIsSetAsideInPlay) {
  // The oversized number and the non-date make the file unreadable as records.
  WriteFile(RecordsFile(), "Orchardia records 1\n1 plain time 9999999999999 x\n");
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  FinishLevelOne();
  // The damaged file is renamed with the .damaged extension, and a fresh file holds only this run.
  EXPECT_EQ(h.world().StatusMessage, "Damaged records set aside.");
  EXPECT_EQ(ReadFile(RecordsFile() + ".damaged"), "Orchardia records 1\n1 plain time 9999999999999 x\n");
  EXPECT_EQ(ReadFile(RecordsFile()),
            "Orchardia records 1\n1 plain time 3 2026-12-15\n1 plain deaths 0 2026-12-15\n"
            "1 plain points 5 2026-12-15\n");
}

}  // namespace
}  // namespace orch::test
