// How a bear game ends (time up, a full stack, a wrong or blocked drop,
// quitting from the menu) and what is tidied in the frame it ends.
#include <algorithm>

#include "engine/sound_manager.h"
#include "scenes1/bear_scene.h"

void CBearScene::EndGame(GameEnd how) {
  // Two ends met in one frame end the game once.
  if (!m_bGameRunning) return;
  const bool won = how == GameEnd::TimeUp || (how == GameEnd::StackFull && m_nCorrectDrops >= kBearWinDrops);
  if (how == GameEnd::WrongDrop) PlaySound(kBearWrongDropSound);
  EndMiniGame(won);
}

void CBearScene::AfterGameEnds() {
  // The guide tells the result (bear_scene_dialogue.cpp); meanwhile nobody walks.
  (m_bGameWon ? m_bWinSequence : m_bLossSequence) = 1;
  m_bWonWithBear = m_bGameWon && m_bBearShown;
  m_nSequenceStep = 1;
  m_bWalkBlocked = 1;
}

void CBearScene::ResetAfterGame() {
  // The falling items go with the timer's next call; caught items still in
  // the air fly on in the next game.
  m_droppedItems.clear();
  m_nHeldType = -1;
  m_nCorrectDrops = 0;
  GuideTo(kGuideStand);
  m_nGuideX = kBearAfterGameGuideX;
  m_menu.m_nState = 0;
  StopSound(kBearGameLoopSound);
  StopSound(kBearFlyingSound);
  StopSound(kBearLidsSound);
}
