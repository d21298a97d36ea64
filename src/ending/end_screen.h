#pragma once
// The completion screen's own logic, apart from its window: the load, the
// frame loop that runs the pieces and scrolls the credits, and the click.
// The window (or a test) supplies the canvas and the screen's size, and
// shows the frames; everything else happens here, headless.
#include <cstdint>
#include <functional>

#include "ending/credits.h"
#include "ending/pieces.h"

namespace orch {

// Set (-1) once the screen has been clicked; from then on it never starts
// again. It lives as long as the program.
int16_t& Clicked();

class CompletionScreen {
 public:
  explicit CompletionScreen(PiecesCanvas& canvas) : canvas_(canvas) {}

  // Form_Load up to the measuring of the screen (whose size is given in
  // pixels): the end sound, the score line from World().Score, the seeding
  // of the random source, the pieces' settings and the half-screen measures.
  // Returns false, having done nothing, once the screen has been clicked.
  // The window then places itself, calls credits().Set_Labels and shows.
  bool Load(int screenWidth, int screenHeight);

  // The start of ANIMATE_PIECES: the canvas is cleared and every explosion
  // bursts.
  void Start();

  // One frame: the pieces move, turn and are drawn, then the credits fade
  // and move. True when the last line has scrolled away: the program ends.
  bool Frame();

  // A click on the window outside the credit lines: the end sound, Clicked,
  // and the window closes.
  void Click();

  bool closed() const { return closed_; }
  int frames() const { return frames_; }
  Pieces& pieces() { return pieces_; }
  Credits& credits() { return credits_; }

 private:
  PiecesCanvas& canvas_;
  Pieces pieces_;
  Credits credits_;
  bool closed_ = false;
  int frames_ = 0;
};

// ANIMATE_PIECES: starts the explosions and runs frames until the program
// ends. After each frame `present` shows it and waits for the frame's time
// (a steady 60 a second on the desktop); then the loop yields once to the
// window system. The program ends through Host().EndProgram() when the
// credits have scrolled away or as soon as a click has closed the window.
[[noreturn]] void AnimatePieces(CompletionScreen& screen, const std::function<void()>& present);

}  // namespace orch
