/*
 * Tests the explosion pieces of the completion screen, frame by frame. SET_NEW_VALUES draws an
 * explosion's origin, then thirteen values for each piece in a fixed order. COUNT_THE_COORDINATES
 * ages explosions, moves pieces and, from the 75th frame, may restart an explosion. ROTATE_PIECES
 * turns each piece's nine-dot pattern, and DRAW_PIECES blacks out the square at a piece's old
 * place before drawing its dots in red. A frame calls those three in that order. The fixture
 * models a 640 x 480 screen, and the ScriptedHost lets a test dictate exact draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ending/pieces.h"
#include "ending_support.h"
#include "game/failure.h"
#include "game/random.h"

namespace orch::test {
namespace {

class PiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pieces.DEFAULT_VALUES();
    // Scaled by 15, so HalfScreenWidth is 4800 and an origin's x, draw * 4800 / 15, reaches up to
    // 320 pixels.
    pieces.HalfScreenWidth = 640 * 15 / 2.0;  // a 640 x 480 screen
    pieces.HalfScreenHeight = 480 * 15 / 2.0;
  }

  // One explosion of the given pieces, standing still at their places.
  void OnlyExplosionOne(int count) {
    pieces.ExplosionCount = 1;
    pieces.PiecesPerExplosion[1] = count;
    for (int k = 1; k <= kDotCount; ++k) {
      // Index 0 is unused. Dots 1 to 8 run clockwise round a 3 x 3 grid 1.5 pixels apart, starting
      // top left, and dot 9 is its centre.
      pieces.DotX[static_cast<size_t>(k)] = std::array{0, -4, -1, 2, 2, 2, -1, -4, -4, -1}[static_cast<size_t>(k)] * 0.5f;
      pieces.DotY[static_cast<size_t>(k)] = std::array{0, -4, -4, -4, -1, 2, 2, 2, -1, -1}[static_cast<size_t>(k)] * 0.5f;
    }
  }
  Pieces::PieceState& P(int e, int p) { return pieces.Piece[static_cast<size_t>(e)][static_cast<size_t>(p)]; }

  ScriptedHost host;
  Pieces pieces;
};

TEST_F(PiecesTest, AnExplosionTakesItsDrawsInOrder) {
  // The forced seed makes the host's draws match a RandomSource seeded with the same number.
  host.forcedSeed = 20261214;
  host.SeedRandom(0);
  pieces.SET_NEW_VALUES(1);

  // The same draws worked through by hand.
  RandomSource r;
  r.Seed(20261214);
  const double originX = r.Next() * 4800 / 15;        // up to half the screen's width
  // 3600 / 15 - 100 = 140, so y ranges up to 140 pixels.
  const double originY = r.Next() * (3600 / 15 - 100);  // 100 pixels short of half its height
  EXPECT_FLOAT_EQ(pieces.ExplosionX[1], static_cast<float>(originX));
  EXPECT_FLOAT_EQ(pieces.ExplosionY[1], static_cast<float>(originY));
  EXPECT_EQ(pieces.ExplosionAge[1], 0);

  for (int p = 1; p <= 32; ++p) {
    std::string pattern;
    // A dot is on when 2 * draw truncates to 1, that is for draws of 0.5 and above.
    for (int k = 0; k < 9; ++k) pattern += static_cast<int>(2 * r.Next()) == 1 ? '1' : '0';
    const int turnEvery = static_cast<int>(4 * r.Next()) + 1;
    const int turnDir = static_cast<int>(2 * r.Next());
    // 5 - 10 * draw, so a speed between -5 and 5.
    const double velX = 5 - 5 * 2 * r.Next();
    const double velY = 5 - 5 * 2 * r.Next();
    SCOPED_TRACE(p);
    EXPECT_EQ(P(1, p).Pattern, pattern);
    EXPECT_EQ(P(1, p).TurnEvery, turnEvery);
    EXPECT_EQ(P(1, p).TurnDir, turnDir);
    EXPECT_FLOAT_EQ(P(1, p).VelX, static_cast<float>(velX));
    EXPECT_FLOAT_EQ(P(1, p).VelY, static_cast<float>(velY));
    // Every piece starts at its explosion's origin, with its old place the same.
    EXPECT_EQ(P(1, p).X, pieces.ExplosionX[1]);
    EXPECT_EQ(P(1, p).OldX, pieces.ExplosionX[1]);
    EXPECT_EQ(P(1, p).Y, pieces.ExplosionY[1]);
    EXPECT_EQ(P(1, p).OldY, pieces.ExplosionY[1]);
  }
  EXPECT_EQ(host.randomCalls, 2 + 32 * 13);  // nothing drawn for pieces 33 to 64
  EXPECT_EQ(pieces.DotX[1], -2.0f);
  EXPECT_EQ(pieces.DotY[9], -0.5f);
}

// Turn rate: 0.75 gives int(3) + 1 = 4; direction: 0.5 gives 1; speeds: 0.0 gives 5 and 0.9 gives
// 5 - 9 = -4.
TEST_F(PiecesTest, ScriptedDrawsGiveTheirPieceExactly) {
  host.draws = {0.5, 0.25,                                        // origin
                0.6, 0.1, 0.99, 0.0, 0.5, 0.49, 0.7, 0.2, 0.51,  // pattern 1 0 1 0 1 0 1 0 1
                0.75, 0.5, 0.0, 0.9};                            // turn rate, direction, speeds
  pieces.SET_NEW_VALUES(1);
  EXPECT_EQ(pieces.ExplosionX[1], 160.0f);  // 0.5 * 4800 / 15
  EXPECT_EQ(pieces.ExplosionY[1], 35.0f);   // 0.25 * (240 - 100)
  EXPECT_EQ(P(1, 1).Pattern, "101010101");
  EXPECT_EQ(P(1, 1).TurnEvery, 4);
  EXPECT_EQ(P(1, 1).TurnDir, 1);
  EXPECT_EQ(P(1, 1).VelX, 5.0f);
  EXPECT_FLOAT_EQ(P(1, 1).VelY, -4.0f);
}

TEST_F(PiecesTest, AnInvisiblePieceStillMovesAndErases) {
  OnlyExplosionOne(1);
  // Fields in order: X, Y, OldX, OldY, VelX, VelY, Pattern, TurnEvery, TurnDir.
  P(1, 1) = {10, 20, 10, 20, 3, -1, "000000000", 1, 0};
  RecordingCanvas canvas;
  pieces.COUNT_THE_COORDINATES(canvas);
  pieces.DRAW_PIECES(canvas);
  pieces.COUNT_THE_COORDINATES(canvas);
  pieces.DRAW_PIECES(canvas);
  EXPECT_EQ(P(1, 1).X, 16.0f);
  EXPECT_EQ(P(1, 1).Y, 18.0f);
  // Each DRAW_PIECES blacks out the square two pixels round the place before the last move, (10,
  // 20) and then (13, 19), even with every dot off.
  EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{{CanvasCall::kFill, 8, 18, 12, 22},
                                                   {CanvasCall::kFill, 11, 17, 15, 21}}));
}

TEST_F(PiecesTest, APieceIsErasedAtItsOldPlaceThenDrawnInRedAtTheNearestPixels) {
  OnlyExplosionOne(1);
  P(1, 1) = {10.5f, 20, 6.5f, 20, 0, 0, "110000011", 1, 0};
  RecordingCanvas canvas;
  // The erase uses OldX and OldY, the dots use X and Y, and the dots 1, 2, 8 and 9 that are on
  // come in dot order.
  pieces.DRAW_PIECES(canvas);
  // Halves go to the even pixel: 8.5 -> 8, 19.5 -> 20, 4.5 -> 4, 10 -> 10.
  EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{{CanvasCall::kFill, 4, 18, 8, 22},
                                                   {CanvasCall::kRed, 8, 18, 8, 18},
                                                   {CanvasCall::kRed, 10, 18, 10, 18},
                                                   {CanvasCall::kRed, 8, 20, 8, 20},
                                                   {CanvasCall::kRed, 10, 20, 10, 20}}));
}

TEST_F(PiecesTest, TheRingTurnsEveryFrameOrEveryFourthFrame) {
  struct Case {
    int turnEvery;
    int turnDir;
    std::vector<std::string> afterFrames;  // frames 1 to 8
  };
  // Only dot 1 of the ring is on, and dot 9 at the centre never moves. Direction 1 steps it
  // clockwise and 0 the other way. The patterns fit a turn whenever the age just raised is a
  // multiple of TurnEvery, frames 4 and 8 for a rate of 4.
  const std::vector<Case> cases = {
      {1, 1, {"010000001", "001000001", "000100001", "000010001", "000001001", "000000101", "000000011", "100000001"}},
      {1, 0, {"000000011", "000000101", "000001001", "000010001", "000100001", "001000001", "010000001", "100000001"}},
      {4, 1, {"100000001", "100000001", "100000001", "010000001", "010000001", "010000001", "010000001", "001000001"}},
      {4, 0, {"100000001", "100000001", "100000001", "000000011", "000000011", "000000011", "000000011", "000000101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "every " << c.turnEvery << " dir " << c.turnDir);
    OnlyExplosionOne(1);
    pieces.ExplosionAge[1] = 0;
    P(1, 1) = {0, 0, 0, 0, 1, 1, "100000001", c.turnEvery, c.turnDir};
    RecordingCanvas canvas;
    for (const std::string& expected : c.afterFrames) {
      pieces.COUNT_THE_COORDINATES(canvas);
      pieces.ROTATE_PIECES();
      EXPECT_EQ(P(1, 1).Pattern, expected) << "frame " << pieces.ExplosionAge[1];
    }
  }
}

TEST_F(PiecesTest, AnExplosionMayRestartFromItsSeventyFifthFrameOnly) {
  struct Case {
    double draw;
    bool restarts;
  };
  for (const Case& c : {Case{0.0, true}, Case{0.1499, true}, Case{0.15, false}, Case{0.9, false}}) {
    SCOPED_TRACE(c.draw);
    OnlyExplosionOne(1);
    pieces.ExplosionAge[1] = 0;
    P(1, 1) = {100, 100, 100, 100, 1, 1, "111111111", 1, 0};
    RecordingCanvas canvas;
    host.randomCalls = 0;
    // With speed 1 and no restart, the piece stands at 100 + 75 = 175 after frame 75.
    for (int frame = 1; frame <= 74; ++frame) pieces.COUNT_THE_COORDINATES(canvas);
    EXPECT_EQ(host.randomCalls, 0);  // no chance taken before frame 75
    // The chance, then the origin's x and y; the fresh piece's own 13 draws come from the seeded
    // source.
    host.draws = {c.draw, 0.5, 0.5};
    pieces.COUNT_THE_COORDINATES(canvas);
    EXPECT_EQ(pieces.ExplosionAge[1], c.restarts ? 0 : 75);
    EXPECT_EQ(P(1, 1).X, c.restarts ? 160.0f : 175.0f);
    // A restart puts the one piece at the new origin, 0.5 * 4800 / 15 = 160.
    EXPECT_EQ(host.randomCalls, c.restarts ? 1 + 2 + 13 : 1);  // the chance, then one fresh piece
    host.draws.clear();
  }
}

TEST_F(PiecesTest, ARestartErasesEveryOldPieceBeforeTheNewOnesAppear) {
  OnlyExplosionOne(3);
  P(1, 1) = {50, 60, 50, 60, 2, 0, "111111111", 1, 0};
  P(1, 2) = {80.5f, 40.5f, 80.5f, 40.5f, -1.5f, 3, "101010101", 2, 1};
  P(1, 3) = {20, 90, 20, 90, 0.25f, -0.25f, "111100001", 3, 0};
  // Age 70, so four frames bring it to 74 and the next COUNT_THE_COORDINATES is frame 75, where
  // the draw of 0.0 restarts it.
  pieces.ExplosionAge[1] = 70;
  PixelCanvas canvas;
  for (int frame = 0; frame < 4; ++frame) {
    pieces.COUNT_THE_COORDINATES(canvas);
    pieces.ROTATE_PIECES();
    pieces.DRAW_PIECES(canvas);
  }
  ASSERT_FALSE(canvas.red.empty());
  // The new origin is 0.9 * 320 = 288 and 0.9 * 140 = 126.
  host.draws = {0.0, 0.9, 0.9};  // the restart, then a far origin
  pieces.COUNT_THE_COORDINATES(canvas);
  EXPECT_TRUE(canvas.red.empty());  // every old dot is gone before anything new is drawn
  pieces.DRAW_PIECES(canvas);
  for (const auto& [x, y] : canvas.red) {
    // Dots lie up to two pixels from their piece's place.
    EXPECT_NEAR(x, 288, 2);  // only the new pieces, at the new origin
    EXPECT_NEAR(y, 126, 2);
  }
}

// Three hundred frames of four seeded explosions, restarts included. After each frame every red
// pixel must be a dot that is on in some piece's current pattern.
TEST_F(PiecesTest, NothingDrawnIsLeftBehindByAMovingPiece) {
  // The erase square rounds its corners as the dots are rounded, so it covers
  // every dot a piece drew, whatever the fractions of its place.
  host.forcedSeed = 7;
  host.SeedRandom(0);
  for (int e = 1; e <= 4; ++e) pieces.SET_NEW_VALUES(e);
  PixelCanvas canvas;
  for (int frame = 0; frame < 300; ++frame) {
    pieces.COUNT_THE_COORDINATES(canvas);
    pieces.ROTATE_PIECES();
    pieces.DRAW_PIECES(canvas);
    std::set<std::pair<int, int>> current;
    for (int e = 1; e <= 4; ++e) {
      for (int p = 1; p <= pieces.PiecesPerExplosion[static_cast<size_t>(e)]; ++p) {
        Pieces::PieceState& piece = P(e, p);
        for (size_t k = 1; k <= 9; ++k) {
          if (piece.Pattern[k - 1] != '1') continue;
          // nearbyint rounds halves to even in the default rounding mode, as the pieces do.
          current.insert({static_cast<int>(std::nearbyint(static_cast<double>(piece.X) + pieces.DotX[k])),
                          static_cast<int>(std::nearbyint(static_cast<double>(piece.Y) + pieces.DotY[k]))});
        }
      }
    }
    for (const auto& dot : canvas.red) {
      ASSERT_TRUE(current.count(dot)) << "a stale dot at " << dot.first << "," << dot.second << " in frame " << frame;
    }
  }
}

TEST_F(PiecesTest, FarAwayPiecesAndBadNumbersAreNeverDrawnOrTrusted) {
  OnlyExplosionOne(2);
  P(1, 1) = {3.0e9f, -3.0e9f, 3.0e9f, 0, 0, 0, "111111111", 1, 0};
  P(1, 2) = {NAN, 5, 5, 5, 0, 0, "111111111", 1, 0};
  RecordingCanvas canvas;
  pieces.DRAW_PIECES(canvas);
  // Piece 1's places lie beyond any pixel, so it leaves no call at all. Piece 2's NaN place draws
  // no dot, but its old place (5, 5) is still erased.
  EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{{CanvasCall::kFill, 3, 3, 7, 7}}));
  EXPECT_THROW(pieces.SET_NEW_VALUES(2), GameFailure);  // only one explosion is set up
  // Explosion 1 has two pieces: CLEAR_PIECES throws for 3, and for 2 its last call is piece 2's
  // erase, again at its old place.
  EXPECT_THROW(pieces.CLEAR_PIECES(canvas, 1, 3, 0), GameFailure);
  EXPECT_THROW(pieces.SET_NEW_VALUES(0), GameFailure);
  pieces.CLEAR_PIECES(canvas, 1, 2, 0);
  EXPECT_EQ(canvas.calls.back(), (CanvasCall{CanvasCall::kFill, 3, 3, 7, 7}));
}

}  // namespace
}  // namespace orch::test
