#include "scenes2/second_series_scenes.h"

#include <algorithm>

#include "scenes2/fox_scene_layout.h"
#include "scenes2/goose_scene_layout.h"
#include "shell/main_wnd.h"
#include "shell/screen_modes.h"

namespace {

constexpr int kFoxGameFlag = 3;    // foxProgress[3] makes the monkey game available
constexpr int kGooseGameFlag = 4;  // gooseProgress[4] makes the goose game available

std::vector<StandInWay> SceneWays(int mode) {
  using namespace standin;
  const bool fox = mode == ModeFox;
  return {
      GoToMode(LeftEdge(), "<", fox ? ModeFrog : ModeFox),
      GoToMode(RightEdge(), ">", fox ? ModeMorphToGoose : ModeStart),
      {Button(0, 1), "GAME",
       [fox](CMainWnd& w) {
         (fox ? w.m_currentUser.foxProgress[kFoxGameFlag] : w.m_currentUser.gooseProgress[kGooseGameFlag]) = 1;
         w.PushSubMode(SubMiniGame);
       }},
      Push(Button(0, 0), "LESSON", SubLesson, fox ? 16 : 30),
      Push(Button(1, 0), "MODELS", SubModels),
      GoToMode(Button(2, 0), "HOME", ModeStart),
  };
}

}  // namespace

CSecondSeriesStandIn::CSecondSeriesStandIn(int mode)
    : m_nMode(mode),
      m_screen(StandInLook{mode == ModeFox ? "FOX AND MONKEY SCENE" : "GOOSE SCENE",
                           {60, 120, 170},
                           false,
                           mode == ModeFox ? kFoxMusicPath : kGooseMusicPath},
               SceneWays(mode)) {}

void CSecondSeriesStandIn::Enter(CMainWnd* wnd) {
  // Back from a mini game: the story goes on on the won or the lost branch.
  if (wnd->m_bMiniGameOver) {
    wnd->m_bMiniGameOver = 0;
    wnd->m_bMiniGameWon = 0;
  }
  if (!m_screen.Entered()) {
    wnd->m_nSubModeDepth = 0;
    wnd->m_currentUser.savedMode = uint16_t(m_nMode);
  }
  m_screen.Enter(wnd);
}

void CSecondSeriesStandIn::Update() {
  m_screen.Draw();
  // The in-scene menu bar, open, with the item under the pointer lit.
  CMainWnd* w = m_screen.Wnd();
  if (!w) return;
  int x = 0;
  int y = 0;
  w->m_cursor.GetPos(&x, &y);
  for (size_t i = 0; i < kMenuItemCount; ++i) w->m_bMenuItemHover[i] = w->m_prcMenuItem[i]->Contains(x, y) ? 1 : 0;
  w->DrawMenuBar(4);
}

void CSecondSeriesStandIn::OnClick(int flags, int x, int y) {
  CMainWnd* w = m_screen.Wnd();
  if (w && w->m_prcMenuItem[MenuHome]->Contains(x, y)) {
    m_screen.EndVisit();
    w->m_nScreenMode = ModeStart;
    return;
  }
  if (w && w->m_prcMenuItem[MenuModels]->Contains(x, y)) {
    w->PushSubMode(SubModels);
    return;
  }
  m_screen.OnClick(flags, x, y);
}

std::string CGooseScene::MusicPath() { return kGooseMusicPath; }

void CGooseScene::Enter(CMainWnd* wnd) {
  // A visit begins: the goose game borrows the scene's art for it.
  if (!Entered() && wnd->m_pGooseGame) m_lentArt.HandOverTo(*wnd->m_pGooseGame, wnd);
  CSecondSeriesStandIn::Enter(wnd);
}
