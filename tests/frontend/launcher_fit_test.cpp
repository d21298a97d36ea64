// The launcher's inside under whatever frame the window manager reports:
// none yet, a plain one, or one that counts a wide shadow.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/launcher_fit.h"

namespace orch {
namespace {

TEST(LauncherFit, TheInsideHoldsMenuAndPanelsWhateverTheFrame) {
  struct Case {
    const char* frame;
    QSize reported;
    QSize inside;
  };
  for (const Case& c : std::vector<Case>{
           {"none reported (yet, or ever)", QSize(0, 0), QSize(506, 325)},
           {"a thin frame", QSize(4, 24), QSize(502, 301)},
           {"a frame that leaves just the least", QSize(8, 29), QSize(498, 296)},
           {"a frame with a wide shadow", QSize(76, 97), QSize(498, 296)},
           {"a frame wider than the window", QSize(600, 400), QSize(498, 296)},
           {"a frame reported as less than none", QSize(-20, -5), QSize(506, 325)},
       }) {
    EXPECT_EQ(LauncherInsideSize(c.reported), c.inside) << c.frame;
  }
}

TEST(LauncherFit, AFrameReportedLateNeverShrinksTheInsideBelowTheLeast) {
  // Reports as they come from a window manager that draws its frame and
  // shadow a while after the window is shown: first none, then the frame
  // without its shadow, then with it.
  for (QSize report : {QSize(0, 0), QSize(2, 30), QSize(76, 97), QSize(0, 0)}) {
    const QSize inside = LauncherInsideSize(report);
    EXPECT_GE(inside.width(), kLauncherLeastInside.width()) << report.width() << " x " << report.height();
    EXPECT_GE(inside.height(), kLauncherLeastInside.height()) << report.width() << " x " << report.height();
    EXPECT_LE(inside.width(), kLauncherOuterSize.width());
    EXPECT_LE(inside.height(), kLauncherOuterSize.height());
  }
  EXPECT_EQ(kLauncherLeastInside, QSize(498, 296)) << "the menu bar is 6 x 83 wide; the panels end at 288";
}

}  // namespace
}  // namespace orch
