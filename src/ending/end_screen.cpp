/*
 * Runs the completion screen without its window. Load sets the score caption, random seed, piece
 * settings and half-screen measures. Start clears the canvas and bursts each explosion, and each
 * Frame moves the pieces, then scrolls the credits. Click sets the lasting Clicked flag, and after
 * that Load does nothing.
 */
#include "ending/end_screen.h"

#include "audio/sound.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/world_state.h"

namespace orch {
namespace {

const char* const kEndSound = "\\sound\\end.wav";

// Units of 1/1440 inch to a pixel at 96 dots per inch.
constexpr double kUnitsPerPixel = 15.0;

}  // namespace

int16_t& Clicked() {
  static int16_t clicked = kFalse;
  return clicked;
}

bool CompletionScreen::Load(int screenWidth, int screenHeight) {
  if (Clicked() == kTrue) return false;
  PlaySound(kEndSound);
  credits_.Caption[kScoreLine] = ScoreCaption(World().Score);
  Host().SeedRandom(SeedFromTimeOfDay(Host().TimeOfDay()));
  pieces_.DEFAULT_VALUES();
  // A screen 1920 pixels wide gives 1920 × 15 / 2 = 14400 units.
  pieces_.HalfScreenWidth = screenWidth * kUnitsPerPixel / 2.0;
  pieces_.HalfScreenHeight = screenHeight * kUnitsPerPixel / 2.0;
  return true;
}

void CompletionScreen::Start() {
  canvas_.Clear();
  for (int e = 1; e <= pieces_.ExplosionCount; ++e) pieces_.SET_NEW_VALUES(e);
}

bool CompletionScreen::Frame() {
  ++frames_;
  // Moving comes first so that a restarting explosion erases its pieces where they were last
  // drawn.
  pieces_.COUNT_THE_COORDINATES(canvas_);
  pieces_.ROTATE_PIECES();
  pieces_.DRAW_PIECES(canvas_);
  return credits_.Scroll();
}

void CompletionScreen::Click() {
  PlaySound(kEndSound);
  Clicked() = kTrue;
  closed_ = true;
}

void AnimatePieces(CompletionScreen& screen, const std::function<void()>& present) {
  screen.Start();
  for (;;) {
    if (screen.Frame()) Host().EndProgram();
    if (present) present();
    Host().Yield();
    // Once the window has been clicked shut there is nothing left to show.
    if (screen.closed()) Host().EndProgram();
  }
}

}  // namespace orch
