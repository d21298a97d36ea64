#pragma once
// A small RGB picture in memory with the drawing calls our pixel art needs.
// Pure black (0,0,0) is the transparent colour of sprites and glyphs, so the
// helpers that draw figures never produce it by accident.
#include <cstdint>
#include <functional>
#include <vector>

namespace orch::assets {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOutline{8, 8, 8};  // the darkest colour a figure may use

// a * (1 - t) + b * t, rounded.
Rgb Mix(Rgb a, Rgb b, double t);
// Scales brightness; 1 keeps the colour.
Rgb Shade(Rgb c, double factor);
// Never pure black: raises (0,0,0) to the outline colour.
Rgb Solid(Rgb c);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = kBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb Get(int x, int y) const;
  void Set(int x, int y, Rgb c);  // ignores points outside
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  void FillCircle(double cx, double cy, double r, Rgb c);
  void Ring(double cx, double cy, double r, double width, Rgb c);
  // Sets every pixel from a function of the pixel's centre.
  void Paint(const std::function<bool(double x, double y, Rgb& out)>& shader);
  // Copies src onto this canvas at (x, y); with keyed set, black source
  // pixels are skipped.
  void Blit(const Canvas& src, int x, int y, bool keyed = false);
  Canvas Crop(int x, int y, int w, int h) const;
  // Gives every black pixel next to a non-black one the outline colour;
  // with `diagonals` the corners count as neighbours too (a thicker rim).
  void Outline(Rgb colour = kOutline, bool diagonals = false);

  const std::vector<Rgb>& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// A repeatable hash of a cell position and a salt, in [0, 1).
double Noise(int x, int y, int salt);

}  // namespace orch::assets
