#pragma once
// Where the 640 x 480 picture lies on a screen of another size.
namespace orch {

struct Viewport {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool wholeFactor = false;  // every picture pixel is k x k screen pixels
};

// The picture fills the screen as far as 4:3 allows and stays centred. Where
// a whole factor of 2 or more fits, the largest one is used so that every
// tile keeps square, even pixels; on a screen too small for twice the
// picture it is scaled to fill (nearest-neighbour sampling either way).
Viewport PictureViewport(int screenWidth, int screenHeight);

}  // namespace orch
