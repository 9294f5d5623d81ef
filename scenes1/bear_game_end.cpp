// How a bear game ends (time up, a full stack, a wrong or blocked drop,
// quitting from the menu) and what is tidied in the frame it ends.
#include <algorithm>

#include "engine/sound_manager.h"
#include "scenes1/bear_scene.h"
#include "shell/user_record.h"

void CBearScene::EndGame(GameEnd how) {
  // Two ends met in one frame end the game once.
  if (!m_bGameRunning) return;
  const bool won = how == GameEnd::TimeUp || (how == GameEnd::StackFull && m_nCorrectDrops >= kBearWinDrops);
  int& score = m_scores[size_t(Data().scoreIndex)];
  m_bGameRunning = 0;
  if (won) {
    m_bWinSequence = 1;
    PlaySound(kGameWonSound);
    score = std::min(score + kBearScoreStep, int(kMaxSceneScore));
  } else {
    m_bLossSequence = 1;
    score = std::max(score - kBearScoreStep, 0);
    PlaySound(kGameLostSound);
    if (how == GameEnd::WrongDrop) PlaySound(kBearWrongDropSound);
  }
  if (how == GameEnd::Quit) m_menu.m_nState = 0;
  m_nGameElapsed = 0;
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
