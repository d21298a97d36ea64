/*
 * Animates the exploding pieces as plain arithmetic over a PiecesCanvas. SET_NEW_VALUES places an
 * explosion at a random origin and rolls each piece's pattern, turn rate, direction and speed.
 * Each frame, COUNT_THE_COORDINATES moves the pieces and may restart aged explosions,
 * ROTATE_PIECES turns the rings, and DRAW_PIECES erases each old square before plotting the lit
 * dots. The steps that walk explosions check the explosion number and its piece count before they
 * index the 1-based arrays.
 */
#include "ending/pieces.h"

#include <cmath>

#include "game/failure.h"
#include "game/numbers.h"
#include "game/platform.h"

namespace orch {
namespace {

// The dot layout of a piece before scaling: the ring clockwise from the top
// left, then the centre.
constexpr std::array<float, kDotCount + 1> kDotTableX = {0, -4, -1, 2, 2, 2, -1, -4, -4, -1};
// Dots are spaced 3 apart and scaled by DotScale. At 0.5, dot 3 at (2, −4) sits 1 pixel right of
// the piece and 2 pixels up.
constexpr std::array<float, kDotCount + 1> kDotTableY = {0, -4, -4, -4, -1, 2, 2, 2, -1, -1};

// Pieces fly on unseen once they leave the window; a coordinate this far out
// is never drawn, and never converted to an integer it would not fit.
constexpr double kFarAway = 1.0e7;

// Halves round to even, so 2.5 gives 2 and 3.5 gives 4. A non-finite or far-off value returns
// false, so the int cast cannot overflow and that dot or erase is skipped.
bool NearestPixel(double value, int& pixel) {
  double rounded = RoundHalfEven(value);
  if (!std::isfinite(rounded) || std::fabs(rounded) > kFarAway) return false;
  pixel = static_cast<int>(rounded);
  return true;
}

// The whole part of a non-negative draw, as the screen's random choices take it.
int WholePart(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace

void Pieces::DEFAULT_VALUES() {
  ExplosionCount = 4;
  PiecesPerExplosion = {0, 32, 64, 32, 64};
  PieceSpeed = 5;
  DotScale = 0.5f;
  PieceGravity = 0;
}

void Pieces::CheckExplosion(int explosionNo) const {
  // ExplosionCount is bounded too, because callers loop up to it. The piece count must lie in 0 to
  // 64 to index Piece.
  if (explosionNo < 1 || explosionNo > ExplosionCount || ExplosionCount > kMaxExplosions) {
    throw GameFailure("no such explosion: " + DecimalText(explosionNo));
  }
  int count = PiecesPerExplosion[static_cast<size_t>(explosionNo)];
  if (count < 0 || count > kMaxPieces) throw GameFailure("too many pieces: " + DecimalText(count));
}

void Pieces::SET_NEW_VALUES(int explosionNo) {
  CheckExplosion(explosionNo);
  const size_t e = static_cast<size_t>(explosionNo);
  Platform& host = Host();
  ExplosionAge[e] = 0;
  // Dividing by 15 turns units back into pixels. On a 1920 × 1080 screen, x is the draw times 960
  // and y is the draw times (540 − 100) = 440.
  ExplosionX[e] = static_cast<float>(host.Random() * HalfScreenWidth / 15.0);
  ExplosionY[e] = static_cast<float>(host.Random() * (HalfScreenHeight / 15.0 - 100.0));
  for (int p = 1; p <= PiecesPerExplosion[e]; ++p) {
    PieceState& piece = Piece[e][static_cast<size_t>(p)];
    std::string pattern(kDotCount, '0');
    // A draw of 0.7 gives floor(1.4) = 1, a lit dot; a draw of 0.3 gives 0, a dark one.
    for (char& dot : pattern) dot = WholePart(2.0 * host.Random()) == 1 ? '1' : '0';
    piece.Pattern = pattern;
    // A draw of 0.6 gives floor(2.4) + 1 = 3, which turns the ring every third frame.
    piece.TurnEvery = WholePart(4.0 * host.Random()) + 1;
    piece.TurnDir = WholePart(2.0 * host.Random());
    // The speed is 5 − 10 × draw, so a draw of 0.8 gives −3.
    piece.VelX = static_cast<float>(PieceSpeed - PieceSpeed * 2.0 * host.Random());
    piece.VelY = static_cast<float>(PieceSpeed - PieceSpeed * 2.0 * host.Random());
    piece.X = piece.OldX = ExplosionX[e];
    piece.Y = piece.OldY = ExplosionY[e];
  }
  for (size_t k = 1; k <= kDotCount; ++k) {
    DotX[k] = kDotTableX[k] * DotScale;
    DotY[k] = kDotTableY[k] * DotScale;
  }
}

void Pieces::COUNT_THE_COORDINATES(PiecesCanvas& canvas) {
  for (int explosionNo = 1; explosionNo <= ExplosionCount; ++explosionNo) {
    CheckExplosion(explosionNo);
    const size_t e = static_cast<size_t>(explosionNo);
    ++ExplosionAge[e];
    for (int p = 1; p <= PiecesPerExplosion[e]; ++p) {
      PieceState& piece = Piece[e][static_cast<size_t>(p)];
      piece.OldX = piece.X;
      piece.OldY = piece.Y;
      piece.X += piece.VelX;
      piece.VelY += PieceGravity;
      piece.Y += piece.VelY;
    }
    // The chance is drawn only from age 75, so younger explosions use no random draws here.
    // Erasing goes by OldX/OldY, which now hold where DRAW_PIECES last put the pieces.
    if (ExplosionAge[e] >= 75 && Host().Random() < 0.15) {
      CLEAR_PIECES(canvas, explosionNo, 0, 1);
      SET_NEW_VALUES(explosionNo);
    }
  }
}

void Pieces::ROTATE_PIECES() {
  for (int explosionNo = 1; explosionNo <= ExplosionCount; ++explosionNo) {
    CheckExplosion(explosionNo);
    const size_t e = static_cast<size_t>(explosionNo);
    for (int p = 1; p <= PiecesPerExplosion[e]; ++p) {
      PieceState& piece = Piece[e][static_cast<size_t>(p)];
      // A turn rate below 1 is skipped rather than used as a divisor. A rate of 3 turns at ages 3,
      // 6 and 9.
      if (piece.TurnEvery < 1 || ExplosionAge[e] % piece.TurnEvery != 0) continue;
      std::string ring = piece.Pattern.substr(0, 8);
      if (piece.TurnDir == 1) {
        // Clockwise, the eighth ring dot moves to the front, so "10000000" becomes "01000000". The
        // centre, character 9, stays as it is.
        ring = ring.back() + ring.substr(0, 7);
      } else {
        ring = ring.substr(1) + ring.front();
      }
      piece.Pattern = ring + piece.Pattern.substr(8);
    }
  }
}

void Pieces::EraseAt(PiecesCanvas& canvas, const PieceState& piece) const {
  // At scale 0.5 the reach is 2. An old place of (10.3, 5.6) fills from (8, 4) to (12, 8), which
  // encloses the dot offsets of −2 to +1.
  const double reach = 4.0 * DotScale;
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!NearestPixel(piece.OldX - reach, left) || !NearestPixel(piece.OldY - reach, top) ||
      !NearestPixel(piece.OldX + reach, right) || !NearestPixel(piece.OldY + reach, bottom)) {
    return;
  }
  canvas.FillBlack(left, top, right, bottom);
}

void Pieces::DRAW_PIECES(PiecesCanvas& canvas) {
  for (int explosionNo = 1; explosionNo <= ExplosionCount; ++explosionNo) {
    CheckExplosion(explosionNo);
    const size_t e = static_cast<size_t>(explosionNo);
    for (int p = 1; p <= PiecesPerExplosion[e]; ++p) {
      const PieceState& piece = Piece[e][static_cast<size_t>(p)];
      EraseAt(canvas, piece);
      // Pattern characters count from 0 while dots count from 1, hence k − 1. A shorter pattern
      // draws fewer dots.
      for (size_t k = 1; k <= kDotCount && k <= piece.Pattern.size(); ++k) {
        if (piece.Pattern[k - 1] != '1') continue;
        int x = 0, y = 0;
        if (NearestPixel(static_cast<double>(piece.X) + DotX[k], x) &&
            NearestPixel(static_cast<double>(piece.Y) + DotY[k], y)) {
          canvas.SetRed(x, y);
        }
      }
    }
  }
}

void Pieces::CLEAR_PIECES(PiecesCanvas& canvas, int explosionNo, int pieceNo, int all) {
  CheckExplosion(explosionNo);
  const size_t e = static_cast<size_t>(explosionNo);
  if (all == 1) {
    for (int p = 1; p <= PiecesPerExplosion[e]; ++p) EraseAt(canvas, Piece[e][static_cast<size_t>(p)]);
    return;
  }
  if (pieceNo < 1 || pieceNo > PiecesPerExplosion[e]) {
    throw GameFailure("no such piece: " + DecimalText(pieceNo));
  }
  EraseAt(canvas, Piece[e][static_cast<size_t>(pieceNo)]);
}

}  // namespace orch
