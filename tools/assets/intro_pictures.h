#pragma once
// The intro's title picture and the window icon.
#include <QImage>

namespace orch::assets {

// 320 x 240: the title in green outlined letters and a yellow wire-frame
// globe over the intro's starfield.
QImage MakeTitlePicture();
// size x size with transparency (64 for the window): an apple with a leaf.
QImage MakeIcon(int size = 64);

}  // namespace orch::assets
