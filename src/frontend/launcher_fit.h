#pragma once
// The launcher's size under a window manager: its outer size is 506 x 325
// with the frame, but the inside never shrinks below what its menu and
// panels fill, whatever frame the window manager reports, however late.
#include <QSize>

namespace orch {

// The outer size the launcher asks for, frame included.
inline constexpr QSize kLauncherOuterSize{506, 325};

// The smallest inside that shows everything: the menu bar of six pictures
// 83 wide, and the panels at (8, 32), 480 x 256, with their margin below.
inline constexpr QSize kLauncherLeastInside{6 * 83, 32 + 256 + 8};

// The inside size for the frame reported so far (the outer size less the
// inside size; nothing while no frame is known). A frame that would leave
// less than the least inside, such as one that counts a wide shadow, is not
// taken whole; one reported as less than nothing takes nothing.
QSize LauncherInsideSize(QSize reportedFrame);

}  // namespace orch
