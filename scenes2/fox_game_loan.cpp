/*
 * Loads the background and sprites that the monkey game draws with, and lends them as plain
 * pointers while keeping ownership here. The game must stop using them before they are destroyed,
 * so TakeBack has the game free its sprites first. Without a monkey game, Lend loads nothing.
 */
#include "scenes2/fox_game_loan.h"

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "scenes2/monkey_game.h"
#include "shell/main_wnd.h"

CFoxGameLoan::CFoxGameLoan() = default;
CFoxGameLoan::~CFoxGameLoan() = default;

void CFoxGameLoan::Lend(CMainWnd& wnd) {
  if (!wnd.m_pMonkeyGame) return;
  if (!m_pBackground) m_pBackground = LoadBitmapSurface(&wnd.m_display, monkey::kSceneBackground);
  std::vector<CSprite*> lent;
  for (size_t i = 0; i < m_pSprites.size(); ++i) {
    if (!m_pSprites[i]) {
      m_pSprites[i] = std::make_unique<CSprite>();
      m_pSprites[i]->Load(&wnd.m_display, std::string(monkey::kMonkeySpriteFolder) + monkey::kLentSpriteFiles[i]);
      // Frames are loaded before the sprite is lent, so the game receives it complete.
      for (int f = 0; f < m_pSprites[i]->m_nFrameCount; ++f) m_pSprites[i]->LoadFrame(f);
    }
    lent.push_back(m_pSprites[i].get());
  }
  wnd.m_pMonkeyGame->LendSceneArt(m_pBackground.get(), std::move(lent));
  wnd.m_pMonkeyGame->LoadSprites(&wnd);
}

void CFoxGameLoan::TakeBack(CMainWnd& wnd) {
  if (wnd.m_pMonkeyGame) wnd.m_pMonkeyGame->FreeSprites();
  m_pBackground.reset();
  for (auto& s : m_pSprites) s.reset();
}
