// The lesson screen's drawing, page by page, in the order the pages
// overlap, and the glow of the animated buttons.
#include <algorithm>

#include "engine/surfaces.h"
#include "lessons/lessons_state.h"
#include "lessons/sprite_frame_draw.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

void CTeachScreen::DrawSpriteFrame(CSprite* sprite, int frame, int x, int y, BOOL useOffset, BOOL colorKey) {
  DrawSpriteFrameOn(Back(), sprite, frame, x, y, useOffset != 0, colorKey != 0);
}

// The picture holds both states side by side, plain on the left and lit on the right: for a
// 40-wide rectangle the lit one is read from x 40.
void CTeachScreen::DrawTwoState(TeachPicture picture, const plat::Rect& r, bool lit) {
  BlitClipped(Back(), r.left, r.top, r.Width(), r.Height(), m_pPicture[picture].get(), lit ? r.Width() : 0, 0,
              r.Width(), r.Height(), FALSE);
}

// Draws the plain panel, then copies one band of its lit twin over it to mark the highlighted
// step. Without a lesson or panel it draws nothing.
void CTeachScreen::DrawStepPicture() {
  const TeachLesson* l = m_player.Lesson();
  if (!l || !l->stepPanel) return;
  CSprite* panel = l->stepPanel.get();
  // Panel frames come in pairs, plain then lit: m_nFirstStep 4 gives plain frame 2 and lit frame
  // 3.
  const int page = m_player.m_nFirstStep / 2;
  DrawSpriteFrame(panel, page, kStepPanelAt.x, kStepPanelAt.y, FALSE, FALSE);
  const int lit = page + 1;
  if (panel->IsEmpty() || lit >= panel->m_nFrameCount) return;
  // The band is copied straight from the strip surface, so the lit frame has to be loaded there
  // first; if that fails, the plain panel stays.
  if (!panel->IsFrameLoaded(lit) && !panel->LoadFrame(lit)) return;
  // The clamp keeps band a valid index into kPanelBandRects, and the same number picks the source
  // row: band 2 is read from 2 * kBandHeight down.
  const int band = std::clamp(m_player.m_nHighlightStep, 0, kStepsPerPage - 1);
  const plat::Rect& to = kPanelBandRects[band];
  BlitClipped(Back(), to.left, to.top, kStepPanelWidth, kBandHeight, panel->m_pSurface.get(), panel->StripColumn(lit),
              kBandHeight * band, kStepPanelWidth, kBandHeight, FALSE);
}

void CTeachScreen::DrawChartPage() {
  BlitClipped(Back(), 0, 0, 640, 480, m_pPicture[PicChart].get(), 0, 0, 640, 480, FALSE);
  for (TeachSprite s : {SprChartPrint, SprChartBack}) {
    const plat::Rect& r = kTeachRects[s == SprChartPrint ? CtlChartPrint : CtlChartBack];
    if (CSprite* sprite = Sprite(s)) DrawSpriteFrame(sprite, sprite->m_nFrame, r.left, r.top, TRUE, TRUE);
  }
}

// A lesson is on its end page once m_nFirstStep reaches the tile count; before that, the panel and
// up to kStepsPerPage tiles are drawn. Later blits cover earlier ones, so the thumbnail mark must
// follow the thumbnails.
void CTeachScreen::DrawLessonPage() {
  const TeachLesson* l = m_player.Lesson();
  const int first = m_player.m_nFirstStep;
  const int tiles = l ? l->TileCount() : 0;
  if (l && first < tiles) {
    DrawStepPicture();
    for (int i = 0; i < kStepsPerPage && first + i < tiles; ++i) {
      DrawSpriteFrame(l->stepTiles.get(), first + i, kStepTileRects[i].left, kStepTileRects[i].top, FALSE, FALSE);
    }
  } else if (l) {
    for (int i = 0; i < 2; ++i) {
      DrawSpriteFrame(l->endPictures.get(), i, kEndPictureAt[i].x, kEndPictureAt[i].y, FALSE, FALSE);
    }
    BlitClipped(Back(), kStepPanelAt.x, kStepPanelAt.y, kStepPanelWidth, kStepPanelHeight, l->endImage.get(), 0, 0,
                kStepPanelWidth, kStepPanelHeight, FALSE);
  }
  if (l) {
    for (int i = 0; i < kThumbnailCount; ++i) {
      DrawSpriteFrame(l->thumbnails.get(), i, kThumbnailRects[i].left, kThumbnailRects[i].top, FALSE, FALSE);
    }
  }
  const plat::Rect& mark = kThumbnailRects[std::clamp(m_nThumbnail, 0, kThumbnailCount - 1)];
  BlitClipped(Back(), mark.left, mark.top, mark.Width(), mark.Height(), m_pPicture[PicThumbnailMark].get(), 0, 0,
              mark.Width(), mark.Height(), TRUE);

  DrawTwoState(PicPlay, kTeachRects[CtlPlay], m_player.m_bPlayLit);
  DrawTwoState(PicStop, kTeachRects[CtlStop], m_player.m_bStopLit);
  const plat::Rect& chart = kTeachRects[CtlChart];
  DrawSpriteFrame(Sprite(SprChartButton), m_bChartHover ? 1 : 0, chart.left, chart.top, FALSE, TRUE);
  if (first >= kStepsPerPage) DrawTwoState(PicPrevPage, kTeachRects[CtlPrevPage], m_bPrevPageLit);
  // The next arrow shows while more tiles follow, or while an end page is still ahead. With tiles
  // equal to 2 * kStepsPerPage, the second page fails the first test and gets the arrow only if
  // HasEndPage is true.
  if (first + kStepsPerPage < tiles || (l && l->HasEndPage() && first < tiles)) {
    DrawTwoState(PicNextPage, kTeachRects[CtlNextPage], m_bNextPageLit);
  }
  for (TeachSprite s : {SprPrint, SprBack}) {
    const plat::Rect& r = kTeachRects[s == SprPrint ? CtlPrint : CtlBack];
    if (CSprite* sprite = Sprite(s)) DrawSpriteFrame(sprite, sprite->m_nFrame, r.left, r.top, TRUE, TRUE);
  }
  const plat::Rect& knob = m_player.m_prcKnob;
  BlitClipped(Back(), knob.left, knob.top, kKnobWidth, kKnobHeight, m_pPicture[PicKnob].get(), 0, 0, kKnobWidth,
              kKnobHeight, FALSE);
  // During the tour RunDemo draws this shared sprite at its current frame and the video is not
  // updated here; otherwise the sprite rests at frame 0.
  if (!m_bDemoActive) {
    DrawSpriteFrame(m_pMainWnd->m_pSharedSprite[SpriteSst].get(), 0, 0, 0, TRUE, TRUE);
    m_player.UpdateVideo();
  }
}

