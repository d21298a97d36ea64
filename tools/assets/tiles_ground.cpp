// Ground, wall, water, the animated flower floor, the exit and scenery.
#include <cmath>
#include <numbers>

#include "tileset.h"

namespace orch::assets {

namespace {
constexpr double kPi = std::numbers::pi;
}

Canvas GroundTile(const Theme& t, int salt) {
  Canvas c(kTile, kTile, t.ground);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      double n = Noise(x, y, 7 + salt);
      if (t.flagstones) {
        // Four slabs per tile, joints on the tile's edges and middle.
        bool joint = (x % 8 == 0) || (y % 8 == 0);
        int slab = (x / 8) + 2 * (y / 8);
        Rgb base = Mix(t.ground, t.groundLight, 0.15 * Noise(slab, salt, 3));
        if (joint) c.Set(x, y, t.groundDark);
        else c.Set(x, y, n < 0.12 ? Shade(base, 0.88) : n > 0.93 ? t.groundLight : base);
      } else {
        c.Set(x, y, n < 0.18 ? t.groundDark : n > 0.9 ? t.groundLight : t.ground);
      }
    }
  if (!t.flagstones) {
    // A few blades of grass.
    for (int i = 0; i < 3; ++i) {
      int x = 2 + static_cast<int>(Noise(i, salt, 11) * 12);
      int y = 4 + static_cast<int>(Noise(salt, i, 13) * 10);
      c.Set(x, y, t.groundLight);
      c.Set(x, y - 1, t.groundLight);
      c.Set(x + 1, y - 2, t.groundLight);
    }
  }
  return c;
}

Canvas WallTile(const Theme& t) {
  Canvas c(kTile, kTile, t.mortar);
  // Two offset courses of bricks, each 7 pixels high with a 1-pixel joint.
  for (int row = 0; row < 2; ++row) {
    int top = row * 8;
    int offset = row == 0 ? 0 : 4;
    for (int bx = -8 + offset; bx < kTile; bx += 8) {
      for (int y = top; y < top + 7; ++y)
        for (int x = bx; x < bx + 7; ++x) {
          if (x < 0 || x >= kTile) continue;
          Rgb col = Mix(t.brick, t.brickLight, 0.25 * Noise(bx + 20, row, 5));
          if (y == top) col = t.brickLight;                 // lit top edge
          else if (y == top + 6 || x == bx + 6) col = Shade(col, 0.75);  // shadowed edges
          else if (Noise(x, y, 17) < 0.1) col = Shade(col, 0.9);
          c.Set(x, y, col);
        }
    }
  }
  return c;
}

Canvas WaterTile(const Theme& t) {
  Canvas c(kTile, kTile);
  c.Paint([&](double x, double y, Rgb& out) {
    double wave = std::sin((x + 2 * y) * kPi / 8) * 0.5 + 0.5;
    out = Mix(t.waterDeep, t.water, 0.35 + 0.5 * wave);
    return true;
  });
  // Ripple crests: short light strokes that tile without seams.
  const int crests[][3] = {{2, 3, 4}, {10, 5, 4}, {5, 10, 5}, {12, 13, 3}};
  for (auto& cr : crests) {
    for (int i = 0; i < cr[2]; ++i) c.Set(cr[0] + i, cr[1] + (i == 0 || i == cr[2] - 1 ? 1 : 0), t.waterLight);
  }
  return c;
}

