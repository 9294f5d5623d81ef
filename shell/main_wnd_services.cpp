// The main window's services for the screens: palette slots, the loading
// picture, the menu bar with its opening, greyed items and spoken item
// names, and the countdown of the timed games.
#include <cstdio>

#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "shell/countdown.h"
#include "shell/main_wnd.h"
#include "shell/shell_state.h"

namespace {

// Process-wide, as one main window exists: in the shell's state.
uint32_t& g_lastMenuStep = TheShellState().lastMenuStep;
MenuHoverState& g_hover = TheShellState().hover;

constexpr int kFoxGameFlag = 3;    // foxProgress[3] makes the monkey game available
constexpr int kGooseGameFlag = 4;  // gooseProgress[4] makes the goose game available

// These centre the loading picture in the 640 x 480 picture: 170 + 300 + 170 = 640 and 215 + 50 +
// 215 = 480.
constexpr int kLoadingX = 170;
constexpr int kLoadingY = 215;
constexpr int kLoadingWidth = 300;
constexpr int kLoadingHeight = 50;

const SpriteFrame& ResidentFrame(CSprite& sprite, int f) {
  if (!sprite.IsFrameLoaded(f)) sprite.LoadFrame(f);
  return sprite.Frame(f);
}

// Copies a piece of a menu frame: `srcX` is its column in the strip.
void BlitPiece(plat::Surface* target, CSprite& sprite, int srcX, int x, int y, int w, int h, BOOL key) {
  BlitClipped(target, x, y, w, h, sprite.m_pSurface.get(), srcX, 0, w, h, key);
}

}  // namespace

// Makes a slot's palette current, filling the slot on first use. A filled slot keeps its colours,
// so a later call with another path does not read that picture, unless the slot shows grey. The
// result is that of the back buffer alone.
int CMainWnd::SetPaletteFromBitmap(const std::string& bitmapPath, int slot) {
  const bool interface = slot != StoryPalette;
  ColorTablePtr& table = interface ? s_pInterfaceColorTable : s_pStoryColorTable;
  plat::Palette*& palette = interface ? m_pInterfacePalette : m_pStoryPalette;
  bool& standIn = m_bGreyPaletteSlot[interface ? 1 : 0];
  // A slot that had to make do with grey tries its picture again, as a
  // slot without colours would.
  if (standIn) {
    std::unique_ptr<BitmapInfo> read;
    plat::Palette* loaded = nullptr;
    if (ReadBitmapInfo(bitmapPath, &read)) LoadPaletteFromBitmap(m_pDirectDraw.get(), bitmapPath, &loaded);
    if (read && loaded) {
      table = std::move(read);
      palette = loaded;
      standIn = false;
    }
  }
  if (!table) {
    std::unique_ptr<BitmapInfo> read;
    if (ReadBitmapInfo(bitmapPath, &read)) table = std::move(read);
  }
  if (!palette) LoadPaletteFromBitmap(m_pDirectDraw.get(), bitmapPath, &palette);
  // A picture that cannot be read still leaves a usable grey palette, so
  // that nothing downstream draws through a missing colour table.
  if (!table || !palette) {
    // Grey replaces both halves even if one of them was read, so that the colour table and the
    // palette agree.
    table = std::make_shared<BitmapInfo>(MakeGreyColorTable());
    plat::PaletteEntries grey{};
    for (int i = 0; i < 256; ++i) grey[size_t(i)] = table->ColorAt(i);
    if (m_pDirectDraw) palette = m_pDirectDraw->CreatePalette(CreateIdentityPalette(grey));
    standIn = true;
  }
  s_pCurrentColorTable = table;
  m_pPalette = palette;
  SetSurfacePalette(m_pPrimary.get(), m_pPalette);
  const int result = SetSurfacePalette(m_pBackBuffer.get(), m_pPalette);
  m_display.pPalette = m_pPalette;
  m_display.pColorTable = s_pCurrentColorTable;
  return result;
}

