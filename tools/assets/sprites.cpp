#include "sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace orch::assets {

namespace {

// Draws a figure from a shader in its own frame: u points the way the
// figure faces, v to its right; both in pixels from the cell's centre.
Canvas Figure(double dx, double dy, const std::function<bool(double u, double v, Rgb&)>& shader) {
  double len = std::hypot(dx, dy);
  double fx = dx / len, fy = dy / len;
  Canvas c(16, 16);
  c.Paint([&](double x, double y, Rgb& out) {
    double px = x - 8, py = y - 8;
    double u = px * fx + py * fy;
    double v = px * -fy + py * fx;
    Rgb col;
    if (!shader(u, v, col)) return false;
    out = Solid(col);
    return true;
  });
  c.Outline();
  return c;
}

bool InEllipse(double u, double v, double cu, double cv, double ru, double rv) {
  double a = (u - cu) / ru, b = (v - cv) / rv;
  return a * a + b * b <= 1;
}

// The gardener: straw hat, blue overalls, red sleeves; face and hands toward
// the front, boots behind.
bool Gardener(double u, double v, Rgb& out) {
  const Rgb skin{250, 196, 150}, overalls{50, 90, 220}, overallsDark{30, 56, 150};
  const Rgb sleeve{220, 50, 50}, hat{250, 216, 90}, hatLight{255, 240, 160}, band{200, 40, 40};
  const Rgb boot{120, 70, 40};
  double r = std::hypot(u - 0.4, v);
  if (InEllipse(u, v, 4.6, 0, 1.5, 2.2)) {  // face under the brim, two eyes
    out = (u > 4.6 && std::abs(std::abs(v) - 1.0) < 0.5) ? Rgb{50, 30, 30} : skin;
    return true;
  }
  if (r <= 1.9) { out = u > 0.6 ? hatLight : hat; return true; }  // crown
  if (r <= 2.6) { out = band; return true; }
  if (r <= 3.6) { out = u < -1.5 ? Shade(hat, 0.8) : hat; return true; }  // brim
  if (InEllipse(u, v, 4.4, 4.0, 1.3, 1.3) || InEllipse(u, v, 4.4, -4.0, 1.3, 1.3)) { out = skin; return true; }
  if (InEllipse(u, v, 2.2, 4.5, 2.2, 1.4) || InEllipse(u, v, 2.2, -4.5, 2.2, 1.4)) { out = sleeve; return true; }
  if (InEllipse(u, v, -0.4, 0, 3.8, 5.4)) { out = u < -1.8 ? overallsDark : overalls; return true; }
  if (InEllipse(u, v, -4.4, 2.2, 1.7, 1.5) || InEllipse(u, v, -4.4, -2.2, 1.7, 1.5)) { out = boot; return true; }
  return false;
}

// Kind 1, the chaser: a red thorn-ball with glaring eyes and fangs.
bool Chaser(double u, double v, Rgb& out) {
  double r = std::hypot(u, v);
  double a = std::atan2(v, u);
  double spikes = 4.6 + 2.8 * std::pow(std::max(0.0, std::cos(4.5 * a)), 6);
  if (u > 3.5 && std::abs(v) > 0.8 && std::abs(v) < 3.6 && u < 7.2 - std::abs(v) * 0.6) {  // fangs
    out = std::abs(v) > 2.2 ? Rgb{250, 250, 240} : Rgb{120, 10, 20};
    return true;
  }
  if (r > spikes) return false;
  if (r > 4.6) { out = Rgb{255, 70, 40}; return true; }
  // Eyes: yellow with a slit, slanted brows above them.
  for (double side : {-1.0, 1.0}) {
    if (InEllipse(u, v, 1.6, side * 2.2, 1.3, 1.5)) {
      out = (std::abs(v - side * 2.2) < 0.5) ? Rgb{60, 0, 0} : Rgb{255, 240, 60};
      return true;
    }
    double bu = 3.2 - std::abs(v - side * 2.2) * 0.5 * (side * v > 2.2 * side * side ? 1 : -1);
    if (std::abs(u - bu) < 0.5 && std::abs(v - side * 2.2) < 1.8) { out = Rgb{60, 0, 10}; return true; }
  }
  out = Mix(Rgb{210, 30, 40}, Rgb{130, 10, 30}, std::clamp((r - 1) / 4, 0.0, 1.0));
  return true;
}

// Kind 2, the vertical patroller: a calm teal beetle.
bool Beetle(double u, double v, Rgb& out) {
  const Rgb shell{40, 200, 170}, shellDark{20, 130, 120}, head{30, 90, 90};
  if (u > 5.5 && u < 7.0 && std::abs(std::abs(v) - (u - 5.5) * 0.9 - 1.2) < 0.55) { out = head; return true; }  // feelers
  for (double side : {-1.0, 1.0})
    for (double lu : {-2.5, 0.0, 2.5})
      if (std::abs(v - side * 5.4) < 1.6 && std::abs(u - lu) < 0.5) { out = head; return true; }  // legs
  if (InEllipse(u, v, 4.3, 0, 1.8, 2.6)) {
    out = (u > 4.8 && std::abs(std::abs(v) - 1.2) < 0.5) ? Rgb{240, 255, 250} : head;
    return true;
  }
  if (InEllipse(u, v, -0.8, 0, 4.8, 5.0)) {
    if (std::abs(v) < 0.45) { out = shellDark; return true; }
    out = (InEllipse(u, v, 0.8, -2.2, 1.2, 1.0) || InEllipse(u, v, 0.8, 2.2, 1.2, 1.0)) ? Rgb{190, 255, 235}
                                                                                      : shell;
    if (u < -3.2) out = shellDark;
    return true;
  }
  return false;
}

// Kind 3, the horizontal patroller: a round blue hover-bot with a visor.
bool HoverBot(double u, double v, Rgb& out) {
  double r = std::hypot(u, v);
  if (r <= 6.6 && r > 5.3) {  // bumper ring with four lights
    double a = std::atan2(v, u);
    bool light = std::cos(4 * a) > 0.85;
    out = light ? Rgb{140, 220, 255} : Rgb{40, 70, 170};
    return true;
  }
  if (r > 5.3) return false;
  if (u > 1.2 && u < 3.6 && std::abs(v) < 3.8) { out = u < 2.0 ? Rgb{230, 250, 255} : Rgb{90, 230, 255}; return true; }
  if (InEllipse(u, v, -1.2, -1.2, 1.4, 1.4)) { out = Rgb{170, 200, 255}; return true; }
  out = Mix(Rgb{80, 120, 240}, Rgb{50, 80, 200}, std::clamp((r) / 5.3, 0.0, 1.0));
  return true;
}

}  // namespace

Canvas MakePlayerSheet() {
  static constexpr double kDir[8][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  Canvas sheet(128, 16);
  for (int f = 0; f < 8; ++f) sheet.Blit(Figure(kDir[f][0], kDir[f][1], Gardener), 16 * f, 0);
  return sheet;
}

Canvas MakeDroneSheet() {
  static constexpr double kDir[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  const std::function<bool(double, double, Rgb&)> kinds[3] = {Chaser, Beetle, HoverBot};
  Canvas sheet(64, 48);
  for (int k = 0; k < 3; ++k)
    for (int d = 0; d < 4; ++d) sheet.Blit(Figure(kDir[d][0], kDir[d][1], kinds[k]), 16 * d, 16 * k);
  return sheet;
}

}  // namespace orch::assets
