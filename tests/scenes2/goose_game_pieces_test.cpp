// The goose game's pieces on tiny sprites made in memory: pixel contact,
// pushes, the log's spin, the gosling's box and animation, the leaf's rest.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "scenes2/goose_game_collision.h"
#include "scenes2/goose_game_pieces.h"
#include "scenes2/goose_game_state.h"
#include "tests/scenes2/goose_game_fixture.h"
#include "tests/support/trace_capture.h"

using namespace goose_game;

namespace {

class PieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGooseGameState();
    plat::clock::UseVirtual(true);
    plat::clock::SetVirtual(plat::clock::kStartMs);
  }
  void TearDown() override { plat::clock::UseVirtual(false); }
};

TEST_F(PieceTest, PiecesTouchOnlyWhereBothFramesAreDrawn) {
  // Two 4 x 4 rings: their rectangles meet in a 2 x 2 corner.
  auto ring = TinyShape(4, 4, [](int x, int y) { return x == 0 || y == 0 || x == 3 || y == 3; });
  CStonePiece a(ring.get(), 10, 10);
  CStonePiece b(ring.get(), 12, 12);
  plat::Point hitA;
  plat::Point hitB;
  ASSERT_TRUE(BoxesOverlap(a, b));
  // (12..13, 12..13): a draws only its right column (x 13), b its top row
  // and left column: they share (13, 12) first, scanning rows from the top.
  ASSERT_TRUE(CheckCollision(a, b, &hitA, &hitB));
  EXPECT_EQ(hitA.x, 13);
  EXPECT_EQ(hitA.y, 12);
  EXPECT_EQ(hitB.x, hitA.x);
  EXPECT_EQ(hitB.y, hitA.y);

  // Hollow frames whose rectangles meet only over empty pixels.
  auto dot = TinyShape(3, 3, [](int x, int y) { return x == 1 && y == 1; });
  CStonePiece c(dot.get(), 0, 0);
  CStonePiece d(dot.get(), 1, 1);
  EXPECT_TRUE(BoxesOverlap(c, d));
  EXPECT_FALSE(CheckCollision(c, d, &hitA, &hitB));
  CStonePiece far(dot.get(), 5, 5);
  EXPECT_FALSE(BoxesOverlap(c, far));
}

TEST_F(PieceTest, ThePixelsComeFromTheFramesOwnColumnsOfTheStrip) {
  // Frame 0 is empty, frame 1 solid: a piece on frame 1 reads its own columns.
  auto strip = TinySprite({{0, 3, 3, 0, 0}, {0, 3, 3, 0, 0}}, [](int f, int, int) { return f == 1 ? 5 : 0; });
  auto solid = SolidSprite(3, 3);
  CStonePiece empty(strip.get(), 0, 0);
  CStonePiece other(solid.get(), 1, 1);
  plat::Point a;
  plat::Point b;
  EXPECT_FALSE(CheckCollision(empty, other, &a, &b));
  strip->m_nFrame = 1;
  CStonePiece full(strip.get(), 0, 0);
  EXPECT_EQ(full.m_nSurfaceX, 3);
  ASSERT_TRUE(CheckCollision(full, other, &a, &b));
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(a.y, 1);
}

TEST_F(PieceTest, ARowIsHitByThePiecesFirstDrawnPixelInsideIt) {
  auto diagonal = TinyShape(6, 6, [](int x, int y) { return x == y; });
  CStonePiece log(diagonal.get(), 100, 100);
  plat::Point hit;
  ASSERT_TRUE(RowPixelHit(log, {102, 100, 110, 110}, &hit));
  EXPECT_EQ(hit.x, 102);
  EXPECT_EQ(hit.y, 102);
  EXPECT_FALSE(RowPixelHit(log, {110, 100, 120, 110}, &hit));  // the rectangles do not meet
  EXPECT_FALSE(RowPixelHit(log, {101, 104, 103, 106}, &hit));  // they meet, the pixels are empty
}

