#pragma once
// The exploding pieces behind the credits of the completion screen. Four
// explosions throw out tiny red 3 x 3 dot patterns that fly in straight lines
// while their outer ring of dots turns; after at least 75 frames an explosion
// may burst again somewhere else. This is the arithmetic only: the drawing
// goes through a PiecesCanvas, which the window backs with a picture that
// keeps what was drawn, and which tests back with a recorder.
#include <array>
#include <cstdint>
#include <string>

namespace orch {

// Where the pieces are drawn. Nothing is ever undrawn by the canvas itself:
// a piece is erased by filling its old place with black.
class PiecesCanvas {
 public:
  virtual ~PiecesCanvas() = default;
  // The whole canvas becomes black.
  virtual void Clear() = 0;
  // Fills the rectangle with black; both corners belong to it.
  virtual void FillBlack(int left, int top, int right, int bottom) = 0;
  // Sets one pixel to red, RGB(255, 0, 0).
  virtual void SetRed(int x, int y) = 0;
};

constexpr int kMaxExplosions = 4;
constexpr int kMaxPieces = 64;
constexpr int kDotCount = 9;

// The pieces' whole state. Explosions are numbered 1 to 4, pieces 1 to 64,
// dots 1 to 9; index 0 of each is never used.
class Pieces {
 public:
  // --- settings (DEFAULT_VALUES) ---
  int ExplosionCount = 0;
  std::array<int, kMaxExplosions + 1> PiecesPerExplosion{};
  float PieceSpeed = 0;
  float DotScale = 0;
  float PieceGravity = 0;

  // --- screen measures, half the screen in 1/1440 inch ---
  double HalfScreenWidth = 0;
  double HalfScreenHeight = 0;

  // --- per explosion ---
  std::array<float, kMaxExplosions + 1> ExplosionX{};
  std::array<float, kMaxExplosions + 1> ExplosionY{};
  std::array<int32_t, kMaxExplosions + 1> ExplosionAge{};

  // --- per piece ---
  struct PieceState {
    float X = 0, Y = 0;
    float OldX = 0, OldY = 0;
    float VelX = 0, VelY = 0;
    std::string Pattern = "000000000";  // 1-8 the ring clockwise from top left, 9 the centre
    int TurnEvery = 1;                  // 1 to 4
    int TurnDir = 0;                    // 1 clockwise, 0 anticlockwise
  };
  std::array<std::array<PieceState, kMaxPieces + 1>, kMaxExplosions + 1> Piece{};

  // --- dot offsets before DotScale ---
  std::array<float, kDotCount + 1> DotX{};
  std::array<float, kDotCount + 1> DotY{};

  // The settings: four explosions of 32, 64, 32 and 64 pieces, speed 5,
  // dot scale 0.5, no gravity.
  void DEFAULT_VALUES();

  // (Re)starts an explosion at a random origin with fresh pieces. The random
  // draws come in a fixed order: origin x, origin y, then per piece nine
  // pattern draws, the turn rate, the turn direction, and the two speeds.
  void SET_NEW_VALUES(int explosionNo);

  // One frame on: every piece moves, and each explosion aged 75 frames or
  // more restarts with a chance of 0.15 (erasing its pieces first).
  void COUNT_THE_COORDINATES(PiecesCanvas& canvas);

  // Turns the ring of every piece whose explosion's age is a multiple of the
  // piece's turn rate.
  void ROTATE_PIECES();

  // Erases every piece at its old place, then draws its red dots at the new
  // one. (The credit lines are moved by the screen after this.)
  void DRAW_PIECES(PiecesCanvas& canvas);

  // Erases pieces of an explosion at their old places: every piece when all
  // is 1, else only piece pieceNo.
  void CLEAR_PIECES(PiecesCanvas& canvas, int explosionNo, int pieceNo, int all);

  // The erase of one piece: the square of +-4 dot spacings around its old
  // place, corners rounded to the nearest pixel (halves to even) and filled
  // inclusively, so it covers every dot the piece drew there.
  void EraseAt(PiecesCanvas& canvas, const PieceState& piece) const;

 private:
  void CheckExplosion(int explosionNo) const;
};

}  // namespace orch