void CTeachScreen::DrawListPage() {
  BlitClipped(Back(), kListBackAt.x, kListBackAt.y, kListBackWidth, kListBackHeight, m_pPicture[PicListBack].get(), 0,
              0, kListBackWidth, kListBackHeight, FALSE);
  DrawTwoState(PicListUp, kTeachRects[CtlListUp], m_bListUpLit);
  DrawTwoState(PicListDown, kTeachRects[CtlListDown], m_bListDownLit);
  for (int k = 0; k < kListRows; ++k) {
    // The strip holds the plain rows for all lessons, then the lit ones: with m_nListTop 3, row 2
    // uses frame 5, or 5 + kLessonCount under the pointer.
    const int frame = m_nListTop + k + (k == m_nHoverRow ? kLessonCount : 0);
    DrawSpriteFrame(Sprite(SprListRows), frame, kListRowRects[k].left, kListRowRects[k].top, FALSE, FALSE);
  }
}

// The tour shows the panel's buttons without their offsets or colour key.
void CTeachScreen::DrawPrintSizePage(bool forTour) {
  const plat::Rect& panel = kTeachRects[CtlSizePanel];
  BlitClipped(Back(), kSizePanelAt.x, kSizePanelAt.y, panel.Width(), panel.Height(), m_pPicture[PicSizePanel].get(), 0,
              0, panel.Width(), panel.Height(), FALSE);
  const plat::Rect& mark = kSizeTileRects[std::clamp(m_nPrintSize, 0, kPrintSizeCount - 1)];
  BlitClipped(Back(), mark.left, mark.top, mark.Width(), mark.Height(), m_pPicture[PicSizeMark].get(), 0, 0,
              mark.Width(), mark.Height(), TRUE);
  for (TeachSprite s : {SprSizePrint, SprSizeCancel}) {
    const plat::Rect& r = kTeachRects[s == SprSizePrint ? CtlSizePrint : CtlSizeCancel];
    if (CSprite* sprite = Sprite(s)) DrawSpriteFrame(sprite, sprite->m_nFrame, r.left, r.top, !forTour, !forTour);
  }
}

// The tick lives in the shared lessons state, and no more than one frame is taken per call,
// however late it comes.
void CTeachScreen::StepAnimations() {
  const uint32_t now = plat::TimeGetTime();
  uint32_t& tick = TheLessonsState().animationTick;
  if (plat::ElapsedMs(now, tick) <= kButtonStepMs) return;
  tick = now;
  const std::pair<TeachSprite, int> animated[] = {
      {SprPrint, m_bPrintHover},         {SprBack, m_bBackHover},           {SprChartPrint, m_bChartPrintHover},
      {SprChartBack, m_bChartBackHover}, {SprSizePrint, m_bSizePrintHover}, {SprSizeCancel, m_bSizeCancelHover},
  };
  for (const auto& [s, hover] : animated) {
    CSprite* sprite = Sprite(s);
    if (!hover || !sprite || sprite->m_nFrameCount <= 0) continue;
    // Wraps to the start: with 5 frames, 4 is followed by 0.
    sprite->m_nFrame = (sprite->m_nFrame + 1) % sprite->m_nFrameCount;
  }
}

// Paints from back to front: page, overlay, title, tour, dialog. The chart covers the whole
// screen, so the background is skipped there.
void CTeachScreen::Update() {
  if (!m_bEntered || !m_pMainWnd) return;
  if (m_nPage == PageChart) {
    DrawChartPage();
  } else {
    BlitClipped(Back(), 0, 0, 640, 480, m_pPicture[PicBackground].get(), 0, 0, 640, 480, FALSE);
    DrawLessonPage();
    if (m_nPage == PageList) DrawListPage();
    if (m_nPage == PagePrintSize) DrawPrintSizePage();
    const int lesson = std::clamp(m_pMainWnd->m_nLessonId, 0, kLessonCount - 1);
    DrawSpriteFrame(Sprite(SprTitles), lesson, kTitleAt.x, kTitleAt.y, FALSE, TRUE);
    // The tour does not advance while m_nPage is PageChart; it paints its own chart view over the
    // lesson page instead.
    if (m_bDemoActive) RunDemo(1);
  }
  StepAnimations();
  if (m_dialog.m_nDialogState == DialogOpen) m_dialog.DrawPrinterDialog(m_hFont);
  if (m_dialog.m_nDialogState == DialogPrinting) m_dialog.DrawPrinting();
  int x = 0;
  int y = 0;
  m_pMainWnd->m_cursor.GetPos(&x, &y);
  // Hover comes last, so flags set here show in the next frame's drawing.
  UpdateHover(0, x, y);
}
