#include "shell/random_number.h"

#include <ctime>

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

int RandomNumber() {
  static ReseedingRandom source([] { return uint32_t(std::time(nullptr)); });
  return source.Next();
}
