#pragma once
// The launcher's pictures: its two backdrops and the menu bar's words.
#include <QImage>
#include <QString>

namespace orch::assets {

// 480 x 256: the panels' picture, a quiet orchard at night.
QImage MakePanelBackdrop();
// 500 x 300: the window's background, the orchard at sunset.
QImage MakeWindowBackdrop();
// 83 x 25: a white word on blue, or on orange when highlighted.
QImage MakeMenuPicture(const QString& word, bool highlighted);

}  // namespace orch::assets
