/*
 * Lays out the credit lines and scrolls them. Set_Labels centres each line by its measured width
 * and starts it one window height below its designed top. Each Scroll then fades every line by its
 * position and raises it 2 pixels, and reports the end once the last line has risen to -50.
 */
#include "ending/credits.h"

#include "game/numbers.h"

namespace orch {
namespace {

constexpr CreditFont kPlain{8.25, false, false, false};
constexpr CreditFont kName{8.25, true, false, false};
constexpr CreditFont kRole{8.25, true, true, false};

// The credited names are the team's roles; nobody is named in person.
const std::array<CreditLineDesign, kCreditLineCount> kDesign = {{
    {"WELL DONE, YOU HAVE COMPLETED ORCHARDIA", {9, true, false, false}, 48},
    {"You have a grand total of xxx points", kPlain, 96},
    {"If you enjoyed Orchardia, why not try our Level editor", kPlain, 112},
    {"The Editor is available from the Orchardia Web-Site...", kPlain, 128},
    {"I would like to here of any comments on Orchardia,", kPlain, 144},
    {"If you find a bug or have an idea Email me:", kPlain, 160},
    {"orchardia@example.org", kPlain, 176},
    {"(All Rude/harrasing Mail wil be ignored)", kPlain, 192},
    {"CREDITS", {12, true, false, true}, 248},
    {"The Orchardia Team: Game Lead", kName, 272},
    {"Front End, Graphics, Game", kRole, 288},
    {"The Orchardia Team: Engine Lead", kName, 312},
    {"Graphics Engine, AI Engine, Game", kRole, 328},
    {"The Orchardia Team: Test Crew", kName, 352},
    {"Beta Testing", kRole, 368},
    {"The Orchardia Team: Sound Lead", kName, 392},
    {"Sound Engine, Testing", kRole, 408},
    {"Thanks for playing Orchardia", {12, true, false, false}, 520},
}};

}  // namespace

const std::array<CreditLineDesign, kCreditLineCount>& CreditDesign() { return kDesign; }

std::string ScoreCaption(int64_t score) {
  return "You have a grand total of " + DecimalText(score) + " points";
}

// Grey climbs from 0 at the top edge to 255 at the middle and falls back to 0 at the bottom. At
// exactly 0, at the middle and outside the window there is no value, so the line keeps its last
// grey. With height 480, a top of 120 gives 127.5, which rounds to 128.
std::optional<int> FadeGrey(int top, int windowHeight) {
  const double half = windowHeight / 2.0;
  const double t = top;
  if (t > 0 && t < half) return static_cast<int>(RoundHalfEven(t / half * 255.0));
  if (t > half && t < windowHeight) return static_cast<int>(RoundHalfEven((windowHeight - t) / half * 255.0));
  return std::nullopt;
}

// A label 101 wide in a 640 window: 320 - 50.5 = 269.5, which rounds half to even to 270.
int CentredLeft(int labelWidth, int windowWidth) {
  return static_cast<int>(RoundHalfEven(windowWidth / 2.0 - labelWidth / 2.0));
}

// A quarter of the size, rounded half to even: 1002 gives 250.5, so 250.
int QuarterOf(int screenSize) { return static_cast<int>(RoundHalfEven(screenSize / 2.0 - screenSize / 4.0)); }

Credits::Credits() {
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    Caption[i] = kDesign[i].caption;
    Top[i] = kDesign[i].top;
    Grey[i] = 255;
  }
}

void Credits::Set_Labels(const std::array<int, kCreditLineCount>& widths) {
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    Left[i] = CentredLeft(widths[i]);
    // This adds rather than sets, so each further call moves every line another window height
    // down.
    Top[i] += kEndWindowHeight;
  }
}

bool Credits::Scroll() {
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    // The fade uses the top before this pass's 2-pixel rise.
    if (std::optional<int> grey = FadeGrey(Top[i])) Grey[i] = *grey;
    Top[i] -= 2;
  }
  return Top[kLastCreditLine] <= -50;
}

}  // namespace orch
