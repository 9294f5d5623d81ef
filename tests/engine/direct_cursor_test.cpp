#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/cursor_fixture.h"

namespace {

using DirectCursor = CursorFixture;

std::vector<MouseEvent> PopAll(CDirectCursor& c) {
  std::vector<MouseEvent> out;
  MouseEvent e;
  while (c.PopMouseEvent(&e)) out.push_back(e);
  return out;
}

TEST_F(DirectCursor, TwoClicksGiveFourEventsInOrderWithRisingSequence) {
  StartCursor();
  MoveTo(100, 50);
  for (int i = 0; i < 2; ++i) {
    Button(0, true);
    Button(0, false);
  }
  Button(1, true);
  Button(1, false);
  const std::vector<MouseEvent> got = PopAll(cursor_);
  const int types[] = {LeftDown, LeftUp, LeftDown, LeftUp, RightDown, RightUp};
  ASSERT_EQ(got.size(), 6u);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].type, types[i]) << i;
    EXPECT_EQ(got[i].x, 100);
    EXPECT_EQ(got[i].y, 50);
    if (i) {
      EXPECT_GT(got[i].sequence, got[i - 1].sequence);
    }
  }
}

TEST_F(DirectCursor, TheEventQueueKeepsEveryEventWhateverItsLength) {
  StartCursor();
  for (int batch = 0; batch < 5; ++batch) {
    for (int i = 0; i < 30; ++i) {  // 60 records: within the mouse's buffer
      Button(0, true);
      Button(0, false);
    }
    cursor_.GetPos(nullptr, nullptr);  // the thread has taken them into the queue
  }
  EXPECT_EQ(PopAll(cursor_).size(), 300u);
}

