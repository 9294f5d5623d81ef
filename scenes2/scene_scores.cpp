/*
 * Changes the five scene scores within their limits and draws them as bars. A finished mini game
 * passes its result through HandGameResultToScene, which sets the main window's flags for the
 * scene and has AdjustSceneScore move the stored score that DrawSceneScoreBars reads.
 */
#include "scenes2/scene_scores.h"

#include <algorithm>

#include "scenes2/monkey_game_layout.h"
#include "shell/main_wnd.h"
#include "shell/user_screen_shared.h"

void AdjustSceneScore(CurrentUser& user, int scene, int delta) {
  if (scene < 0 || scene >= 5) return;
  uint16_t& score = user.scores[scene];
  // Signed, so that a lost game at 0 cannot wrap round to a high score.
  score = uint16_t(std::clamp(int(score) + delta, 0, int(kMaxSceneScore)));
}

void HandGameResultToScene(CMainWnd& wnd, int scene, bool won, int step) {
  wnd.m_bPopSubMode = 1;
  wnd.m_bMiniGameOver = 1;
  wnd.m_bMiniGameWon = won ? 1 : 0;
  // A loss with score 3 and step 5 gives -2, which is stored as 0.
  AdjustSceneScore(wnd.m_currentUser, scene, won ? step : -step);
}

void DrawSceneScoreBars(CMainWnd& wnd) {
  CSprite* icons = wnd.m_pSharedSprite[SpriteScoreBar].get();
  if (!icons || icons->IsEmpty()) return;
  plat::Surface* back = wnd.m_pBackBuffer.get();
  using namespace monkey;
  for (int k = 0; k < 5; ++k)
    BlitSpriteFrameAt(back, icons, k, kScoreIconLeft + kScoreIconPitch * k, kScoreIconTop, FALSE);
  for (int k = 0; k < 5; ++k) {
    // The clamped score is the bar's width in pixels: 25 draws 25 columns.
    const int width = std::clamp(int(wnd.m_currentUser.scores[k]), 0, int(kMaxSceneScore));
    if (width == 0) continue;
    BlitSpriteFrame(back, icons, monkey::kFirstScoreBarFrame + k, kScoreIconLeft + kScoreIconPitch * k, kScoreIconTop,
                    width, FALSE);
  }
}
