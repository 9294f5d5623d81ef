// Where the hawk game's random values come from: the original runtime's
// generator, reseeded from the clocks as the game does. Tests put a
// scripted source in its place.
#pragma once
#include <cstdint>

class HawkRandom {
 public:
  virtual ~HawkRandom() = default;
  virtual void Srand(uint32_t seed);
  virtual int Rand();
  // The wall clock's seconds (the headless virtual clock's, so that runs repeat).
  virtual uint32_t Seconds();
  virtual uint32_t Millis();
};

HawkRandom& DefaultHawkRandom();