// Draws on both surfaces: on the primary so that the picture shows at once, without waiting for a
// page copy, and on the back buffer so that the next copy keeps it. Only the primary needs the
// PictureLeft and PictureTop offset.
int CMainWnd::ShowLoading(BOOL interfaceVariant) {
  ClearSurface(m_pPrimary.get(), 0, nullptr);
  ClearSurface(m_pBackBuffer.get(), 0, nullptr);
  plat::Surface* picture = interfaceVariant ? m_pInterfaceLoadingSurface.get() : m_pStoryLoadingSurface.get();
  BlitClipped(m_pPrimary.get(), PictureLeft() + kLoadingX, PictureTop() + kLoadingY, kLoadingWidth, kLoadingHeight,
              picture, 0, 0, kLoadingWidth, kLoadingHeight, FALSE);
  BlitClipped(m_pBackBuffer.get(), kLoadingX, kLoadingY, kLoadingWidth, kLoadingHeight, picture, 0, 0, kLoadingWidth,
              kLoadingHeight, FALSE);
  return 1;
}

// Type 4 is the bar alone, 1 adds the scene row, 5 is the volume panel. The menu sprite's m_nFrame
// doubles as the opening state: 0 to 2 are opening steps, and 3 or more means open. Types 1 and 5
// set it to 5 or more, so the bar then counts as open.
void CMainWnd::DrawMenuBar(int type) {
  CSprite* menu = m_pSharedSprite[SpriteMenu].get();
  // Without its pictures (an empty sprite draws nothing) the bar still opens
  // step by step, greys its items and speaks them.
  if (!menu || (type != 1 && type != 4 && type != 5)) return;
  plat::Surface* back = m_pBackBuffer.get();
  if (type == 5) {
    menu->m_nFrame = 7;
    const SpriteFrame& f = ResidentFrame(*menu, 7);
    BlitPiece(back, *menu, f.x, f.dx, f.dy, f.width, f.height, TRUE);
    if (CSprite* slider = m_pSharedSprite[SpriteSlider].get()) {
      slider->m_nFrame = 0;
      const SpriteFrame& k = ResidentFrame(*slider, 0);
      BlitClipped(back, m_nVolumeKnobX, 262, k.width, k.height, slider->m_pSurface.get(), k.x, 0, k.width, k.height,
                  FALSE);
    }
    return;
  }
  const POINT p = *m_pptMenuPos;
  if (type == 1) {
    menu->m_nFrame = 5;
    const SpriteFrame& row = ResidentFrame(*menu, 5);
    BlitPiece(back, *menu, row.x, row.dx, row.dy, row.width, row.height, TRUE);
    menu->m_nFrame = 6;
    const SpriteFrame& lit = ResidentFrame(*menu, 6);
    for (int i = 0; i < kSceneButtonCount; ++i) {
      if (!m_bSceneButtonHover[size_t(i)]) continue;
      const RECT& b = *m_prcSceneButton[size_t(i)];
      // Turns a screen column into a strip column: a button at left 228 in a frame placed at dx
      // 172 starts 56 columns into that frame.
      BlitPiece(back, *menu, lit.x + b.left - lit.dx, b.left, lit.dy, b.Width(), b.Height(), TRUE);
      break;
    }
  }
  const int current = std::min(menu->m_nFrame, 3);
  const SpriteFrame& f = ResidentFrame(*menu, current);
  const RECT& first = *m_prcMenuItem[0];
  const RECT& last = *m_prcMenuItem[kMenuItemCount - 1];
  BlitPiece(back, *menu, f.x, f.dx, f.dy, first.left - f.dx, first.Height(), TRUE);
  for (int i = 0; i < int(kMenuItemCount); ++i) {
    // Leaves a gap under the pointer for the lit piece drawn at the end. A greyed item gets the
    // grey piece instead.
    if (m_bMenuItemHover[size_t(i)]) continue;
    const RECT& r = *m_prcMenuItem[size_t(i)];
    BlitPiece(back, *menu, f.x + r.left - f.dx, r.left, f.dy + r.top - p.y, r.Width(), r.Height(), TRUE);
  }
  BlitPiece(back, *menu, f.x + last.right - f.dx, last.right, f.dy + last.top - p.y, f.width - (last.right - f.dx),
            last.Height(), TRUE);
  const uint32_t now = plat::TimeGetTime();
  // Each step needs more than 100 ms since the last one. That time is kept from the previous
  // opening, so after a longer pause the first step comes on the first call.
  if (menu->m_nFrame < 3) {
    if (plat::ElapsedMs(now, g_lastMenuStep) > 100) {
      ++menu->m_nFrame;
      g_lastMenuStep = now;
    }
    return;
  }
  // Must run before the lit items are drawn, as it refills m_bMenuItemDisabled, which that loop
  // reads.
  DrawDisabledMenuItems();
  PlayMenuHoverSound();
  menu->m_nFrame = 4;
  const SpriteFrame& lit = ResidentFrame(*menu, 4);
  for (int i = 0; i < int(kMenuItemCount); ++i) {
    if (!m_bMenuItemHover[size_t(i)] || m_bMenuItemDisabled[size_t(i)]) continue;
    const RECT& r = *m_prcMenuItem[size_t(i)];
    BlitPiece(back, *menu, lit.x + r.left - lit.dx, r.left, lit.dy + r.top - p.y, r.Width(), r.Height(), TRUE);
  }
}

