/*
 * Subtracts the reported frame from the fixed outer size, then clamps the result to the least
 * inside size.
 */
#include "frontend/launcher_fit.h"

#include <algorithm>

namespace orch {

QSize LauncherInsideSize(QSize reportedFrame) {
  const int w = kLauncherOuterSize.width() - std::max(reportedFrame.width(), 0);
  const int h = kLauncherOuterSize.height() - std::max(reportedFrame.height(), 0);
  return QSize(std::max(w, kLauncherLeastInside.width()), std::max(h, kLauncherLeastInside.height()));
}

}  // namespace orch
