// Doors, crushers and the drones' start pads.
#include <algorithm>
#include <cmath>

#include "tileset.h"

namespace orch::assets {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGold{250, 200, 40};

// A wooden door panel whose lower edge sits at `bottom` (16 when closed).
void DoorPanel(Canvas& c, const Theme& t, int bottom) {
  for (int y = 2; y < bottom; ++y)
    for (int x = 2; x < 14; ++x) {
      // Planks drawn from the bottom edge up, as if the door slides upwards.
      int plankY = y + (16 - bottom);
      Rgb col = (x % 4 == 1) ? t.woodDark : Mix(t.wood, t.woodDark, 0.2 * Noise(x / 4, plankY, 9));
      if (plankY == 5 || plankY == 12) col = t.metalDark;  // iron bands
      c.Set(x, y, col);
    }
  if (bottom >= 11) {
    // The lock plate: the key's gold, with a keyhole.
    int y = bottom - 8;
    c.FillRect(7, y, 3, 4, kGold);
    c.Set(8, y + 1, kOutline);
    c.Set(8, y + 2, kOutline);
  }
  if (bottom > 2) c.FillRect(2, bottom - 1, 12, 1, Shade(t.woodDark, 0.7));
}

// Stone posts and lintel of a doorway.
void DoorFrame(Canvas& c, const Theme& t) {
  c.FillRect(0, 0, 2, 16, t.doorFrame);
  c.FillRect(14, 0, 2, 16, t.doorFrame);
  c.FillRect(0, 0, 16, 2, t.doorFrame);
  c.FillRect(0, 0, 16, 1, Mix(t.doorFrame, kWhite, 0.3));
  c.FillRect(1, 2, 1, 14, Shade(t.doorFrame, 0.7));
  c.FillRect(14, 2, 1, 14, Mix(t.doorFrame, kWhite, 0.2));
}

// A metal plate in the floor with two toothed jaws, each `jaw` pixels wide
// from its edge (0: hidden in the rails, 8: shut).
Canvas Crusher(const Theme& t, double jaw, Rgb lamp, bool impact) {
  Canvas c = GroundTile(t, 70);
  c.FillRect(1, 1, 14, 14, t.metalDark);
  for (int x = 1; x < 15; ++x) {  // hazard stripes on the plate's top and bottom edges
    Rgb stripe = ((x / 2) % 2 == 0) ? Rgb{230, 190, 30} : Rgb{40, 36, 30};
    c.Set(x, 1, stripe);
    c.Set(x, 14, stripe);
  }
  c.FillRect(2, 2, 12, 12, Mix(t.metalDark, t.metal, 0.25));
  int w = static_cast<int>(std::lround(jaw));
  for (int side = 0; side < 2; ++side) {
    for (int y = 3; y < 13; ++y)
      for (int i = 0; i < w; ++i) {
        int x = side == 0 ? i : 15 - i;
        Rgb col = (i == w - 1) ? t.metalLight : (y == 3 ? t.metalLight : t.metal);
        if (y == 12) col = Shade(t.metal, 0.7);
        c.Set(x, y, col);
      }
    // Teeth on the inner edge.
    if (w > 0 && w < 8)
      for (int y = 4; y < 12; y += 3) {
        int x = side == 0 ? w : 15 - w;
        c.Set(x, y, t.metalLight);
        c.Set(x, y + 1, t.metalLight);
      }
  }
  if (w >= 8) c.Line(8, 3, 8, 12, t.metalDark);  // the seam where the jaws meet
  if (impact) {
    for (auto [x, y] : {std::pair{7, 1}, {9, 1}, {8, 0}, {7, 14}, {9, 14}, {8, 15}}) c.Set(x, y, Rgb{255, 240, 160});
  }
  c.FillRect(7, 1, 2, 1, lamp);  // status lamp
  return c;
}

}  // namespace

Canvas DoorTile(const Theme& t, int stage) {
  Canvas c = GroundTile(t, 48);
  int bottom = 16 - (stage * 14) / 9;  // 16 shut .. 2 fully raised
  DoorPanel(c, t, bottom);
  DoorFrame(c, t);
  return c;
}

Canvas CrusherStartTile(const Theme& t, int frame) {
  // The jaws come out of the rails and the lamp warms up from dark to red.
  double jaw = 0.5 + frame * 0.45;
  Rgb lamp = Mix(Rgb{60, 20, 20}, Rgb{255, 40, 30}, frame / 8.0);
  return Crusher(t, jaw, lamp, false);
}

Canvas CrusherTile(const Theme& t, int frame) {
  // Closing, shut, then opening slowly; the last frame is wide open and safe.
  static constexpr double kJaw[] = {5, 8, 8, 7, 6, 5, 4, 3, 2, 0};
  bool open = frame == 9;
  bool shut = kJaw[frame] >= 8;
  Rgb lamp = open ? Rgb{60, 230, 80} : Rgb{255, 40, 30};
  return Crusher(t, kJaw[frame], lamp, shut && frame == 1);
}

Canvas DronePadTile(const Theme& t, int drone) {
  Canvas c = GroundTile(t, 78);
  static constexpr Rgb kColour[] = {{230, 40, 40}, {40, 200, 170}, {70, 130, 255}};
  Rgb col = kColour[drone];
  c.FillCircle(8, 8, 7.2, t.metalDark);
  c.Ring(8, 8, 6.2, 1.2, col);
  c.FillCircle(8, 8, 5, Mix(t.metalDark, col, 0.15));
  auto arrow = [&](int x, int y, int dx, int dy) {  // a small arrow head pointing (dx, dy)
    c.Set(x, y, col);
    c.Set(x - dx - dy, y - dy - dx, col);
    c.Set(x - dx + dy, y - dy + dx, col);
  };
  switch (drone) {
    case 0:  // the chaser's pad: an eye
      c.FillCircle(8, 8, 2.6, col);
      c.FillCircle(8, 8, 1.1, Rgb{255, 230, 120});
      break;
    case 1:  // up and down
      c.Line(8, 5, 8, 11, col);
      arrow(8, 4, 0, -1);
      arrow(8, 12, 0, 1);
      break;
    default:  // left and right
      c.Line(5, 8, 11, 8, col);
      arrow(4, 8, -1, 0);
      arrow(12, 8, 1, 0);
      break;
  }
  return c;
}

}  // namespace orch::assets
