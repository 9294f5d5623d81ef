#include "shell/random_number.h"

#include <ctime>

#include "platform/clock.h"
#include "platform/random.h"

ReseedingRandom::ReseedingRandom(TimeSource now) : now_(now) {}

int ReseedingRandom::Next() {
  if (!seeded_) {
    seed_ = now_();
    seeded_ = true;
  }
  seed_ += increment_;
  plat::CrtSrand(seed_);
  increment_ += kRandomSeedStep;
  return plat::CrtRand();
}

namespace {
// A run on the virtual clock keeps to it, so one script always plays the
// same game; any run else seeds from the calendar.
uint32_t SeedTime() {
  constexpr uint32_t kVirtualCalendarStart = 852076800;  // 1 January 1997
  if (plat::clock::IsVirtual()) return kVirtualCalendarStart + plat::TimeGetTime() / 1000;
  return uint32_t(std::time(nullptr));
}
}  // namespace

ReseedingRandom& RandomNumberSource() {
  static ReseedingRandom source(SeedTime);
  return source;
}

int RandomNumber() { return RandomNumberSource().Next(); }
