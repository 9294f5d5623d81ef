// The start screen's two pages: the user list with its buttons, typed name,
// caret and host figure, and the score list.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/surfaces.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"
#include "shell/user_screen.h"
#include "shell/user_screen_shared.h"

namespace {

constexpr uint32_t kCaretBlinkMs = 400;
constexpr uint32_t kAnimationStepMs = 200;
constexpr plat::Color kDefaultTextColor{0, 0, 0};
constexpr plat::Color kScoreNumberColor{255, 0, 0};
constexpr int kScoreNumberFactor = 4;

// True at most once per interval, and a true result restarts the interval, so call it just where
// the step is then taken. It restarts from now, not from the old time plus 200, so a slow frame
// causes one step and no catching up.
bool StepDue(uint32_t &last, uint32_t now) {
  if (plat::ElapsedMs(now, last) <= kAnimationStepMs) return false;
  last = now;
  return true;
}

}  // namespace

void BlitSpriteFrame(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, int width, BOOL colorKey) {
  if (!sprite || sprite->IsEmpty()) return;
  if (!sprite->IsFrameLoaded(frame) && !sprite->LoadFrame(frame)) return;
  const SpriteFrame &f = sprite->Frame(frame);
  // Capped at the frame's own width, because a wider request would read beyond this frame's
  // columns in the strip. A width of 0 draws nothing.
  const int w = width < 0 ? f.width : std::min<int>(width, f.width);
  if (w <= 0) return;
  BlitClipped(dst, x, y, w, f.height, sprite->m_pSurface.get(), sprite->StripColumn(frame), 0, w, f.height, colorKey);
}

void BlitSpriteFrameAt(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, BOOL colorKey) {
  if (!sprite) return;
  const SpriteFrame &f = sprite->Frame(frame);
  BlitSpriteFrame(dst, sprite, frame, x + f.dx, y + f.dy, -1, colorKey);
}

// The page is painted with the hover flags of the previous frame; the new ones are set afterwards
// from the cursor and show in the next frame. A tour that ends while the page is drawn lets the
// hover work again in this same call.
void CUserScreen::Draw() {
  if (!m_pMainWnd || !m_bEntered) return;
  if (m_bUserListPage) {
    DrawUserListPage();
  } else {
    DrawScorePage();
  }
  int x = 0;
  int y = 0;
  m_pMainWnd->m_cursor.GetPos(&x, &y);
  UpdateHover(x, y);
}

void CUserScreen::DrawTwoStatePicture(const TwoStatePicture &p) {
  const plat::Rect &r = kUserScreenRects[p.control];
  // The hovered look lies directly right of the normal one: the up arrow is 27 pixels wide, so its
  // hovered half starts at column 27.
  const int sourceX = m_bHover[p.control] ? r.Width() : 0;
  BlitClipped(Back(), r.left, r.top, r.Width(), r.Height(), m_pPicture[p.picture].get(), sourceX, 0, r.Width(),
              r.Height(), FALSE);
}

// Paints from back to front: the background covers the screen, so it comes first, and the tour's
// hand comes last to lie over the buttons. A background that cannot be decoded is left out and the
// rest is still drawn.
void CUserScreen::DrawUserListPage() {
  plat::Surface *back = Back();
  if (CSprite *bg = m_pSprite[SpriteBack].get(); bg && !bg->IsEmpty() && (bg->IsFrameLoaded(0) || bg->LoadFrame(0))) {
    const SpriteFrame &f = bg->Frame(0);
    BlitClipped(back, 0, 0, f.width, f.height, bg->m_pSurface.get(), f.dx, f.dy, f.width, f.height, FALSE);
  }
  for (const TwoStatePicture &p : kListPagePictures) DrawTwoStatePicture(p);
  for (const ButtonSprite &b : kButtons) {
    CSprite *sprite = m_pSprite[b.sprite].get();
    if (sprite) {
      const plat::Rect &r = kUserScreenRects[b.control];
      BlitSpriteFrameAt(back, sprite, sprite->m_nFrame, r.left, r.top, FALSE);
    }
  }
  DrawTypedNameAndCaret();
  StepButtons();
  // The running tour draws the host itself, talking, so the host is drawn here only without it.
  if (m_bTourRunning) {
    RunDemo(1);
  } else {
    DrawHost(false);
  }
}

