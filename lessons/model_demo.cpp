// The model screen's narrated tour: the host by the demo button explains
// the map, turns it to its second half, shows the picture page and comes
// back, while a hand points at each thing spoken of.
#include "lessons/model_screen.h"
#include "lessons/narrated_tour.h"
#include "lessons/sprite_frame_draw.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

void CModelScreen::RunDemo(int op) {
  TourProgress& tour = TheLessonsState().modelTour;
  if (StartOrStopTour(op, tour, kModelTour, m_bDemoActive, m_pMainWnd) || op != 1 || !m_pMainWnd) return;
  const TourStop* state = CurrentTourStop(tour, kModelTour);
  const TourView view = state ? state->view : TourPlain;
  if (view == TourPictures) {
    DrawPictureScreen();
  } else {
    m_nMapScroll = view == TourMapSecondHalf ? kHalfWidth : 0;
    DrawModelMap();
  }
  CSprite* hand = Sprite(MsDemoPointer);
  const int handFrame = hand ? hand->m_nFrame : 0;
  if (TourAnimationDue(tour, plat::TimeGetTime())) StepSpriteFrame(hand);
  if (state && state->pointer) DrawSpriteFrameOn(Back(), hand, handFrame, state->at.x, state->at.y, false, true);
  StepTourChain(tour, kModelTour, Sound());
  if (!EndTourWhenOver(tour, kModelTour, m_bDemoActive, m_pMainWnd)) return;
  if (CSprite* host = m_pMainWnd->m_pSharedSprite[SpriteSst].get()) host->m_nFrame = 0;
}
