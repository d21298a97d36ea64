/*
 * Checks the intro show's fade and title against a fake clock and a fake sound log.
 * RecordingCanvas stands in for the intro window: on each fade step it notes the opacity, the fake
 * clock and how many effects have played so far. From these the tests check that the sound comes
 * before the fade, that the steps are evenly spaced and that a pause follows. SetUp clears the
 * shared intro state, so only a test that calls IntroLoad turns the fade on.
 */
#include <gtest/gtest.h>

#include "frontend/intro_show.h"
#include "program_dir.h"

namespace orch::test {
namespace {

// Records what the show did, with the clock and the effects at each step.
class RecordingCanvas : public IntroCanvas {
 public:
  explicit RecordingCanvas(FakePlatform& fake) : fake_(fake) {}
  void FadeStep(int opacity) override {
    opacities.push_back(opacity);
    stepClocks.push_back(fake_.clock);
    // Stays -1 until the first step, then keeps the effect count of that moment; later steps leave
    // it unchanged. A value of 1 therefore means exactly one effect had played before the fade
    // began.
    effectsAtFirstStep = effectsAtFirstStep < 0 ? static_cast<int>(fake_.effects.size()) : effectsAtFirstStep;
  }
  void ShowTitle() override { ++titles; }

  std::vector<int> opacities;
  std::vector<double> stepClocks;
  int effectsAtFirstStep = -1;
  int titles = 0;

 private:
  FakePlatform& fake_;
};

class IntroShowTest : public ::testing::Test {
 protected:
  // Intro() is shared by every test, so without this reset a load in one test would leave the fade
  // on in the next.
  void SetUp() override { Intro() = IntroState{}; }
  ProgramDir dir;
};

TEST_F(IntroShowTest, TheTitleFadesInFortyNineStepsAfterTheSoundThenPauses) {
  RecordingCanvas canvas(dir.fake());
  const double start = dir.fake().clock;
  IntroLoad();
  EXPECT_EQ(Intro().IntroFadeOn, -1);
  IntroActivate(canvas);

  std::vector<int> expected;
  // 2, 4, … 98 is (98 − 2) / 2 + 1 = 49 values, one per fade step.
  for (int a = 2; a <= 98; a += 2) expected.push_back(a);
  EXPECT_EQ(canvas.opacities, expected);
  EXPECT_EQ(Intro().IntroAlpha, 98);
  EXPECT_EQ(canvas.effectsAtFirstStep, 1);
  EXPECT_EQ(dir.fake().EffectPieces(), std::vector<std::string>{"\\sound\\info.wav"});
  EXPECT_EQ(canvas.titles, 0);
  // Steady steps, then the two-second pause after the last one.
  for (size_t i = 1; i < canvas.stepClocks.size(); ++i) {
    // Allows each gap to stray from the nominal step by up to one and a half frames at 60 per
    // second.
    EXPECT_NEAR(canvas.stepClocks[i] - canvas.stepClocks[i - 1], kFadeStepSeconds, 1.5 / 60.0);
  }
  EXPECT_GE(dir.fake().clock - canvas.stepClocks.back(), 1.5);
  // Upper bound: 49 steps of at most 2.5/60 s is about 2.04 s, plus 2.6 s for the pause, so about
  // 4.64 s in all.
  EXPECT_LE(dir.fake().clock - start, 49 * 2.5 / 60.0 + 2.6);
}

TEST_F(IntroShowTest, WithoutTheFadeTheTitleShowsAtOnceAndSoundsObeyTheSwitch) {
  // With effects switched off, the check at the end expects no sound at all.
  dir.fake().settings["Play SFX"] = "0";
  RecordingCanvas canvas(dir.fake());
  IntroActivate(canvas);  // never loaded: the fade is off
  EXPECT_TRUE(canvas.opacities.empty());
  EXPECT_EQ(canvas.titles, 1);
  EXPECT_TRUE(dir.fake().effects.empty());
}

}  // namespace
}  // namespace orch::test
