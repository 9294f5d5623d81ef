// What every frame ends with: the greyed menu items, the score bar with
// the five scene scores, and the spoken help.
#include <algorithm>

#include "scenes1/story_scene.h"

// Finishes each frame, in the story and in the game alike, by greying menu items, painting the
// scores and advancing the spoken help. The disabled flags are rebuilt here and read by DrawMenu
// in the next frame. Help counts its progress in m_nStoryStep, the counter that stories and
// retells also use, so whoever starts or stops help sets it to 0.
void CStoryScene::DrawFrameEnd(uint32_t) {
  DrawDisabledMenuItems();
  DrawScoreBar();
  PlayHelpNarration();
}

void CStoryScene::DrawDisabledMenuItems() {
  m_bMenuItemDisabled.fill(0);
  if (m_menu.m_nState < MenuOpen) return;
  if (m_bGameRunning) {
    for (int item : {ItemModels, ItemScenes, ItemGame, ItemStartScreen}) m_bMenuItemDisabled[size_t(item)] = 1;
  } else {
    m_bMenuItemDisabled[ItemBackToStory] = 1;
    if (!GameAvailable()) m_bMenuItemDisabled[ItemGame] = 1;
  }
  for (int i = 0; i < kSceneMenuItems; ++i) {
    if (!m_bMenuItemDisabled[size_t(i)]) continue;
    const RECT& r = kSceneMenuItemRects[i];
    const int l = r.left - kSceneMenuRect.left;
    const int t = r.top - kSceneMenuRect.top;
    // The target sits one pixel above the item's rectangle, the same as the lit piece in DrawMenu,
    // so both cover the same spot.
    DrawPiece(m_panel.disabled, 0, l, t, r.right - r.left, kMenuPieceHeight, r.left, r.top - 1);
  }
}

void CStoryScene::DrawScoreBar() {
  CSprite* s = Sprite(m_panel.scoreBar);
  if (!s || s->IsEmpty() || !m_pBackBuffer) return;
  s->DrawFrame(m_pBackBuffer, 0, kScoreBarOrigin.x, kScoreBarOrigin.y, false);
  const int height = FrameOf(m_panel.scoreBar, 1).height;
  for (int i = 0; i < 5; ++i) {
    // One point is one pixel: a score of 15 in scene 2 fills 15 pixels from the start of the third
    // section.
    const int filled = std::clamp(m_scores[size_t(i)], 0, kScoreSectionWidth);
    if (filled == 0) continue;
    DrawPiece(m_panel.scoreBar, 1, kScoreSectionWidth * i, 0, filled, height,
              kScoreBarOrigin.x + kScoreSectionWidth * i, kScoreBarOrigin.y);
  }
}

void CStoryScene::PlayHelpNarration() {
  if (!m_bHelpRequested) return;
  if (!m_bGameRunning) {
    if (Playing(kStoryHelp)) return;
    if (m_nStoryStep == 0) {
      Play(kStoryHelp);
      m_nStoryStep = 1;
      // Help remembers whether it set the block itself, so that its normal end does not lift a
      // block the choice panel had already set.
      if (!m_bWalkBlocked) m_bWalkBlocked = m_bHelpBlockedWalk = 1;
      return;
    }
    Remove(kStoryHelp);
    m_nStoryStep = 0;
    m_bHelpRequested = 0;
    if (m_bHelpBlockedWalk) m_bWalkBlocked = m_bHelpBlockedWalk = 0;
    return;
  }
  // In the game: the scene's help narrations one after the other.
  for (int i = 0; i < m_data.gameHelpCount; ++i) {
    if (Playing(m_data.gameHelp[i])) return;
  }
  // The step is the number of narrations started. With two of them, step 0 plays the first, step 1
  // removes it and plays the second, and step 2 removes that and ends the help.
  if (m_nStoryStep > 0 && m_nStoryStep <= m_data.gameHelpCount) Remove(m_data.gameHelp[m_nStoryStep - 1]);
  if (m_nStoryStep < m_data.gameHelpCount) {
    Play(m_data.gameHelp[m_nStoryStep]);
    ++m_nStoryStep;
    return;
  }
  m_bHelpRequested = 0;
  m_nStoryStep = 0;
}

void CStoryScene::StopHelp() {
  m_bHelpRequested = 0;
  if (Playing(kStoryHelp)) Remove(kStoryHelp);
  for (int i = 0; i < m_data.gameHelpCount; ++i) {
    if (Playing(m_data.gameHelp[i])) Remove(m_data.gameHelp[i]);
  }
  m_bWalkBlocked = 0;
  m_bHelpBlockedWalk = 0;
  m_nStoryStep = 0;
}
