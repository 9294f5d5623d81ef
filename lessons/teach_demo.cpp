// The lesson screen's narrated tour: the teacher on the demo button talks
// the child through the page while a hand points at what is spoken of; two
// states show the chart page and the print-size panel over the lesson.
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "lessons/narrated_tour.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

namespace {
constexpr plat::Point kChartPrintAt{296, 370};
constexpr plat::Point kChartBackAt{297, 417};
}  // namespace

void CTeachScreen::RunDemo(int op) {
  TourProgress& tour = TheLessonsState().teachTour;
  if (StartOrStopTour(op, tour, kTeachTour, m_bDemoActive, m_pMainWnd) || op != 1 || !m_pMainWnd) return;
  CSprite* host = m_pMainWnd->m_pSharedSprite[SpriteSst].get();
  CSprite* hand = Sprite(SprDemoPointer);
  if (host) DrawSpriteFrame(host, host->m_nFrame, 0, 0, TRUE, TRUE);
  if (const TourStop* s = CurrentTourStop(tour, kTeachTour)) {
    if (s->view == TourChart) DrawTourChart();
    if (s->view == TourPrintSize) DrawPrintSizePage(true);
    if (s->pointer && hand) DrawSpriteFrame(hand, hand->m_nFrame, s->at.x, s->at.y, FALSE, TRUE);
  }
  StepTourChain(tour, kTeachTour, Sound());
  if (TourAnimationDue(tour, plat::TimeGetTime())) {
    StepSpriteFrame(host);
    StepSpriteFrame(hand);
  }
  EndTourWhenOver(tour, kTeachTour, m_bDemoActive, m_pMainWnd);
}

// The chart page as the tour shows it: the buttons at their frames,
// without their offsets.
void CTeachScreen::DrawTourChart() {
  BlitClipped(Back(), 0, 0, 640, 480, m_pPicture[PicChart].get(), 0, 0, 640, 480, FALSE);
  if (CSprite* print = Sprite(SprChartPrint)) {
    DrawSpriteFrame(print, print->m_nFrame, kChartPrintAt.x, kChartPrintAt.y, FALSE, TRUE);
  }
  if (CSprite* back = Sprite(SprChartBack))
    DrawSpriteFrame(back, back->m_nFrame, kChartBackAt.x, kChartBackAt.y, FALSE, TRUE);
}
