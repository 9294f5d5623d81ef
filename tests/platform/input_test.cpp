/*
 * Feeds hand-made events to the buffered mouse and reads the records back. Feed keeps records only
 * after Acquire, and GetDeviceData takes them out oldest first until it returns nothing. A signal
 * set through SetNotify tells a waiting reader that new ones came in.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

plat::Event Motion(int dx, int dy) {
  plat::Event e;
  e.type = plat::EventType::MouseMotion;
  e.dx = dx;
  e.dy = dy;
  return e;
}

TEST(BufferedMouse, KeepsSixtyFourRecordsAndLosesTheNewestOnOverflow) {
  auto mouse = plat::BufferedMouse::Create();
  mouse->Acquire();
  // Each motion has no y part and so gives one record whose data is i. Of the 70, records 1 to 64
  // stay and 65 to 70 are dropped, which is why data equals the count below.
  for (int i = 1; i <= 70; ++i) mouse->Feed(Motion(i, 0));
  EXPECT_TRUE(mouse->TakeOverflow());
  // Asking clears the flag.
  EXPECT_FALSE(mouse->TakeOverflow());
  int count = 0;
  uint32_t last = 0;
  while (auto r = mouse->GetDeviceData()) {
    ++count;
    EXPECT_EQ(r->data, count);
    EXPECT_GT(r->sequence, last);
    last = r->sequence;
  }
  EXPECT_EQ(count, 64);
}

TEST(BufferedMouse, RecordsByEventKind) {
  auto mouse = plat::BufferedMouse::Create();
  mouse->Feed(Motion(3, 4));  // not acquired: lost
  EXPECT_FALSE(mouse->GetDeviceData());
  mouse->Acquire();
  plat::Event abs;
  abs.type = plat::EventType::MouseMotion;
  abs.absolute = plat::Point{320, 240};
  plat::Event press;
  press.type = plat::EventType::MouseButton;
  press.button = 1;
  press.down = true;
  mouse->Feed(Motion(3, 0));
  mouse->Feed(abs);
  mouse->Feed(press);
  // The relative motion gives one record since its dy is 0, the absolute one gives two, x before
  // y, and a pressed button reports 0x80.
  const std::pair<plat::MouseOffset, int> want[] = {{plat::MouseOffset::X, 3},
                                                    {plat::MouseOffset::AbsoluteX, 320},
                                                    {plat::MouseOffset::AbsoluteY, 240},
                                                    {plat::MouseOffset::Button1, 0x80}};
  for (const auto& w : want) {
    auto r = mouse->GetDeviceData();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->offset, w.first);
    EXPECT_EQ(r->data, w.second);
  }
  EXPECT_FALSE(mouse->GetDeviceData());
}

TEST(BufferedMouse, NotifiesOnNewRecords) {
  plat::SignalGroup group;
  plat::Signal notify(group);
  plat::Signal other(group);
  auto mouse = plat::BufferedMouse::Create();
  mouse->SetNotify(&notify);
  mouse->Acquire();
  EXPECT_EQ(group.WaitAny({&other, &notify}, 0), plat::SignalGroup::kTimeout);
  mouse->Feed(Motion(1, 1));
  // The result is the signal's place in the list, so 1 means notify; a timeout of 0 only polls.
  EXPECT_EQ(group.WaitAny({&other, &notify}, 0), 1);
  EXPECT_EQ(group.WaitAny({&other, &notify}, 0), plat::SignalGroup::kTimeout);  // auto-reset
}

}  // namespace
