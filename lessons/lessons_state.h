// The lessons' process-wide state in one place: the clocks, tour steps and
// the spoken row that outlive a visit of the lesson and model screens (one
// object of each screen exists). Tests start from a clean state with
// ResetLessonsState().
#pragma once
#include <cstdint>

// Where a narrated tour stands and when its hand last stepped.
struct TourProgress {
  int state = 0;
  uint32_t tick = 0;
};

struct LessonsState {
  uint32_t hoverClock = 0;     // the buttons' rest clock, restarted when the pointer comes onto one
  uint32_t animationTick = 0;  // the glowing buttons step every 200 ms
  int spokenRow = -1;          // the list row last given to the spoken names, and since when
  uint32_t spokenRowSince = 0;
  TourProgress teachTour;

  // The model screen's.
  uint32_t modelHoverClock = 0;
  uint32_t mapTick = 0;
  uint32_t picturePageTick = 0;
  TourProgress modelTour;
};

LessonsState& TheLessonsState();
void ResetLessonsState();
