// The model screen's drawing: the map half with its lit icons, arrows and
// buttons, the picture page with its strips of thumbnails and the frame
// round the chosen picture, and the glow of the animated buttons.
#include "engine/surfaces.h"
#include "lessons/lessons_state.h"
#include "lessons/model_screen.h"
#include "lessons/sprite_frame_draw.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

// Source and target share w and h, so nothing is scaled; sx and sy choose the part of a larger
// picture.
void CModelScreen::DrawPicture(ModelPicture picture, int x, int y, int sx, int sy, int w, int h, bool colorKey) {
  BlitClipped(Back(), x, y, w, h, m_pPicture[picture].get(), sx, sy, w, h, colorKey);
}

void CModelScreen::DrawSprite(ModelSprite sprite, int x, int y, bool useOffset, bool colorKey) {
  if (CSprite* s = Sprite(sprite)) DrawSpriteFrameOn(Back(), s, s->m_nFrame, x, y, useOffset, colorKey);
}

// Paints from back to front: map half, arrow, lit icons, buttons, host. m_pMainWnd must be set;
// Update and RunDemo check it before calling.
void CModelScreen::DrawModelMap() {
  DrawPicture(MpMap, 0, 0, m_nMapScroll, 0, kHalfWidth, kScreenHeight, false);
  const bool firstHalf = m_nMapScroll == 0;
  const plat::Rect& arrow = kModelRects[firstHalf ? McMapRight : McMapLeft];
  const bool arrowLit = firstHalf ? m_bMapRightHover : m_bMapLeftHover;
  // The arrow picture holds two states side by side: unlit at x 0, lit at kArrowWidth.
  DrawPicture(firstHalf ? MpMapDown : MpMapUp, arrow.left, arrow.top, arrowLit ? kArrowWidth : 0, 0, kArrowWidth,
              kArrowHeight, false);
  // Only icons of the half shown are considered, and only lit ones are drawn over the map. Their
  // places are used without subtracting m_nMapScroll, so the table counts from the left edge of
  // the half shown.
  for (int k = firstHalf ? 0 : kFirstModelOfSecondHalf; k < (firstHalf ? kFirstModelOfSecondHalf : kModelCount); ++k) {
    if (!m_bIconHover[size_t(k)]) continue;
    const plat::Rect& r = kModelTable[k].icon;
    BlitClipped(Back(), r.left, r.top, r.Width(), r.Height(), m_pIcon[size_t(k)].get(), 0, 0, r.Width(), r.Height(),
                FALSE);
  }
  DrawSprite(MsBack, kModelRects[McBack].left, kModelRects[McBack].top, true, true);
  DrawSprite(MsPrint, kModelRects[McPrint].left, kModelRects[McPrint].top, true, true);
  CSprite* host = m_pMainWnd->m_pSharedSprite[SpriteSst].get();
  if (host) DrawSpriteFrameOn(Back(), host, host->m_nFrame, kMapHostAt.x, kMapHostAt.y, true, true);

  const uint32_t now = plat::TimeGetTime();
  uint32_t& tick = TheLessonsState().mapTick;
  // Drawing happens every frame, but sprites step only once more than kModelButtonStepMs has
  // passed. The tick restarts from now, so a long pause gives one step, not several to catch up.
  if (plat::ElapsedMs(now, tick) <= kModelButtonStepMs) return;
  tick = now;
  if (m_bDemoActive) StepSpriteFrame(host);
  if (m_bBackHover) StepSpriteFrame(Sprite(MsBack));
  if (m_bPrintHover) StepSpriteFrame(Sprite(MsPrint));
}

void CModelScreen::DrawPictureScreen() {
  DrawPicture(MpPageBack, 0, 0, 0, 0, kHalfWidth, kScreenHeight, false);
  for (ModelControl c : {McPageOne, McPageTwo}) {
    const plat::Rect& r = kModelRects[c];
    const bool lit = c == McPageOne ? m_bPageOneHover : m_bPageTwoHover;
    if (lit) DrawPicture(c == McPageOne ? MpPageUp : MpPageDown, r.left, r.top, 0, 0, r.Width(), r.Height(), false);
  }
  // The strips are stacked in one picture, numbered on across both pages: page one takes 0 to
  // kStripsPerPage - 1, page two starts at kStripsPerPage. Strip n begins at y = kStripHeight * n.
  const int firstStrip = m_bFirstPicturePage ? 0 : kStripsPerPage;
  for (int k = 0; k < kStripsPerPage; ++k) {
    const plat::Rect& r = kStripRects[k];
    DrawPicture(MpStrips, r.left, r.top, 0, kStripHeight * (firstStrip + k), kStripWidth, kStripHeight, false);
  }
  // The chosen picture may be on the page not shown; then no frame is drawn, but the choice stays.
  // The frame comes after the strips so that it lies on top.
  if (OnPageOne(m_nPicture) == (m_bFirstPicturePage != 0)) {
    const plat::Rect& place = kPicturePlaces[PlaceOfPicture(m_nPicture)];
    DrawPicture(MpFrame, place.left, place.top, 0, 0, kFrameWidth, kFrameHeight, true);
  }
  DrawSprite(MsPicturePrint, kModelRects[McPicturePrint].left, kModelRects[McPicturePrint].top, true, false);
  DrawSprite(MsPictureBack, kModelRects[McPictureBack].left, kModelRects[McPictureBack].top, true, false);

  const uint32_t now = plat::TimeGetTime();
  // This page has its own tick, so its buttons' steps do not depend on when the map's last moved.
  uint32_t& tick = TheLessonsState().picturePageTick;
  if (plat::ElapsedMs(now, tick) <= kModelButtonStepMs) return;
  tick = now;
  if (m_bPicturePrintHover) StepSpriteFrame(Sprite(MsPicturePrint));
  if (m_bPictureBackHover) StepSpriteFrame(Sprite(MsPictureBack));
}

// During the tour RunDemo draws the map or the picture page itself, so the normal drawing and the
// printer dialog are skipped. Otherwise the dialog is drawn after the page, to lie over it.
void CModelScreen::Update() {
  if (!m_bEntered || !m_pMainWnd) return;
  if (m_bDemoActive) {
    RunDemo(1);
  } else {
    if (m_bShowMap) {
      DrawModelMap();
    } else {
      DrawPictureScreen();
    }
    if (m_dialog.m_nDialogState == DialogOpen) m_dialog.DrawPrinterDialog(m_hFont);
    if (m_dialog.m_nDialogState == DialogPrinting) m_dialog.DrawPrinting();
  }
  // Hover is worked out every frame, even for a resting pointer, because the page under it can
  // change. It follows the drawing, so a newly lit button shows from the next frame.
  int x = 0;
  int y = 0;
  m_pMainWnd->m_cursor.GetPos(&x, &y);
  UpdateHover(0, x, y);
}
