// The random numbers of the monkey and goose games: the C runtime's
// generator, reseeded before every draw so that close calls still differ.
#pragma once
#include <cstdint>

class ReseedingRandom {
 public:
  using TimeSource = uint32_t (*)();  // calendar time in seconds

  explicit ReseedingRandom(TimeSource now);

  // 0 to 32767. The first call seeds from the time, each later one from
  // the previous seed; the seed grows by an increment that starts at 0 and
  // grows by 233 on every call.
  int Next();

  // Where the source stands, and back to a place it stood: a game traces
  // it as it starts, so that a test can play that game again elsewhere.
  struct Place {
    bool seeded = false;
    uint32_t seed = 0;
    uint32_t increment = 0;
  };
  Place Where() const { return {seeded_, seed_, increment_}; }
  void GoTo(const Place& p) {
    seeded_ = p.seeded;
    seed_ = p.seed;
    increment_ = p.increment;
  }

 private:
  TimeSource now_;
  bool seeded_ = false;
  uint32_t seed_ = 0;
  uint32_t increment_ = 0;
};

constexpr uint32_t kRandomSeedStep = 233;

// The process-wide source, seeded from the calendar time.
ReseedingRandom& RandomNumberSource();
int RandomNumber();
