/*
 * Tests the window arithmetic without opening a window. PictureViewport places the 640x480 picture
 * on a screen. The table expects the largest whole multiple once at least twice the size fits, and
 * otherwise the largest 4:3 fit. NextFrameDeadline keeps sixtieth-second slots. PassPeriod
 * stretches a pass for the speed assist, and VsyncCheck flags a vertical sync that returns without
 * holding frames.
 */
#include <gtest/gtest.h>

#include "display/frame_pacer.h"
#include "display/viewport.h"

namespace orch {
namespace {

TEST(ViewportTest, FillsTheScreenAsFarAsFourToThreeAllows) {
  struct Case {
    int sw, sh;
    Viewport want;
  } cases[] = {
      {640, 480, {0, 0, 640, 480, false}},
      {800, 600, {0, 0, 800, 600, false}},
      {1024, 768, {0, 0, 1024, 768, false}},
      {1366, 768, {171, 0, 1024, 768, false}},
      {1280, 1024, {0, 32, 1280, 960, true}},
      {1920, 1080, {320, 60, 1280, 960, true}},
      {2560, 1440, {320, 0, 1920, 1440, true}},
      {3840, 2160, {640, 120, 2560, 1920, true}},
      {480, 640, {0, 140, 480, 360, false}},
      {320, 240, {0, 0, 320, 240, false}},
      {0, 0, {0, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    Viewport v = PictureViewport(c.sw, c.sh);
    EXPECT_EQ(v.x, c.want.x) << c.sw << "x" << c.sh;
    EXPECT_EQ(v.y, c.want.y) << c.sw << "x" << c.sh;
    EXPECT_EQ(v.w, c.want.w) << c.sw << "x" << c.sh;
    EXPECT_EQ(v.h, c.want.h) << c.sw << "x" << c.sh;
    EXPECT_EQ(v.wholeFactor, c.want.wholeFactor) << c.sw << "x" << c.sh;
  }
}

TEST(FramePacerTest, DeadlinesStepBySixtiethsAndNeverRace) {
  using std::chrono::milliseconds;
  const PaceClock::time_point t0{};
  const auto p = milliseconds(16);
  struct Case {
    const char* what;
    PaceClock::duration now;
    PaceClock::duration want;
  } cases[] = {
      {"early: wait for the next slot", milliseconds(3), milliseconds(16)},
      {"a little late: keep the rhythm", milliseconds(20), milliseconds(16)},
      {"a frame late: still catch up", milliseconds(31), milliseconds(16)},
      {"far behind: start afresh", milliseconds(200), milliseconds(200)},
  };
  for (const Case& c : cases) EXPECT_EQ(NextFrameDeadline(t0, t0 + c.now, p) - t0, c.want) << c.what;
  EXPECT_NEAR(std::chrono::duration<double>(kFramePeriod).count(), 1.0 / 60.0, 1e-9);
}

TEST(FramePacerTest, TheSpeedAssistLengthensEveryPassByItsShare) {
  const struct {
    int percent;
    double seconds;
  } cases[] = {{100, 1.0 / 60}, {90, 1.0 / 54}, {80, 1.0 / 48}, {70, 1.0 / 42}, {60, 1.0 / 36},
               {50, 1.0 / 30}, {10, 1.0 / 30}, {0, 1.0 / 30}, {150, 1.0 / 60}};
  for (const auto& c : cases) {
    EXPECT_NEAR(std::chrono::duration<double>(PassPeriod(c.percent)).count(), c.seconds, 1e-9) << c.percent;
  }
  EXPECT_EQ(PassPeriod(100), kFramePeriod) << "the full speed is the game's own";
}

TEST(VsyncCheckTest, ASyncThatDoesNotHoldFramesIsNoticed) {
  using std::chrono::milliseconds;
  VsyncCheck holding, ignoring, hiddenLater;
  for (int i = 0; i < 120; ++i) {
    // Mostly 17 ms with a short 2 ms pass every tenth still counts as holding; constant 1 ms does
    // not, nor does holding that stops after 60 passes.
    holding.Note(milliseconds(i % 10 == 0 ? 2 : 17));
    ignoring.Note(milliseconds(1));
    hiddenLater.Note(milliseconds(i < 60 ? 17 : 0));
  }
  EXPECT_FALSE(holding.Failed());
  EXPECT_TRUE(ignoring.Failed());
  EXPECT_TRUE(hiddenLater.Failed());
}

}  // namespace
}  // namespace orch
