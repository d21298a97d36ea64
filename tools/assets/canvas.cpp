/*
 * Implements the canvas as a row-major pixel vector. Set ignores points outside the canvas, so the
 * figure routines can run past the edges, and Get returns black outside it. FillCircle and Ring go
 * through Paint, which tests each pixel's centre. Blit, Crop and Outline copy through Get and Set.
 * Noise is a separate integer hash for repeatable texture.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orch::assets {

namespace {
// The value is rounded, then clamped to 0..255, so 300.4 becomes 255 and -2 becomes 0.
uint8_t Clamp(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  // Mixing (0,0,0) toward (200,100,50) at t 0.25 gives (50,25,13), because lround takes 12.5 up to
  // 13.
  return {Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t)};
}

Rgb Shade(Rgb c, double f) { return {Clamp(c.r * f), Clamp(c.g * f), Clamp(c.b * f)}; }

Rgb Solid(Rgb c) { return c.IsBlack() ? kOutline : c; }

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Rgb Canvas::Get(int x, int y) const {
  return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : kBlack;
}

void Canvas::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// This is integer Bresenham, with err tracking both axes. Both endpoints are drawn, and a diagonal
// step moves x and y in the same pass.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::FillCircle(double cx, double cy, double r, Rgb c) {
  Paint([&](double x, double y, Rgb& out) {
    // Testing pixel centres means a circle of radius 0.5 at (2.5, 2.5) fills only pixel (2,2).
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) return false;
    out = c;
    return true;
  });
}

void Canvas::Ring(double cx, double cy, double r, double width, Rgb c) {
  Paint([&](double x, double y, Rgb& out) {
    double d = std::hypot(x - cx, y - cy);
    // A pixel is painted when its centre lies within width/2 of radius r.
    if (std::abs(d - r) > width / 2) return false;
    out = c;
    return true;
  });
}

void Canvas::Paint(const std::function<bool(double, double, Rgb&)>& shader) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // The shader receives the current colour, so it can return false to leave the pixel as it
      // is.
      Rgb c = Get(x, y);
      if (shader(x + 0.5, y + 0.5, c)) Set(x, y, c);
    }
}

void Canvas::Blit(const Canvas& src, int x, int y, bool keyed) {
  for (int j = 0; j < src.height_; ++j)
    for (int i = 0; i < src.width_; ++i) {
      Rgb c = src.Get(i, j);
      if (keyed && c.IsBlack()) continue;
      Set(x + i, y + j, c);
    }
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
  // Any part of the crop that lies outside the source comes out black, because Get returns black
  // there.
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
  return out;
}

void Canvas::Outline(Rgb colour, bool diagonals) {
  // Neighbours are read from a copy, so outline pixels added in this call do not spread further.
  // Pixels already in the outline colour do not count, so calling it again adds nothing around an
  // existing rim.
  Canvas before = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (!before.Get(x, y).IsBlack()) continue;
      bool touches = false;
      for (int d = 0; d < (diagonals ? 8 : 4) && !touches; ++d) {
        static constexpr int kDx[] = {1, -1, 0, 0, 1, 1, -1, -1}, kDy[] = {0, 0, 1, -1, 1, -1, 1, -1};
        int nx = x + kDx[d], ny = y + kDy[d];
        touches = before.Inside(nx, ny) && !before.Get(nx, ny).IsBlack() && !(before.Get(nx, ny) == colour);
      }
      if (touches) Set(x, y, colour);
    }
}

double Noise(int x, int y, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only the low 24 bits are kept and divided by 2^24, so the result stays below 1.
  return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace orch::assets
