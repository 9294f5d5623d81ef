/*
 * Runs a placeholder screen from a look and a list of click places. Enter prepares palette,
 * picture and music once per visit, Draw paints the backdrop and then the labelled boxes over it,
 * and a left click inside a box ends the visit and runs that box's function on the main window.
 * The helpers at the end build such functions. Enter has to come first, because drawing and clicks
 * do nothing until it has stored the window.
 */
#include "shell/standin_screen.h"

#include "engine/gdi_text.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/palette.h"
#include "shell/main_wnd.h"
#include "shell/resource_paths.h"
#include "shell/scaled_font.h"
#include "shell/standin_layout.h"

const HFONT& StandInFont() {
  // Built on the first call, at the resolution of that moment, and kept for the rest of the run.
  static const HFONT font = CreateScaledFont(BackBufferResolution(), "Arial", 140, 0, 1, true);
  return font;
}

namespace {
const HFONT& TitleFont() {
  static const HFONT font = CreateScaledFont(BackBufferResolution(), "Arial", 260, 0, 1, true);
  return font;
}
}  // namespace

CStandInScreen::CStandInScreen(StandInLook look, std::vector<StandInWay> ways)
    : m_look(std::move(look)), m_ways(std::move(ways)) {}

void CStandInScreen::Enter(CMainWnd* wnd) {
  // Stored before the early return, so a repeated call still updates the window that Draw and
  // OnClick use.
  m_pWnd = wnd;
  if (m_bEntered) return;
  m_bEntered = true;
  wnd->SetPaletteFromBitmap(m_look.interfacePalette ? wnd->m_strResourcePath[kInterfacePaletteBitmapPath]
                                                    : wnd->m_strResourcePath[kStoryPaletteBitmapPath],
                            m_look.interfacePalette ? InterfacePalette : StoryPalette);
  // The backdrop is read under the palette just set, on every visit.
  m_pBackdrop.reset();
  // A title without an entry leaves the backdrop null, and Draw then fills the screen with the
  // look's background colour.
  if (const StandInBackdrop* b = FindStandInBackdrop(m_look.title.c_str())) {
    m_pBackdrop = LoadBitmapSurface(&wnd->m_display, std::string(kStandInFolder) + b->file);
  }
  if (!m_look.music.empty() && wnd->m_pSoundManager) {
    wnd->m_pSoundManager->StopAll();
    wnd->m_pSoundManager->PlayWave(m_look.music, TRUE, TRUE);
    wnd->m_pSoundManager->SetMusicAttenuation(1500);
  }
}

void CStandInScreen::Draw() {
  if (!m_pWnd) return;
  plat::Surface* back = m_pWnd->m_pBackBuffer.get();
  const plat::Palette* pal = m_pWnd->m_pPalette;
  // Fills need a palette index, not a colour; without a palette they fall back to index 7.
  auto index = [pal](plat::Color c) { return pal ? plat::NearestColorIndex(pal->Entries(), c) : uint8_t(7); };
  if (m_pBackdrop) {
    BlitClipped(back, 0, 0, 640, 480, m_pBackdrop.get(), 0, 0, m_pBackdrop->Width(), m_pBackdrop->Height(), FALSE);
  } else {
    ClearSurface(back, index(m_look.background), nullptr);
  }
  const plat::Rect titleBox{0, 40, 640, 120};
  DrawText(back, TitleFont(), m_look.title, titleBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {255, 255, 255});
  DrawText(back, StandInFont(), "(placeholder)", plat::Rect{0, 110, 640, 150}, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
           {230, 230, 230});
  for (const StandInWay& w : m_ways) {
    ClearSurface(back, index({40, 40, 90}), &w.rect);
    // The box was first filled whole in the dark colour; insetting the light fill by 2 pixels
    // leaves that as a frame.
    const plat::Rect inner{w.rect.left + 2, w.rect.top + 2, w.rect.right - 2, w.rect.bottom - 2};
    ClearSurface(back, index({250, 230, 120}), &inner);
    DrawText(back, StandInFont(), w.label, inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {40, 40, 90});
  }
}

void CStandInScreen::OnClick(int, int x, int y) {
  if (!m_pWnd) return;
  for (const StandInWay& w : m_ways) {
    if (w.rect.Contains(x, y)) {
      // The visit ends before the way runs, so the next Enter sets the screen up afresh. Returning
      // at once means overlapping boxes run just the first match.
      EndVisit();
      w.go(*m_pWnd);
      return;
    }
  }
}

void CStandInScreen::PopOwnEvent() {
  if (!m_pWnd) return;
  MouseEvent e{};
  // An event that is not a left press is taken from the queue as well, and dropped.
  if (m_pWnd->m_cursor.PopMouseEvent(&e) && e.type == LeftDown) OnClick(0, e.x, e.y);
}

namespace standin {

StandInWay GoToMode(plat::Rect r, const std::string& label, int mode) {
  return {r, label, [mode](CMainWnd& w) { w.m_nScreenMode = mode; }};
}

StandInWay Push(plat::Rect r, const std::string& label, int subMode, int lessonId) {
  return {r, label, [subMode, lessonId](CMainWnd& w) {
            w.m_nLessonId = lessonId;
            w.PushSubMode(subMode);
          }};
}

StandInWay PopBack(plat::Rect r, const std::string& label) {
  return {r, label, [](CMainWnd& w) { w.m_bPopSubMode = 1; }};
}

plat::Rect LeftEdge() { return {0, 180, 50, 300}; }
plat::Rect RightEdge() { return {590, 180, 640, 300}; }
plat::Rect Button(int column, int row) {
  // Below the menu bar (218 to 266) and its scene row, so both can show.
  const int left = 80 + column * 165;
  // Button(1, 1) gives left 245 and top 380, so the box is {245, 380, 395, 424}. Columns and rows
  // 0 to 2 fit a 640 by 480 screen.
  const int top = 330 + row * 50;
  return {left, top, left + 150, top + 44};
}

}  // namespace standin