void CMainWnd::DrawDisabledMenuItems() {
  m_bMenuItemDisabled.fill(0);
  if (m_nSubMode == SubMiniGame) {
    for (MenuItem i : {MenuModels, MenuScenes, MenuGame, MenuHome}) m_bMenuItemDisabled[i] = 1;
  } else if (m_nSubMode == SubStory) {
    m_bMenuItemDisabled[MenuStory] = 1;
    if (m_nScreenMode == ModeGoose && m_currentUser.gooseProgress[kGooseGameFlag] == 0) m_bMenuItemDisabled[MenuGame] = 1;
    if (m_nScreenMode == ModeFox && m_currentUser.foxProgress[kFoxGameFlag] == 0) m_bMenuItemDisabled[MenuGame] = 1;
  }
  CSprite* grey = m_pMenuDisableSprite.get();
  if (!grey) return;
  grey->m_nFrame = 0;
  const SpriteFrame& f = ResidentFrame(*grey, 0);
  const POINT p = *m_pptMenuPos;
  for (int i = 0; i < int(kMenuItemCount); ++i) {
    if (!m_bMenuItemDisabled[size_t(i)]) continue;
    const RECT& r = *m_prcMenuItem[size_t(i)];
    // This sprite's dx and dy count from the menu's origin, not from the picture's corner as in
    // the menu frames. For the item at left 220 and the origin at 150, the source column is f.x -
    // f.dx + 70.
    BlitPiece(m_pBackBuffer.get(), *grey, f.x - f.dx + (r.left - p.x), r.left, r.top + f.dy, r.Width(), r.Height() - 2,
              TRUE);
  }
}

// Speaks an item's name after the pointer has rested on it for more than 500 ms. An item's state
// goes from 0 to 1 when the rest begins and to 2 once spoken; it is not spoken again until the
// pointer leaves the items or another name is spoken.
void CMainWnd::PlayMenuHoverSound() {
  const uint32_t now = plat::TimeGetTime();
  if (g_hover.firstCall) {
    g_hover.firstCall = false;
    g_hover.restSince = now;
  }
  int item = -1;
  for (int i = 0; i < int(kMenuItemCount) && item < 0; ++i) {
    if (m_bMenuItemHover[size_t(i)]) item = i;
  }
  if (item < 0) {
    g_hover.lastPlayed = -1;
    for (int& s : g_hover.state) s = 0;
    return;
  }
  if (item == g_hover.lastPlayed || !m_pSoundManager) return;
  // While a name is still playing, no new rest begins, so the names do not overlap.
  for (const std::string& s : m_strHoverSound) {
    if (m_pSoundManager->IsPlaying(s)) return;
  }
  for (int i = 0; i < int(kMenuItemCount); ++i) {
    if (i != item) g_hover.state[i] = 0;
  }
  if (g_hover.state[item] == 0) {
    g_hover.restSince = now;
    g_hover.state[item] = 1;
  }
  if (g_hover.state[item] == 1 && plat::ElapsedMs(now, g_hover.restSince) > 500) {
    m_pSoundManager->PlayWave(m_strHoverSound[size_t(item)], FALSE, FALSE);
    g_hover.state[item] = 2;
    g_hover.lastPlayed = item;
  }
}

void CMainWnd::Countdown(int op, int value) {
  CountdownCounter& counter = SharedCountdown();
  // A true result ends the call without drawing; on false the current value is drawn.
  if (counter.Apply(op, value, plat::TimeGetTime())) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", counter.Value());
  // Without the single-line flag the vertical centring does nothing: the
  // number stands at the top of its box, as it always has.
  DrawText(m_pBackBuffer.get(), m_hCountdownFont, text, RECT{2, 2, 62, 30}, DT_RIGHT | DT_VCENTER,
           plat::Color{255, 255, 255});
}
