// The seven collectable items with their vanishing frames, and the key.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tileset.h"

namespace orch::assets {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kStem{110, 70, 30};
constexpr Rgb kLeaf{60, 170, 50};

void Fruit(Canvas& f, double cx, double cy, double r, Rgb body) {
  f.FillCircle(cx, cy, r, Shade(body, 0.8));
  f.FillCircle(cx - r * 0.15, cy - r * 0.15, r * 0.8, body);
  f.FillCircle(cx - r * 0.4, cy - r * 0.4, std::max(0.8, r * 0.25), Mix(body, kWhite, 0.7));
}

// Draws on an empty canvas, so unpainted pixels stay as the canvas's default. Any item index above
// 5 falls to the default case and becomes the bolt.
Canvas ItemFigure(int item) {
  Canvas f(kTile, kTile);
  switch (item) {
    case 0:  // 5 points: a pair of cherries
      f.Line(5, 10, 8, 3, kStem);
      f.Line(11, 11, 8, 3, kStem);
      f.Line(8, 3, 11, 2, kLeaf);
      f.Line(9, 3, 12, 3, kLeaf);
      Fruit(f, 5, 11.5, 3, Rgb{200, 20, 40});
      Fruit(f, 11, 12, 3, Rgb{200, 20, 40});
      break;
    case 1:  // 10 points: a green apple
      Fruit(f, 8, 9.5, 5.6, Rgb{110, 200, 50});
      f.Line(8, 4, 8, 2, kStem);
      f.Line(9, 3, 12, 2, kLeaf);
      f.Set(10, 3, kLeaf);
      break;
    case 2:  // 20 points: a pear
      f.FillCircle(8, 11, 4.6, Rgb{200, 170, 30});
      f.FillCircle(8, 6.5, 3, Rgb{200, 170, 30});
      f.FillCircle(7.4, 10.4, 3.9, Rgb{240, 215, 60});
      f.FillCircle(7.5, 6.2, 2.3, Rgb{240, 215, 60});
      f.FillCircle(6, 9.5, 1.1, Rgb{255, 245, 170});
      f.Line(8, 3, 9, 1, kStem);
      break;
    case 3:  // 25 points: a bunch of grapes
      f.Line(8, 1, 8, 3, kStem);
      f.Line(9, 2, 12, 2, kLeaf);
      for (auto [x, y] : {std::pair{5.5, 5.5}, {8.5, 5.5}, {11.5, 5.5}, {7, 8.5}, {10, 8.5},
                          {5.5, 8.5}, {8.5, 11.5}, {7, 14}})
        Fruit(f, x, y, 1.9, Rgb{140, 60, 200});
      break;
    case 4:  // 50 points and energy: a shining heart
      f.Paint([](double x, double y, Rgb& out) {
        // Coordinates are centred and divided by 6.5, so the heart's implicit curve spans roughly
        // the tile. Points with h <= 0 lie inside it.
        double u = (x - 8) / 6.5, v = (y - 8.5) / 6.5;
        double h = std::pow(u * u + v * v - 0.35, 3) - u * u * std::pow(-v, 3) * 1.1;
        if (h > 0) return false;
        out = Mix(Rgb{255, 60, 140}, Rgb{180, 20, 90}, std::clamp((v + 0.7) / 1.6, 0.0, 1.0));
        return true;
      });
      f.FillCircle(5.5, 6.5, 1.2, Rgb{255, 200, 230});
      f.Set(12, 3, Rgb{255, 240, 120});
      f.Set(13, 2, Rgb{255, 240, 120});
      f.Set(14, 3, Rgb{255, 240, 120});
      f.Set(13, 4, Rgb{255, 240, 120});
      break;
    case 5:  // brake: a snail, slow and steady
      f.FillRect(2, 12, 12, 2, Rgb{170, 170, 150});
      f.FillRect(12, 9, 2, 4, Rgb{170, 170, 150});
      f.Set(12, 7, Rgb{170, 170, 150});
      f.Set(14, 7, Rgb{170, 170, 150});
      f.Set(12, 8, Rgb{170, 170, 150});
      f.Set(14, 8, Rgb{170, 170, 150});
      f.FillCircle(7, 8.5, 5, Rgb{190, 110, 40});
      f.Ring(7, 8.5, 2.8, 1.1, Rgb{110, 60, 20});
      f.FillCircle(7, 8.5, 1, Rgb{110, 60, 20});
      break;
    default:  // speed: a lightning bolt
      f.Paint([](double x, double y, Rgb& out) {
        // Vertices are given as x, y pairs in order, and the polygon closes from the last point
        // back to the first.
        if (!InPolygon(x, y, {10, 1, 3.5, 9, 7.5, 9, 5, 15, 12.5, 6.5, 8.5, 6.5, 11.5, 1})) return false;
        out = y < 8 ? Rgb{255, 250, 150} : Rgb{255, 210, 40};
        return true;
      });
      break;
  }
  return f;
}

}  // namespace

