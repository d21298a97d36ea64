// Keys as the game window's events bring them: a tap between two passes
// acts on the next pass once, a hold acts on every pass it lasts.
#include <gtest/gtest.h>

#include <functional>

#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class TapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelBuilder level;
    level.Tile(2, 2, 5);
    h.WriteLevel(1, level);
    ASSERT_EQ(h.Start(), Outcome::kGoesOn);
    // Key events come while the pass yields, between the game's passes.
    h.fake().onYield = [this] {
      if (h.fake().passes == eventPass && events) events();
    };
  }

  // Runs n passes; the events happen in the yield of pass `at` (counted
  // from 1 for the first pass played here).
  int StepsAfter(int n, int at, std::function<void()> e) {
    eventPass = h.fake().passes + at;
    events = std::move(e);
    const int16_t x = h.world().PlayerX;
    for (int i = 0; i < n; ++i) EXPECT_EQ(h.Pass(), Outcome::kGoesOn);
    return (h.world().PlayerX - x) / 16;
  }

  Harness h;
  int eventPass = -1;
  std::function<void()> events;
};

TEST_F(TapsTest, ATapBetweenTwoPassesStepsExactlyOnce) {
  KeyLatch& keys = h.fake().keyEvents;
  EXPECT_EQ(StepsAfter(4, 2, [&] {
              keys.Press(Key::Right);
              keys.Release(Key::Right);
            }),
            1);
}

TEST_F(TapsTest, AKeyHeldForFivePassesStepsFiveTimes) {
  KeyLatch& keys = h.fake().keyEvents;
  int pass = 0;
  h.fake().onYield = [&] {
    ++pass;
    if (pass == 1) keys.Press(Key::Right);
    if (pass == 6) keys.Release(Key::Right);
  };
  const int16_t x = h.world().PlayerX;
  for (int i = 0; i < 8; ++i) ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ((h.world().PlayerX - x) / 16, 5);
}

TEST_F(TapsTest, ATapOfEscapeEndsTheGame) {
  eventPass = h.fake().passes + 1;
  events = [&] {
    h.fake().keyEvents.Press(Key::Escape);
    h.fake().keyEvents.Release(Key::Escape);
  };
  EXPECT_EQ(h.Pass(), Outcome::kBackToLauncher);
}

TEST_F(TapsTest, ATapOfTabFlipsTheHeadsUpTextOnce) {
  const int16_t before = h.world().HudVisible;
  eventPass = h.fake().passes + 1;
  events = [&] {
    h.fake().keyEvents.Press(Key::Tab);
    h.fake().keyEvents.Release(Key::Tab);
  };
  for (int i = 0; i < 3; ++i) ASSERT_EQ(h.Pass(), Outcome::kGoesOn);
  EXPECT_EQ(h.world().HudVisible, before == kTrue ? kFalse : kTrue);
}

}  // namespace
}  // namespace orch::test