TEST_F(PieceTest, ALeafHitByThePlayerMovesOnePixelAwayOnBothAxes) {
  auto leaf = SolidSprite(40, 40);
  struct Case {
    int x, y;
    int pushX, pushY;
  } cases[] = {
      {20, 20, 1, 1},    // the centre counts as left and top: pushed right and down
      {30, 10, -1, 1},   // right of the centre, above it
      {5, 35, 1, -1},    // left, below
      {39, 39, -1, -1},  // the far corner
  };
  for (const Case& c : cases) {
    CLeafPiece piece(leaf.get(), 0, 0);
    piece.OnHit(c.x, c.y, HitByPlayer);
    EXPECT_EQ(piece.m_nPushX, c.pushX) << c.x << "," << c.y;
    EXPECT_EQ(piece.m_nPushY, c.pushY) << c.x << "," << c.y;
    piece.Update();
    EXPECT_EQ(piece.m_x, c.pushX);
    EXPECT_EQ(piece.m_y, c.pushY);
    EXPECT_EQ(piece.m_nPushX, 0);
    EXPECT_EQ(piece.m_bMayMoveLeft + piece.m_bMayMoveRight + piece.m_bMayMoveUp + piece.m_bMayMoveDown, 4);
  }
}

TEST_F(PieceTest, ALeafDriftsRightAndRestsFourSecondsAfterItIsReleased) {
  auto sprite = SolidSprite(40, 40);
  CLeafPiece leaf(sprite.get(), 0, 200);
  leaf.Deactivate(0);
  const uint32_t t = plat::TimeGetTime();
  for (int i = 0; i < 4000 / 40; ++i) {
    plat::clock::AdvanceVirtual(40);
    leaf.Update();
  }
  EXPECT_EQ(leaf.m_x, 100);  // one pixel a drift step of more than 30 ms
  EXPECT_EQ(plat::TimeGetTime() - t, 4000u);
  EXPECT_FALSE(leaf.m_bActive);  // 4000 ms is not more than 4000
  plat::clock::AdvanceVirtual(1);
  leaf.Update();
  EXPECT_TRUE(leaf.m_bActive);
}

TEST_F(PieceTest, ALogTurnsByHowFarFromItsMiddleLineItIsHit) {
  // Thirty frames of 60 x 18 (the turned ones a little different in size).
  std::vector<SpriteFrame> frames;
  for (int f = 0; f < kLogFrames; ++f) frames.push_back({0, uint16_t(60 - f % 3 * 2), uint16_t(18 + f % 3 * 2), 0, 0});
  auto wood = TinySprite(frames, [](int, int, int) { return 3; });
  CLogPiece log(wood.get(), 100, 100);
  log.OnHit(160, 100, HitByPlayer);  // right half, at the top edge: g 0 < 18/6
  EXPECT_EQ(log.m_nSpin, 3);
  log.m_nSpin = 0;
  log.OnHit(130, 109, HitByPlayer);  // the middle line adds nothing
  EXPECT_EQ(log.m_nSpin, 0);
  log.OnHit(101, 104, HitByPlayer);  // left half, g 4 of 9: the second sixth
  EXPECT_EQ(log.m_nSpin, -2);
  log.m_nSpin = 0;
  for (int i = 0; i < 10; ++i) {
    log.OnHit(160, 100, HitByPlayer);
    if (i < 9) {
      log.Update();
      EXPECT_EQ(log.m_nFrame, 0) << i;
    }
  }
  log.Update();
  EXPECT_EQ(log.m_nFrame, 1);
  EXPECT_EQ(log.m_nWidth, 58);
  EXPECT_EQ(log.m_nHeight, 20);

  log.m_nFrame = 29;
  log.m_nSpin = 30;
  log.Update();
  EXPECT_EQ(log.m_nFrame, 0);
  log.m_nSpin = -30;
  log.Update();
  EXPECT_EQ(log.m_nFrame, 29);
}