Canvas FlowerFloorTile(const Theme& t, int frame) {
  Canvas c = GroundTile(t, 40);
  // A four-petal flower that turns an eighteenth of a turn per frame: after
  // five frames it looks as it began, so the loop has no jump.
  double phase = frame * (kPi / 2) / 5;
  auto flower = [&](double cx, double cy, double size, double turn, Rgb petal) {
    c.Paint([&](double x, double y, Rgb& out) {
      double dx = x - cx, dy = y - cy;
      double r = std::hypot(dx, dy);
      double a = std::atan2(dy, dx) - turn;
      double lobe = std::pow(std::abs(std::cos(2 * a)), 1.5);
      if (r < size * 0.32) { out = t.petalCentre; return true; }
      if (r < size * (0.3 + 0.7 * lobe)) { out = Mix(petal, Shade(petal, 0.75), r / size); return true; }
      return false;
    });
  };
  // Stems of the big flower, then the flowers.
  c.Line(8, 9, 8, 15, Shade(t.foliage, 0.8));
  c.Set(9, 13, t.foliage);
  c.Set(10, 12, t.foliage);
  flower(8, 7, 5.2, phase, t.petal);
  flower(3, 13, 2.6, -phase, Mix(t.petal, t.petalCentre, 0.4));
  return c;
}

Canvas ExitTile(const Theme& t, int frame) {
  Canvas c = GroundTile(t, 60);
  // A round gate: a rim around a three-armed swirl of light that turns a
  // fifteenth of a turn per frame, which repeats after five frames.
  double spin = 2 * kPi * frame / 5;
  c.Paint([&](double x, double y, Rgb& out) {
    double dx = x - 8, dy = y - 8;
    double r = std::hypot(dx, dy);
    if (r > 7.6) return false;
    if (r > 6.2) { out = (dy < 0) ? Shade(t.portalRim, 1.15) : t.portalRim; return true; }
    double a = std::atan2(dy, dx);
    double s = 0.5 + 0.5 * std::sin(3 * a + r * 0.9 - spin);
    double glow = std::max(0.0, 1 - r / 6.2);
    out = Mix(Mix(t.portal, t.portalCore, s * 0.8), t.portalCore, glow * glow);
    return true;
  });
  c.FillCircle(8, 8, 1.3, Mix(t.portalCore, Rgb{255, 255, 255}, 0.6));
  return c;
}

Canvas SceneryTile(const Theme& t, int which) {
  Canvas c = GroundTile(t, 80 + which);
  Canvas f(kTile, kTile);
  switch (which) {
    case 0: {  // fruit tree seen from above: round crown with fruit
      f.FillCircle(8, 8, 7.4, t.foliageDark);
      f.FillCircle(7.2, 7.2, 6.2, t.foliage);
      f.FillCircle(6, 6, 3, Mix(t.foliage, Rgb{255, 255, 200}, 0.2));
      for (auto [x, y] : {std::pair{4, 9}, {10, 5}, {11, 11}, {6, 12}}) {
        f.Set(x, y, Rgb{220, 40, 40});
        f.Set(x + 1, y, Rgb{250, 90, 80});
      }
      break;
    }
    case 1:  // boulder
      f.FillCircle(8, 9, 6.5, Rgb{110, 104, 98});
      f.FillCircle(7, 7.5, 4.8, Rgb{150, 144, 136});
      f.FillCircle(5.8, 6, 2, Rgb{190, 184, 176});
      f.Line(9, 10, 12, 12, Rgb{90, 84, 80});
      break;
    case 2:  // fence: two rails and posts, crossing the cell
      f.FillRect(0, 5, 16, 2, t.wood);
      f.FillRect(0, 10, 16, 2, t.wood);
      f.FillRect(2, 2, 3, 13, Mix(t.wood, Rgb{255, 255, 255}, 0.15));
      f.FillRect(11, 2, 3, 13, Mix(t.wood, Rgb{255, 255, 255}, 0.15));
      f.Set(3, 2, t.woodDark);
      f.Set(12, 2, t.woodDark);
      break;
    default:  // berry bush
      f.FillCircle(5, 9, 4.5, t.foliageDark);
      f.FillCircle(11, 9, 4.5, t.foliageDark);
      f.FillCircle(8, 6, 5, t.foliage);
      for (auto [x, y] : {std::pair{5, 6}, {9, 4}, {11, 9}, {6, 10}, {8, 8}}) f.Set(x, y, Rgb{70, 90, 230});
      break;
  }
  f.Outline();
  Overlay(c, f);
  return c;
}

}  // namespace orch::assets