void CUserScreen::DrawTypedNameAndCaret() {
  plat::Surface *back = Back();
  const plat::Rect &field = kUserScreenRects[CtlNameField];
  DrawText(back, m_hFont, m_strTypedName, field, DT_VCENTER, kDefaultTextColor);
  auto name = m_lists.nameList.begin();
  // Advancing past the end of a list is undefined, so the step is capped at its size. With 5 names
  // and a top of 3, rows 0 and 1 are filled.
  std::advance(name, std::min<size_t>(size_t(m_nListTop), m_lists.nameList.size()));
  for (int row = 0; row < kVisibleRows && name != m_lists.nameList.end(); ++row, ++name) {
    DrawText(back, m_hFont, *name, kNameRows[row], DT_SINGLELINE | DT_BOTTOM, kDefaultTextColor);
  }
  const int textWidth = GetTextExtent(m_hFont, m_strTypedName);

  UserScreenClocks &clocks = StartScreenClocks();
  const uint32_t now = plat::TimeGetTime();
  if (plat::ElapsedMs(now, clocks.caretChanged) > kCaretBlinkMs) {
    clocks.caretChanged = now;
    clocks.caretOn = !clocks.caretOn;
  }
  if (clocks.caretOn) {
    // Typed text 50 pixels wide puts the caret at 120 + 50 + 2 = 172.
    BlitClipped(back, field.left + textWidth + kCaretGap, field.top, kCaretWidth, kCaretHeight,
                m_pPicture[PictureCaret].get(), 0, 0, kCaretWidth, kCaretHeight, FALSE);
  }
}

// All buttons share one clock, and only a hovered one advances; the others hold the frame they
// stopped on.
void CUserScreen::StepButtons() {
  if (!StepDue(StartScreenClocks().buttonStepped, plat::TimeGetTime())) return;
  for (const ButtonSprite &b : kButtons) {
    CSprite *sprite = m_pSprite[b.sprite].get();
    if (!sprite || !m_bHover[b.control]) continue;
    if (++sprite->m_nFrame == kButtonFrames) sprite->m_nFrame = 0;
  }
}

// The host greets once and rests on its frame 4; while the tour speaks it
// keeps talking through its frames from 4 on.
void CUserScreen::DrawHost(bool talking) {
  CSprite *host = m_pMainWnd->m_pSharedSprite[SpriteSsy].get();
  if (!host || host->IsEmpty()) return;
  BlitSpriteFrameAt(Back(), host, host->m_nFrame, 0, 0, TRUE);
  if (!StepDue(StartScreenClocks().hostStepped, plat::TimeGetTime())) return;
  if (talking) {
    // Wrapping to 4 keeps the greeting from playing again: with 8 frames the talk runs 4, 5, 6, 7,
    // 4.
    if (++host->m_nFrame >= host->m_nFrameCount) host->m_nFrame = kHostRestFrame;
  } else if (host->m_nFrame < kHostRestFrame) {
    ++host->m_nFrame;
  }
}

void CUserScreen::DrawScorePage() {
  plat::Surface *back = Back();
  BlitClipped(back, 0, 0, 640, 480, m_pPicture[PictureScorePage].get(), 0, 0, 640, 480, FALSE);
  for (const TwoStatePicture &p : kScorePagePictures) DrawTwoStatePicture(p);
  CSprite *bars = m_pMainWnd->m_pSharedSprite[SpriteScoreBar].get();
  for (int i = 0; i < kVisibleRows && m_nScoreTop + i < int(m_sortedRecords.size()); ++i) {
    const UserRecord &record = m_sortedRecords[size_t(m_nScoreTop + i)];
    const plat::Rect &row = kScoreRows[i];
    DrawText(back, m_hFont, record.Name(), row, DT_SINGLELINE | DT_BOTTOM, kDefaultTextColor);
    char number[16];
    std::snprintf(number, sizeof number, "%d", int(kScoreNumberFactor * record.ScoreSum()));
    // As wide as the name's box but moved right: 200 to 440 beside a name at 40 to 280.
    const plat::Rect numberBox{kScoreNumberLeft, row.top, kScoreNumberLeft + row.Width(), row.bottom};
    DrawText(back, m_hFont, number, numberBox, DT_SINGLELINE | DT_BOTTOM, kScoreNumberColor);
    for (int k = 0; k < kSceneCount; ++k) {
      const int x = kScoreCellLeft + kScoreCellWidth * k;
      const int y = kScoreCellTop + kScoreRowPitch * i;
      BlitSpriteFrame(back, bars, k, x, y, -1, FALSE);
      // Drawn over the full icon just before it, cut to as many columns as the score. Scene 2 in
      // row 1 uses frames 2 and 7 at (400, 208).
      BlitSpriteFrame(back, bars, kFirstScoreBarFrame + k, x, y, record.scores[k], FALSE);
    }
  }
}
