// The goose game's menu, its master-volume slider and its spoken help.
#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "scenes2/goose_game.h"
#include "shell/main_wnd.h"

using namespace goose_game;

// A click has one meaning, tried in this order: it stops the spoken help, or with the menu closed
// opens it or asks for a jump, or else goes to OnMenuClick. The click that ends the help does
// nothing more.
void CGooseGame::OnClick(int, int x, int y) {
  if (!m_bStarted || !m_pMainWnd) return;
  if (m_bNarration) {
    if (CSoundManager* sound = m_pMainWnd->m_pSoundManager.get()) {
      // Every line is removed, since m_nNarrationStep already points past the one being spoken.
      for (const std::string& line : m_strNarration) sound->RemoveWave(line);
    }
    m_bNarration = 0;
    m_nNarrationStep = 0;
    return;
  }
  if (m_nMenuState == GooseMenuClosed) {
    if (kMenuOpener.Contains(x, y)) {
      m_nMenuState = GooseMenuMainPanel;
      if (CSprite* panel = m_pMainWnd->m_pSharedSprite[SpriteMenu].get()) panel->m_nFrame = 0;
    } else {
      // Only a request: CPlayerPiece::Animate takes it up at its next tick and picks the jump by
      // the way the gosling faces.
      m_pPlayer->m_bJumpRequest = 1;
    }
    return;
  }
  OnMenuClick(x, y);
}

// Items are tested before the slider, in either panel, and a hit on one ends the search. A click
// that meets neither closes the menu.
void CGooseGame::OnMenuClick(int x, int y) {
  CMainWnd& w = *m_pMainWnd;
  for (int item = 0; item < int(kMenuItemCount); ++item) {
    if (!w.m_prcMenuItem[size_t(item)] || !w.m_prcMenuItem[size_t(item)]->Contains(x, y)) continue;
    if (item == MenuStory) {
      m_nEndReason = 2;
    } else if (item == MenuHelp) {
      m_bNarration = 1;
      m_nNarrationStep = 0;
      m_nMenuState = GooseMenuClosed;
    } else if (item == MenuVolume) {
      m_nMenuState = GooseMenuVolumePanel;
      SetMasterVolumeFrom(-1);
    }
    return;  // models, scene buttons, the game and home do nothing here
  }
  if (m_nMenuState == GooseMenuVolumePanel && kVolumeSlider.Contains(x, y)) {
    // A click on the slider beyond the knob's range counts as its nearer end.
    SetMasterVolumeFrom(std::clamp(x, kKnobMinX, kKnobMaxX));
    return;
  }
  m_nMenuState = GooseMenuClosed;
}

// The slider sets the program's own gain (the mixer's master volume), never
// the music's; x < 0 only reads it back into the knob.
void CGooseGame::SetMasterVolumeFrom(int x) {
  CSoundManager* sound = m_pMainWnd->m_pSoundManager.get();
  if (!sound) return;
  if (x >= 0) sound->SetMasterVolumePos(x, kSliderLeft);
  m_pMainWnd->m_nVolumeKnobX = std::min(sound->GetMasterVolumePos(kSliderLeft), kKnobDrawnMaxX);
}

void CGooseGame::OnMouseMove(int, int x, int y) {
  CMainWnd& w = *m_pMainWnd;
  // Cleared before the panel test, so no highlight survives when the main panel closes.
  w.m_bMenuItemHover.fill(0);
  w.m_bSceneButtonHover.fill(0);
  if (m_nMenuState != GooseMenuMainPanel) return;
  for (size_t item = 0; item < kMenuItemCount; ++item) {
    if (w.m_prcMenuItem[item] && w.m_prcMenuItem[item]->Contains(x, y)) {
      w.m_bMenuItemHover[item] = 1;
      return;
    }
  }
}

// The four lines of help, one after the other.
void CGooseGame::PlayNarration() {
  if (!m_bNarration) return;
  CSoundManager* sound = m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr;
  if (sound) {
    for (const std::string& line : m_strNarration) {
      if (sound->IsPlaying(line)) return;
    }
  }
  const int step = m_nNarrationStep;
  if (step > 0 && sound) sound->RemoveWave(m_strNarration[size_t(step - 1)]);
  if (step >= int(m_strNarration.size())) {
    m_bNarration = 0;
    m_nNarrationStep = 0;
    return;
  }
  if (sound) sound->PlayWave(m_strNarration[size_t(step)], FALSE, FALSE);
  m_nNarrationStep = step + 1;
}
