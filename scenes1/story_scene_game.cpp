// The frame every scene's 90-second mini game runs in: its start, the
// clock and the countdown, the help and menu clicks during it, and the
// end with the score: +5 for a win, -5 for a loss, within 0..50.
#include <algorithm>

#include "engine/direct_cursor.h"
#include "platform/clock.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"
#include "shell/user_record.h"

void CStoryScene::StartMiniGame() {
  if (m_bGameRunning) return;
  if (m_menu.m_nState != MenuShut) CloseSceneMenu();
  m_bGameRunning = 1;
  m_bGameWon = m_bGameLost = 0;
  m_nGameElapsed = 0;
  ResetGame();
  m_nScrollX = kMiniGameStartScroll;
  if (m_pWnd) m_pWnd->Countdown(0, kMiniGameSeconds);
  GamePoses();
}

void CStoryScene::RunGameFrame(uint32_t) {
  OnGameClick();
  if (m_bHelpRequested || m_menu.m_nState != MenuShut) return;
  GameClockStep();
}

void CStoryScene::GameClockStep() {
  const uint32_t t = plat::TimeGetTime();
  if (t - m_dwLastSecond > 1000) {
    m_dwLastSecond = t;
    m_nGameElapsed += 1000;
  }
  if (m_pWnd) m_pWnd->Countdown(3, 1);
}

void CStoryScene::EndGameFrame(uint32_t) {
  if (m_pWnd && m_bGameRunning) m_pWnd->Countdown(1, 1);
}

void CStoryScene::OnGameClick() {
  MouseEvent event;
  if (!m_bGameRunning || !m_pCursor || !m_pCursor->PopMouseEvent(&event) || event.type != LeftDown) return;
  if (m_bHelpRequested) {
    StopHelp();
    return;
  }
  OnMenuClick(event.x, event.y);
}

void CStoryScene::CheckGameTime() {
  if (!m_bGameRunning || m_nGameElapsed < kMiniGameMs) return;
  Play(kTimeUpEffect);
  EndMiniGame(GameWonAtTimeUp());
}

void CStoryScene::EndMiniGame(bool won) {
  if (!m_bGameRunning) return;
  m_bGameRunning = 0;
  (won ? m_bGameWon : m_bGameLost) = 1;
  Play(won ? kGameWonEffect : kGameLostEffect);
  m_nGameElapsed = 0;
  int& score = m_scores[size_t(m_data.scoreIndex)];
  score = std::clamp(score + (won ? kMiniGameWinPoints : -kMiniGameWinPoints), 0, int(kMaxSceneScore));
  AfterGameEnds();
}