// stage indexes kScale, so it must be 0..4; 0 is the whole item. The ground salt 20 + item gives
// each item its own grass.
Canvas ItemTile(const Theme& t, int item, int stage) {
  Canvas c = GroundTile(t, 20 + item);
  // Vanishing: the item shrinks while four sparks fly outwards and fade.
  static constexpr double kScale[] = {1.0, 0.75, 0.5, 0.3, 0.12};
  Canvas f = ScaleFigure(ItemFigure(item), kScale[stage]);
  f.Outline();
  Overlay(c, f);
  if (stage > 0) {
    // The sparks' distance grows with stage; at 0.72 * r diagonally, stage 1 gives r = 3.9 and
    // pixels at 8 ± 3, while stage 4 gives r = 8.1 and pixels at 2 and 14.
    double r = 2.5 + stage * 1.4;
    // Sparks blend toward the ground colour by 0.22 per stage after the first, reaching 0.66 at
    // stage 4. That last stage draws only single pixels.
    Rgb spark = Mix(Rgb{255, 255, 200}, t.ground, (stage - 1) * 0.22);
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      int x = static_cast<int>(std::lround(8 + dx * r * 0.72)), y = static_cast<int>(std::lround(8 + dy * r * 0.72));
      c.Set(x, y, spark);
      if (stage < 4) {
        c.Set(x + 1, y, spark);
        c.Set(x - 1, y, spark);
        c.Set(x, y + 1, spark);
        c.Set(x, y - 1, spark);
      }
    }
  }
  return c;
}

Canvas KeyTile(const Theme& t) {
  Canvas c = GroundTile(t, 58);
  Canvas f(kTile, kTile);
  const Rgb gold{250, 200, 40}, goldDark{190, 130, 20};
  f.Ring(5, 8, 3, 2.2, gold);
  f.FillRect(8, 7, 7, 3, gold);
  f.FillRect(8, 9, 7, 1, goldDark);
  f.FillRect(11, 10, 2, 3, gold);
  f.FillRect(13, 10, 2, 2, gold);
  f.Set(4, 6, Rgb{255, 250, 200});
  f.Outline();
  Overlay(c, f);
  return c;
}

// Places the figure at the tile's origin; both are expected to be tile-sized.
void Overlay(Canvas& tile, const Canvas& figure) { tile.Blit(figure, 0, 0, true); }

// Nearest-neighbour shrink about the centre: each output pixel centre is mapped outward by 1 /
// scale. For example, at scale 0.5, x = 8 samples source column 9. A scale of 1 or more returns
// the figure unchanged.
Canvas ScaleFigure(const Canvas& figure, double scale) {
  if (scale >= 1.0) return figure;
  Canvas out(figure.Width(), figure.Height());
  double cx = figure.Width() / 2.0, cy = figure.Height() / 2.0;
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      double sx = cx + (x + 0.5 - cx) / scale, sy = cy + (y + 0.5 - cy) / scale;
      out.Set(x, y, figure.Get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))));
    }
  return out;
}

bool InPolygon(double x, double y, std::initializer_list<double> points) {
  std::vector<double> p(points);
  size_t n = p.size() / 2;
  bool inside = false;
  // Even-odd ray casting. j trails i, so the first edge runs from the last vertex to the first.
  // With no points, the loop never runs and the result is false.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
    // The straddle test skips horizontal edges, which also keeps yj - yi from being zero in the
    // division.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace orch::assets
