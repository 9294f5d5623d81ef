// The chain of a narrated tour, shared by the lesson and model screens:
// each state waits for the narration before it to end and starts the
// next, so a narration that cannot be played passes at once. The screens
// draw their own pages under the pointing hand.
#pragma once
#include <cstdint>
#include <string>

#include "lessons/lessons_state.h"
#include "lessons/narrated_tour_layout.h"

class CMainWnd;
class CSoundManager;

std::string TourNarrationPath(const TourTable& tour, int narration);

inline void StartTour(TourProgress& p) { p.state = 0; }
// The next frame of the tour ends it.
inline void StopTour(TourProgress& p, const TourTable& tour) { p.state = tour.EndState(); }
inline bool TourOver(const TourProgress& p, const TourTable& tour) { return p.state >= tour.EndState(); }
// The state's row; null once the tour is over.
const TourStop* CurrentTourStop(const TourProgress& p, const TourTable& tour);

// One step of the chain: when the narration the state waits for is not
// playing, the next one starts and the state moves on.
void StepTourChain(TourProgress& p, const TourTable& tour, CSoundManager* sound);
// True once more than the tour's step time has passed since its last step
// (the step time is renewed).
bool TourAnimationDue(TourProgress& p, uint32_t now);
// Every narration of the tour leaves the sound manager.
void RemoveTourNarrations(const TourTable& tour, CSoundManager* sound);

// A screen's RunDemo(0) and RunDemo(3): the tour starts (the cursor hidden)
// or goes to its end state. False for any other operation.
bool StartOrStopTour(int op, TourProgress& p, const TourTable& tour, int& demoActive, CMainWnd* wnd);
// After a frame of the tour: once it is over, its narrations are removed,
// the screen's flag cleared and the cursor shown. True when it ended.
bool EndTourWhenOver(const TourProgress& p, const TourTable& tour, int& demoActive, CMainWnd* wnd);