TEST_F(DirectCursor, SetupPositionIsUnclampedScreenPixelsUntilTheFirstMove) {
  StartCursor(1024, 768);
  int x = 0;
  int y = 0;
  cursor_.GetPos(&x, &y);
  EXPECT_EQ(x, 118);
  EXPECT_EQ(y, 86);
  MoveTo(5, 6);  // picture coordinates, as a script gives them
  cursor_.GetPos(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST_F(DirectCursor, PositionIsClampedToThePictureButButtonEventsKeepTheSummedPosition) {
  StartCursor();
  struct Case {
    int dx, dy, x, y;
  } cases[] = {{-1000, 0, 0, 230}, {0, -1000, 0, 0}, {2000, 2000, 639, 479}, {-5, -5, 634, 474}};
  for (const Case& c : cases) {
    MoveBy(c.dx, c.dy);
    int x = 0;
    int y = 0;
    cursor_.GetPos(&x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  // A press in the same batch as a move past the edge sees the unclamped sum.
  cursor_.Freeze(TRUE);
  MoveBy(20, 0);
  Button(0, true);
  cursor_.Freeze(FALSE);
  MouseEvent e;
  ASSERT_TRUE(cursor_.PopMouseEvent(&e));
  EXPECT_EQ(e.x, 654);
  int x = 0;
  int y = 0;
  cursor_.GetPos(&x, &y);
  EXPECT_EQ(x, 639);
}

TEST_F(DirectCursor, FreezeIsCountedAndShowFollowsTheLastCall) {
  StartCursor();
  cursor_.Show(FALSE);
  EXPECT_FALSE(CDirectCursor::IsShown());
  cursor_.SelectImage(FALSE);  // shows a hidden cursor
  EXPECT_TRUE(CDirectCursor::IsShown());
  cursor_.Freeze(TRUE);
  cursor_.Freeze(TRUE);
  EXPECT_FALSE(CDirectCursor::IsShown());
  cursor_.Freeze(FALSE);
  EXPECT_EQ(CDirectCursor::ThreadSuspendCount(), 1);
  EXPECT_TRUE(CDirectCursor::IsShown());
  // While suspended, records wait in the mouse buffer.
  MoveTo(10, 10);
  Button(0, true);
  EXPECT_FALSE(cursor_.PopMouseEvent(nullptr));
  cursor_.Freeze(FALSE);
  EXPECT_EQ(CDirectCursor::ThreadSuspendCount(), 0);
  MouseEvent e;
  ASSERT_TRUE(cursor_.PopMouseEvent(&e));
  EXPECT_EQ(e.x, 10);
}

TEST_F(DirectCursor, ShutdownNeverHangsWhateverTheFreezeCount) {
  StartCursor();
  for (int i = 0; i < 3; ++i) cursor_.Freeze(TRUE);
  EXPECT_EQ(cursor_.Shutdown(), 1);
  EXPECT_FALSE(CDirectCursor::ThreadRunning());
  // A thread created suspended and never set up ends as well.
  ASSERT_TRUE(cursor_.Init(nullptr, nullptr));
  EXPECT_EQ(CDirectCursor::ThreadSuspendCount(), 1);
  EXPECT_EQ(cursor_.Shutdown(), 1);
}

TEST_F(DirectCursor, AFailedMouseLeavesACursorThatDoesNothing) {
  plat::testing::SetMouseCreationFails(true);
  CDirectCursor c;
  EXPECT_FALSE(c.Init(nullptr, nullptr));
  EXPECT_EQ(c.Freeze(TRUE), 1);
  EXPECT_EQ(c.Freeze(FALSE), 1);
  c.Acquire();
  MoveTo(1, 1);
  EXPECT_FALSE(c.PopMouseEvent(nullptr));
  EXPECT_EQ(c.Shutdown(), 1);
}

TEST_F(DirectCursor, SetAnimationChecksTheFrameRange) {
  StartCursor(640, 480, 1);
  EXPECT_EQ(cursor_.SetAnimation(TRUE, 100, 0, 1), 0);
  EXPECT_EQ(cursor_.SetAnimation(FALSE, 0, 0, 0), 1);
}

TEST_F(DirectCursor, DrawsWithTransparencyAndRestoresWhatLayUnder) {
  StartCursor();
  plat::Fill(*screen_, nullptr, 7);
  plat::Fill(*back_, nullptr, 7);
  cursor_.Show(TRUE);
  MoveTo(100, 100);
  cursor_.DrawOnBackSurface();
  EXPECT_EQ(back_->Row(100)[100], 7);  // the transparent corner
  EXPECT_EQ(back_->Row(101)[101], 200);
  // The frame reaches the screen; then a short and a far move are drawn by the thread.
  plat::Blit(*screen_, 0, 0, *back_, plat::Rect{0, 0, 640, 480}, false);
  MoveTo(105, 100);
  cursor_.GetPos(nullptr, nullptr);
  EXPECT_EQ(screen_->Row(110)[101], 7);
  EXPECT_EQ(screen_->Row(110)[106], 200);
  MoveTo(300, 300);
  cursor_.GetPos(nullptr, nullptr);
  EXPECT_EQ(screen_->Row(110)[110], 7);
  EXPECT_EQ(screen_->Row(310)[310], 200);
  // At the right edge the cell reaches past the screen and is clipped.
  MoveTo(639, 479);
  cursor_.GetPos(nullptr, nullptr);
  EXPECT_EQ(screen_->Row(479)[639], 7);  // the corner pixel is transparent
  EXPECT_EQ(screen_->Row(310)[310], 7);
}

// Runs under ThreadSanitizer too (build type Tsan): a stream of moves and
// clicks from the main thread while the cursor thread reads and draws.
using CursorThread = CursorFixture;

TEST_F(CursorThread, StreamOfEvents) {
  StartCursor(800, 600);
  cursor_.Show(TRUE);
  uint32_t lastSequence = 0;
  int downs = 0;
  for (int i = 0; i < 500; ++i) {
    MoveBy((i * 37) % 23 - 11, (i * 17) % 19 - 9);
    if (i % 7 == 0) {
      Button(0, true);
      Button(0, false);
    }
    if (i % 50 == 0) {
      cursor_.Freeze(TRUE);
      cursor_.Freeze(FALSE);
      cursor_.SelectImage(i % 100 == 0);
    }
    if (i % 3 == 0) cursor_.DrawOnBackSurface();
    MouseEvent e;
    while (cursor_.PopMouseEvent(&e)) {
      EXPECT_GT(e.sequence, lastSequence);
      lastSequence = e.sequence;
      if (e.type == LeftDown) ++downs;
    }
    plat::clock::AdvanceVirtual(5);
  }
  EXPECT_EQ(downs, 72);
}

}  // namespace
