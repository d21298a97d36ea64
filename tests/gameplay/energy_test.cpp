/*
 * Drives UpdateStatus on a started one-cell level. It covers each energy band's phrase at both
 * edges, clamping above 500, no change below zero, and a death at exactly zero. SetUp loads the
 * level through the harness, so every test starts from a fresh level, and deaths show up as fake
 * message boxes.
 */
#include <gtest/gtest.h>

#include "game/world_state.h"
#include "gameplay/energy.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class EnergyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.WriteLevel(1, LevelBuilder().Map({"P"}));
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  }

  Harness h;
  WorldState& w = World();
};

TEST_F(EnergyTest, EachBandGivesItsPhraseAtBothEdges) {
  struct Case {
    int16_t energy;
    const char* phrase;
  };
  const Case cases[] = {
      {1, "Nearly Out Of It"},          {10, "Nearly Out Of It"},
      {11, "Getting Dangerously Close"}, {20, "Getting Dangerously Close"},
      {21, "Living Dangerously"},        {40, "Living Dangerously"},
      {41, "On a knife edge"},           {50, "On a knife edge"},
      {51, "Perfectly Safe"},            {75, "Perfectly Safe"},
      {76, "Feelin Fine"},               {100, "Feelin Fine"},
      {101, "Havin a great time"},       {150, "Havin a great time"},
      {151, "Steroid Heaven"},           {200, "Steroid Heaven"},
      {201, "Over the moon"},            {300, "Over the moon"},
      {301, "Over the moon and to the stars"}, {400, "Over the moon and to the stars"},
      {401, "High as a kite"},           {500, "High as a kite"},
  };
  for (const Case& c : cases) {
    w.Energy = c.energy;
    // A marker is set first, so a match proves this call wrote the phrase rather than leaving an
    // older one.
    w.StatusMessage = "unset";
    UpdateStatus(1);
    EXPECT_EQ(w.StatusMessage, c.phrase) << "energy " << c.energy;
    EXPECT_EQ(w.Energy, c.energy);
  }
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(EnergyTest, AboveTheCapComesBackTo500WithoutADeath) {
  // Even 32767, the largest int16_t, comes back to 500 with no death box.
  for (int16_t energy : {501, 515, 32767}) {
    w.Energy = energy;
    UpdateStatus(0);
    EXPECT_EQ(w.Energy, 500);
    EXPECT_EQ(w.StatusMessage, "High as a kite");
  }
  EXPECT_TRUE(h.fake().boxes.empty());
  EXPECT_EQ(w.Score, 0);
}

TEST_F(EnergyTest, BelowZeroNeitherKillsNorChangesTheText) {
  // The phrase is preset so the test can see that negative energy leaves it untouched.
  w.StatusMessage = "Living Dangerously";
  for (int16_t energy : {-1, -25, -32768}) {
    w.Energy = energy;
    UpdateStatus(0);
    EXPECT_EQ(w.Energy, energy);
    EXPECT_EQ(w.StatusMessage, "Living Dangerously");
  }
  EXPECT_TRUE(h.fake().boxes.empty());
}

TEST_F(EnergyTest, ExactlyZeroKillsWithTheGivenCauseThenRatesTheRestartedLevel) {
  struct Case {
    int16_t cause;
    const char* title;
  };
  // Each pass dies on the level that the pass before restarted. The score check therefore compares
  // with whatever the last death left, and the cause picks the box title.
  for (const Case& c : {Case{0, "Drowning"}, Case{1, "Crushed"}, Case{7, "Death"}}) {
    h.fake().boxes.clear();
    const int16_t scoreBefore = w.Score;
    w.Energy = 0;
    UpdateStatus(c.cause);
    ASSERT_EQ(h.fake().boxes.size(), 1u);
    EXPECT_EQ(h.fake().boxes[0].title, c.title);
    EXPECT_EQ(w.Score, scoreBefore - 5000);
    EXPECT_EQ(w.LevelNumber, 1);
    // After the death the level restarts with energy 100, which the status pass then rates as
    // Feelin Fine.
    EXPECT_EQ(w.Energy, 100);
    EXPECT_EQ(w.StatusMessage, "Feelin Fine");
  }
}

}  // namespace
}  // namespace orch::test
