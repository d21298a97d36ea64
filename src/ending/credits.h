#pragma once
// The credit lines of the completion screen: their captions, fonts and
// design tops, and the rules that place, fade and scroll them. The window
// only shows what this holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orch {

// The completion screen's window, in pixels.
constexpr int kEndWindowWidth = 337;
constexpr int kEndWindowHeight = 207;

constexpr int kCreditLineCount = 18;
constexpr int kScoreLine = 1;
constexpr int kLastCreditLine = 17;

struct CreditFont {
  double points = 8.25;  // in points at 96 dots per inch
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct CreditLineDesign {
  const char* caption;
  CreditFont font;
  int top;  // design top, in pixels from the window's top edge
};

// The eighteen lines as designed; line 1 is replaced by the score at load.
const std::array<CreditLineDesign, kCreditLineCount>& CreditDesign();

// "You have a grand total of <score> points".
std::string ScoreCaption(int64_t score);

// The grey a line takes for its top t in a window of the given inner
// height: brightening from the bottom edge to white at the middle and fading
// to black towards the top edge. Outside the window, and exactly at the
// middle, a line keeps its colour (nullopt).
std::optional<int> FadeGrey(int top, int windowHeight = kEndWindowHeight);

// The left edge that centres a label of the given width in the window.
int CentredLeft(int labelWidth, int windowWidth = kEndWindowWidth);

// Where the screen's window goes: its top-left corner at a quarter of the
// screen's width and height.
int QuarterOf(int screenSize);

// The credit lines as they stand: caption, top, left and grey of each.
class Credits {
 public:
  Credits();

  std::array<std::string, kCreditLineCount> Caption;
  std::array<int, kCreditLineCount> Top{};
  std::array<int, kCreditLineCount> Left{};
  std::array<int, kCreditLineCount> Grey{};  // all white at first

  // Set_Labels: centres every line by its measured width and moves the
  // whole block below the visible area, its spacing intact.
  void Set_Labels(const std::array<int, kCreditLineCount>& widths);

  // The credits' share of a frame: each line takes the grey of its top and
  // moves up 2 pixels. True once the last line's top is -50 or less, which
  // ends the program.
  bool Scroll();
};

}  // namespace orch
