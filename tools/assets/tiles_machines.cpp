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

// A dark pit in the floor, framed by hazard stripes, with two toothed steel
// jaws, each `jaw` pixels wide from its side (0: hidden, 7: shut).
// When `covered`, the pit is closed over and safe to walk on.
Canvas Crusher(const Theme& t, double jaw, Rgb lamp, bool impact, bool covered = false) {
  Canvas c = GroundTile(t, 70);
  const Rgb pit{30, 28, 36}, pitLine{46, 44, 54};
  const Rgb yellow{236, 188, 36}, stripeDark{48, 40, 30};
  if (!covered)
    for (int y = 1; y < 15; ++y)
      for (int x = 1; x < 15; ++x) c.Set(x, y, (y % 4 == 2) ? pitLine : pit);
  for (int x = 1; x < 15; ++x) {  // hazard stripes along the top and bottom rails
    Rgb stripe = (((x + 1) / 2) % 2 == 0) ? yellow : stripeDark;
    c.Set(x, 1, stripe);
    c.Set(x, 14, stripe);
  }
  int w = static_cast<int>(std::lround(jaw));
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < w; ++i) {
      int x = side == 0 ? 1 + i : 14 - i;
      bool face = i == w - 1;
      for (int y = 2; y < 14; ++y) {
        Rgb col = face ? t.metalLight : (i % 3 == 1 ? t.metalDark : t.metal);
        if (y == 2) col = Mix(col, kWhite, 0.3);
        if (y == 13) col = Shade(col, 0.7);
        c.Set(x, y, col);
      }
    }
    if (w > 0 && w < 7)  // teeth on the inner face
      for (int y = 3; y < 13; y += 3) {
        int x = side == 0 ? 1 + w : 14 - w;
        c.Set(x, y, t.metalLight);
        c.Set(x, y + 1, Shade(t.metalLight, 0.8));
      }
  }
  if (w >= 7) c.Line(8, 2, 8, 13, pit);  // the seam where the jaws meet
  if (impact)
    for (auto [x, y] : {std::pair{6, 0}, {10, 0}, {8, 0}, {6, 15}, {10, 15}, {8, 15}}) c.Set(x, y, Rgb{255, 240, 160});
  c.FillRect(7, 1, 2, 1, lamp);  // status lamp in the top rail
  c.FillRect(7, 14, 2, 1, lamp);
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
  double jaw = frame * 0.55;
  Rgb lamp = Mix(Rgb{60, 20, 20}, Rgb{255, 40, 30}, frame / 8.0);
  return Crusher(t, jaw, lamp, false);
}

Canvas CrusherTile(const Theme& t, int frame) {
  // Closing, slammed shut, held, then opening slowly under an amber lamp;
  // the last frame is wide open and safe to cross.
  static constexpr double kJaw[] = {4, 6, 7, 7, 6, 5, 4, 3, 2, 0};
  const Rgb red{255, 40, 30}, amber{255, 170, 20}, green{60, 230, 80};
  Rgb lamp = frame == 9 ? green : frame >= 4 ? amber : red;
  return Crusher(t, kJaw[frame], lamp, frame == 2, frame == 9);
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
