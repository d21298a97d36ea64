/*
 * Tests the completion screen: the credit captions, their fading and centring, what Load plays,
 * shows and seeds, and the frame loop ending the program by itself in frame 389 or at once on a
 * click. A ScriptedHost stands in for the platform, and a RecordingCanvas keeps what the pieces
 * draw. The shared Clicked() flag is reset around each test, because Load refuses to start once it
 * is set. The frame loop ends only by throwing ProgramEnded, which RunToTheEnd catches. The last
 * test follows the score from the final level's exit into the screen.
 */
#include <gtest/gtest.h>

#include "ending/credits.h"
#include "ending/end_screen.h"
#include "ending_support.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/random.h"
#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

// Members are built in their declared order, so the host has reset the world and installed itself
// before the screen exists. The screen keeps the canvas declared before it.
class EndScreenTest : public ::testing::Test {
 protected:
  // Clicked() outlives a test; a click left set would make every later Load refuse.
  void SetUp() override { Clicked() = kFalse; }
  void TearDown() override { Clicked() = kFalse; }

  // Runs the frame loop until the program ends; returns how it ended.
  ProgramEnded RunToTheEnd(int* presents = nullptr) {
    try {
      // The callback runs once for each frame that is shown, which lets a test count those frames.
      AnimatePieces(screen, [presents] {
        if (presents != nullptr) ++*presents;
      });
    } catch (const ProgramEnded& end) {
      return end;
    }
    ADD_FAILURE() << "the frame loop returned";
    // A default ProgramEnded, so that the test still goes on to its other checks.
    return {};
  }

  ScriptedHost host;
  RecordingCanvas canvas;
  CompletionScreen screen{canvas};
};

TEST(CreditsTest, TheScoreLineShowsAnyScoreInPlainDecimal) {
  // Negative, zero and 32767 all print as plain decimals.
  EXPECT_EQ(ScoreCaption(-5000), "You have a grand total of -5000 points");
  EXPECT_EQ(ScoreCaption(0), "You have a grand total of 0 points");
  EXPECT_EQ(ScoreCaption(32767), "You have a grand total of 32767 points");
}

TEST(CreditsTest, ALineFadesByItsTop) {
  struct Case {
    int top;
    std::optional<int> grey;
  };
  // The expected greys fit top / 103.5 * 255 rounded, measured from the nearer edge of the
  // 207-pixel window. Top 52 gives 128.1, so 128, and top 155 is 52 from the bottom. Tops at or
  // beyond either edge give no grey.
  const Case cases[] = {
      {52, 128},  {1, 2},     {103, 254},  // brightening towards the middle from the top edge
      {104, 254}, {206, 2},   {155, 128},  // and from the bottom edge
      {0, {}},    {207, {}},  {-40, {}},   {500, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FadeGrey(c.top), c.grey) << "top " << c.top;
}

TEST(CreditsTest, SetLabelsCentresEachLineAndPutsTheBlockBelowTheWindow) {
  Credits credits;
  std::array<int, kCreditLineCount> widths{};
  widths.fill(100);
  widths[0] = 301;
  // A line of width 0 centres on 168.5, which rounds to the even 168.
  widths[17] = 0;
  credits.Set_Labels(widths);
  // A width of 301 gives 168.5 - 150.5 = 18.
  EXPECT_EQ(credits.Left[1], 118);  // 168.5 - 50 = 118.5, halves to even
  EXPECT_EQ(credits.Left[0], 18);
  EXPECT_EQ(credits.Left[17], 168);
  for (int i = 0; i < kCreditLineCount; ++i) {
    EXPECT_EQ(credits.Top[static_cast<size_t>(i)], CreditDesign()[static_cast<size_t>(i)].top + 207);
  }
  // Half the width less half of that again, with the half rounded to even: 683 - 341.5 = 341.5, so
  // 342.
  EXPECT_EQ(QuarterOf(1366), 342);  // 683 - 341.5
  EXPECT_EQ(QuarterOf(1920), 480);
}

TEST(CreditsTest, TheCreditsNameRolesOnlyAndKeepTheirDesign) {
  const auto& design = CreditDesign();
  EXPECT_STREQ(design[6].caption, "orchardia@example.org");
  for (size_t i : {9, 11, 13, 15}) {
    EXPECT_EQ(std::string(design[i].caption).rfind("The Orchardia Team", 0), 0u) << i;
    EXPECT_TRUE(design[i].font.bold);
  }
  // Each line's top lies strictly below the one before it.
  for (size_t i = 1; i < kCreditLineCount; ++i) EXPECT_GT(design[i].top, design[i - 1].top);
  EXPECT_EQ(design[17].top, 520);
}

TEST_F(EndScreenTest, LoadPlaysTheEndSoundShowsTheScoreAndSeedsFromTheClock) {
  World().Score = -5000;
  host.clock = 45296.25;
  // The screen's halves are kept scaled by 15: 1920 * 15 / 2 = 14400 and 1080 * 15 / 2 = 8100.
  ASSERT_TRUE(screen.Load(1920, 1080));
  EXPECT_EQ(host.EffectPieces(), (std::vector<std::string>{"\\sound\\end.wav"}));
  EXPECT_EQ(screen.credits().Caption[kScoreLine], "You have a grand total of -5000 points");
  EXPECT_EQ(screen.pieces().HalfScreenWidth, 14400);
  EXPECT_EQ(screen.pieces().HalfScreenHeight, 8100);
  EXPECT_EQ(screen.pieces().ExplosionCount, 4);

  // Start only clears the canvas; nothing else is drawn until the first frame.
  screen.Start();
  EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{{CanvasCall::kClear}}));
  // A source seeded from the same clock reading replays the screen's draws, so its first value is
  // explosion 1's X.
  RandomSource r;
  r.Seed(SeedFromTimeOfDay(45296.25));
  // The draw is scaled back to pixels: up to 14400 / 15 = 960, half the screen's width.
  EXPECT_FLOAT_EQ(screen.pieces().ExplosionX[1], static_cast<float>(r.Next() * 14400 / 15));
}

