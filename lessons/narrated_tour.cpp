/*
 * Advances a tour held entirely in the caller's TourProgress and demo flag. StartOrStopTour sets
 * the state, StepTourChain moves it on as narrations fall silent, and EndTourWhenOver has to be
 * called afterwards to undo what the start changed.
 */
#include "lessons/narrated_tour.h"

#include <algorithm>

#include "engine/sound_manager.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

std::string TourNarrationPath(const TourTable& tour, int narration) {
  return std::string(kTourNarrationFolder) + tour.narrations[narration];
}

const TourStop* CurrentTourStop(const TourProgress& p, const TourTable& tour) {
  // A negative state has no row either, so null does not only mean the tour is over.
  if (p.state < 0 || TourOver(p, tour)) return nullptr;
  return &tour.states[p.state];
}

void StepTourChain(TourProgress& p, const TourTable& tour, CSoundManager* sound) {
  if (p.state < 0 || TourOver(p, tour)) return;
  // State 0 waits for its own narration, so a tour never restarts a
  // narration still playing from before.
  const int waited = std::max(p.state - 1, 0);
  if (sound && sound->IsPlaying(TourNarrationPath(tour, waited))) return;
  // The last state starts nothing: with 11 narrations, state 11 waits for narration 10, then moves
  // to 12, the end state.
  if (p.state < tour.narrationCount && sound) sound->PlayWave(TourNarrationPath(tour, p.state), FALSE, FALSE);
  ++p.state;
}

bool TourAnimationDue(TourProgress& p, uint32_t now) {
  if (plat::ElapsedMs(now, p.tick) <= kTourStepMs) return false;
  // Counting from now, not from the missed due time, keeps a late frame from causing a burst of
  // steps.
  p.tick = now;
  return true;
}

void RemoveTourNarrations(const TourTable& tour, CSoundManager* sound) {
  if (!sound) return;
  for (int i = 0; i < tour.narrationCount; ++i) sound->RemoveWave(TourNarrationPath(tour, i));
}

bool StartOrStopTour(int op, TourProgress& p, const TourTable& tour, int& demoActive, CMainWnd* wnd) {
  if (op == 0) {
    StartTour(p);
    demoActive = 1;
    if (wnd) wnd->m_cursor.Show(FALSE);
    return true;
  }
  if (op == 3) {
    // The flag stays set and the cursor hidden until EndTourWhenOver sees the end state.
    StopTour(p, tour);
    return true;
  }
  return false;
}

bool EndTourWhenOver(const TourProgress& p, const TourTable& tour, int& demoActive, CMainWnd* wnd) {
  if (!TourOver(p, tour)) return false;
  RemoveTourNarrations(tour, wnd ? wnd->m_pSoundManager.get() : nullptr);
  demoActive = 0;
  if (wnd) wnd->m_cursor.Show(TRUE);
  return true;
}
