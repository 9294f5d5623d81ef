// The screen's change count, bumped by the cursor thread and the main
// thread at once: no bump may be lost, or the presenter would skip a frame
// that changed. The ThreadSanitizer pass runs this too.
#include <gtest/gtest.h>

#include <thread>

#include "platform/surface.h"

namespace {

TEST(SurfaceGeneration, TwoThreadsDrawingOneSurfaceLoseNoChange) {
  plat::Surface screen(64, 64);
  plat::Surface cell(8, 8);
  plat::Surface picture(64, 64);
  constexpr int kDraws = 20000;
  const uint64_t before = screen.Generation();
  // As the cursor thread redraws its cell while the main loop copies its frame.
  std::thread cursor([&] {
    for (int i = 0; i < kDraws; ++i) plat::Blit(screen, i % 56, 3, cell, plat::Rect{0, 0, 8, 8}, false);
  });
  for (int i = 0; i < kDraws; ++i) plat::Blit(screen, 0, 0, picture, plat::Rect{0, 0, 64, 64}, false);
  cursor.join();
  EXPECT_EQ(screen.Generation() - before, uint64_t(2 * kDraws));
}

}  // namespace
