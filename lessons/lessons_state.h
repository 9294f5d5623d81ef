// The lessons' process-wide state in one place: the clocks and the spoken
// row that outlive a visit of the lesson screen (one screen object exists).
// Tests start from a clean state with ResetLessonsState().
#pragma once
#include <cstdint>

struct LessonsState {
  uint32_t hoverClock = 0;     // the buttons' rest clock, restarted when the pointer comes onto one
  uint32_t animationTick = 0;  // the glowing buttons step every 200 ms
  int spokenRow = -1;          // the list row last given to the spoken names, and since when
  uint32_t spokenRowSince = 0;
};

LessonsState& TheLessonsState();
void ResetLessonsState();