// A refused Load plays nothing, draws no random number and leaves the score line's placeholder as
// it was.
TEST_F(EndScreenTest, OnceClickedTheScreenNeverStartsAgain) {
  Clicked() = kTrue;
  EXPECT_FALSE(screen.Load(1024, 768));
  EXPECT_TRUE(host.effects.empty());
  EXPECT_EQ(host.randomCalls, 0);
  EXPECT_EQ(screen.credits().Caption[kScoreLine], "You have a grand total of xxx points");
}

TEST_F(EndScreenTest, TheProgramEndsByItselfInFrame389) {
  ASSERT_TRUE(screen.Load(1024, 768));
  // All widths 0, so every line is centred on its own and only the tops matter here.
  screen.credits().Set_Labels({});
  int presents = 0;
  ProgramEnded end = RunToTheEnd(&presents);
  EXPECT_FALSE(end.completion);
  EXPECT_EQ(screen.frames(), 389);
  EXPECT_EQ(presents, 388);  // the last frame ends the program before it is shown
  EXPECT_EQ(host.yields, 388);
  EXPECT_EQ(screen.credits().Top[kLastCreditLine], 727 - 389 * 2);
  // Every line has passed the top edge and kept the last grey it had there.
  for (int i = 0; i < kCreditLineCount; ++i) {
    int top = CreditDesign()[static_cast<size_t>(i)].top + 207;
    // The grey is taken from a line's top before it moves. Two pixels a frame means the last top
    // inside the window was 2 for an even start and 1 for an odd one.
    int lastInside = (top % 2 == 0) ? 2 : 1;
    EXPECT_EQ(screen.credits().Grey[static_cast<size_t>(i)], *FadeGrey(lastInside)) << "line " << i;
  }
  // The pieces drew at least one red dot on the way.
  EXPECT_FALSE(canvas.Of(CanvasCall::kRed).empty());
}

TEST_F(EndScreenTest, AClickPlaysTheEndSoundAndEndsTheProgramAtOnce) {
  ASSERT_TRUE(screen.Load(1024, 768));
  screen.credits().Set_Labels({});
  // The click lands during the tenth yield, so the frame loop ends in that same frame.
  host.onYield = [this] {
    if (host.yields == 10) screen.Click();
  };
  ProgramEnded end = RunToTheEnd();
  EXPECT_FALSE(end.completion);
  EXPECT_EQ(screen.frames(), 10);
  EXPECT_EQ(Clicked(), kTrue);
  EXPECT_TRUE(screen.closed());
  // Once from Load and once from the click.
  EXPECT_EQ(host.EffectPieces(), (std::vector<std::string>{"\\sound\\end.wav", "\\sound\\end.wav"}));
}

// "0" plays nothing; a value that is no switch makes Load throw GameFailure.
TEST_F(EndScreenTest, TheEndSoundFollowsTheEffectsSwitch) {
  host.settings["Play SFX"] = "0";
  ASSERT_TRUE(screen.Load(1024, 768));
  EXPECT_TRUE(host.effects.empty());
  host.settings["Play SFX"] = "garbage";
  // A second screen, so that its own Load reads the spoiled switch.
  CompletionScreen other{canvas};
  EXPECT_THROW(other.Load(1024, 768), GameFailure);
}

// Taking the exit of the only level must hand the final score to the completion screen, with the
// desktop already back. The screen then shows that score and ends by itself in frame 389.
TEST(EndScreenHandOverTest, FinishingTheLastLevelReachesTheScreenWithTheFinalScore) {
  Clicked() = kFalse;
  Harness h;
  LevelBuilder level;
  level.Map({"#####", "#P.X#", "#####"});  // the only level: its exit leads nowhere
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  h.Pass();
  World().Score = -5000;
  // NextLevel is called from within the pass, as taking the exit would do.
  h.fake().onYield = [] { NextLevel(); };  // the exit of the last level, taken in this pass
  EXPECT_EQ(h.Pass(), Outcome::kCompletionScreen);
  ASSERT_TRUE(h.completed());
  EXPECT_EQ(h.fake().completionScore, -5000);
  EXPECT_FALSE(World().DisplayDevice);  // the desktop is back before the screen shows
  EXPECT_EQ(World().GameRunning, kFalse);

  // What the screen then does with that score.
  h.fake().onYield = nullptr;
  RecordingCanvas canvas;
  CompletionScreen screen{canvas};
  ASSERT_TRUE(screen.Load(800, 600));
  EXPECT_EQ(screen.credits().Caption[kScoreLine], "You have a grand total of -5000 points");
  screen.credits().Set_Labels({});
  // If AnimatePieces returned instead of throwing, the frame count below is still checked.
  try {
    AnimatePieces(screen, nullptr);
  } catch (const ProgramEnded& end) {
    EXPECT_FALSE(end.completion);
  }
  EXPECT_EQ(screen.frames(), 389);
}

}  // namespace
}  // namespace orch::test