// A gosling of 46 frames of 50 x 50 at (50, 30) from its anchor.
std::unique_ptr<CSprite> Gosling(int w = 50, int h = 50) {
  std::vector<SpriteFrame> frames(kGoslingFrames, SpriteFrame{0, uint16_t(w), uint16_t(h), 50, 30});
  return TinySprite(frames, [](int, int, int) { return 9; });
}

TEST_F(PieceTest, TheGoslingsBoxIsTwentyTwoPixelsAtItsFeet) {
  auto sprite = Gosling();
  CPlayerPiece player(sprite.get(), 500, 400);
  const plat::Rect box = player.Rect();
  EXPECT_EQ(box, (plat::Rect{514, 414, 536, 436}));  // anchor (450, 370) + (64, 44)
  EXPECT_FALSE(TheGooseGameState().boxMessageShown);
}

using PlayerBoxTest = GooseGameTest;

TEST_F(PlayerBoxTest, AFrameSmallerThanTheBoxGivesTheFrameAndOneMessageARun) {
  TraceCapture trace;
  auto sprite = Gosling(20, 30);
  CPlayerPiece player(sprite.get(), 500, 400);
  EXPECT_EQ(player.Rect(), (plat::Rect{500, 400, 520, 430}));
  player.Rect();
  int messages = 0;
  for (const std::string& line : trace.Lines()) messages += line.find("errer crect r") != std::string::npos;
  EXPECT_EQ(messages, 1);
}

TEST_F(PieceTest, AJumpInStateSevenShowsFortyTwoToFortyFiveThenRestsFacingRight) {
  auto sprite = Gosling();
  CPlayerPiece player(sprite.get(), 500, 400);
  player.m_nState = 7;
  player.m_nFrame = 23;
  player.SetFrame();
  player.m_bJumpRequest = 1;
  const int expected[] = {42, 43, 44, 45, 18};
  for (int frame : expected) {
    plat::clock::AdvanceVirtual(100);
    player.Update();
    EXPECT_EQ(player.m_nFrame, frame);
  }
  EXPECT_EQ(player.m_nState, 6);
  EXPECT_EQ(player.m_bJumpRequest, 0);
}

TEST_F(PieceTest, TheGoslingTurnsAndMovesOnlyTheWayItFaces) {
  auto sprite = Gosling();
  CPlayerPiece player(sprite.get(), 500, 400);
  plat::clock::AdvanceVirtual(100);
  player.Steer(2, 0);  // facing left, steered right: it turns first
  player.Update();
  EXPECT_EQ(player.m_x, 500);
  EXPECT_EQ(player.m_nState, 11);
  EXPECT_EQ(player.m_nFrame, 14);
  for (int i = 0; i < 4; ++i) {
    plat::clock::AdvanceVirtual(100);
    player.Update();
  }
  EXPECT_EQ(player.m_nState, 6);
  player.Steer(2, -2);
  player.Update();
  EXPECT_EQ(player.m_x, 502);
  EXPECT_EQ(player.m_y, 398);
}

TEST_F(PieceTest, AGoslingHemmedInOnAllSidesStillMovesAsSteered) {
  auto sprite = Gosling();
  CPlayerPiece player(sprite.get(), 500, 400);
  const plat::Rect box = player.Rect();
  player.OnHit(box.left, box.top, HitByLeaf);      // left and up
  player.OnHit(box.right, box.bottom, HitByLeaf);  // right and down
  ASSERT_EQ(player.m_bMayMoveLeft + player.m_bMayMoveRight + player.m_bMayMoveUp + player.m_bMayMoveDown, 0);
  player.Steer(-2, 0);
  player.Steer(0, 1);
  player.Update();
  EXPECT_EQ(player.m_x, 498);
  EXPECT_EQ(player.m_y, 401);

  // With one way still open, only that way is taken.
  player.OnHit(box.left, box.top, HitByLeaf);
  player.Steer(-2, 0);
  player.Steer(0, -2);
  player.Steer(0, 1);
  player.Update();
  EXPECT_EQ(player.m_x, 498);
  EXPECT_EQ(player.m_y, 402);
}

}  // namespace
