// Which screen object each route and mode of the main window runs, and how
// it is called: the screens have no common base, so each is called by its
// own operations, as the dispatch table of the frame has them.
#include "wiring/screens.h"

#include "lessons/model_screen.h"
#include "lessons/teach_screen.h"
#include "scenes1/first_series_scenes.h"
#include "scenes2/second_series_scenes.h"
#include "shell/main_wnd.h"

namespace {

class CVelmoraScreens final : public CScreenWiring {
 public:
  void CreateScreens(CMainWnd& wnd) const override {
    wnd.m_pHawkScene = MakeScreen<CHawkScene>();
    wnd.m_pBearScene = MakeScreen<CBearScene>();
    wnd.m_pFrogScene = MakeScreen<CFrogScene>();
    wnd.m_pMonkeyGame = MakeScreen<CMonkeyGame>();
    wnd.m_pGooseGame = MakeScreen<CGooseGame>();
    wnd.m_pFoxScene = MakeScreen<CFoxScene>();
    wnd.m_pGooseScene = MakeScreen<CGooseScene>();
    wnd.m_pTeachScreen = MakeScreen<CTeachScreen>();
    wnd.m_pModelScreen = MakeScreen<CModelScreen>();
  }

  void RunFrame(CMainWnd& wnd, FrameRoute route, const ScreenFrameInput& in) const override {
    CMainWnd* const w = &wnd;
    const bool fox = wnd.m_nScreenMode == ModeFox;
    switch (route) {
      case FrameRoute::ModelScreen:
        wnd.m_pModelScreen->Enter(w);
        wnd.m_pModelScreen->Update();
        if (in.leftDown) wnd.m_pModelScreen->OnClick(0, in.x, in.y);
        break;
      case FrameRoute::LessonScreen:
        wnd.m_pTeachScreen->Enter(w);
        wnd.m_pTeachScreen->Update();
        if (in.leftDown) wnd.m_pTeachScreen->OnClick(0, in.x, in.y);
        if (in.leftUp) wnd.m_pTeachScreen->OnButtonUp(0, in.x, in.y);
        break;
      case FrameRoute::FirstSeriesScene:
        // These scenes take their mouse events themselves.
        if (wnd.m_nScreenMode == ModeHawk) {
          wnd.m_pHawkScene->Enter(w);
          wnd.m_pHawkScene->Frame(in.now);
        } else if (wnd.m_nScreenMode == ModeBear) {
          wnd.m_pBearScene->Enter(w);
          wnd.m_pBearScene->Frame(in.now);
        } else {
          wnd.m_pFrogScene->Enter(w);
          wnd.m_pFrogScene->Frame(in.now);
        }
        break;
      case FrameRoute::SecondSeriesScene:
        if (fox) {
          wnd.m_pFoxScene->Enter(w);
          wnd.m_pFoxScene->Update();
          if (in.leftDown) wnd.m_pFoxScene->OnClick(0, in.x, in.y);
        } else {
          wnd.m_pGooseScene->Enter(w);
          wnd.m_pGooseScene->Update();
          if (in.leftDown) wnd.m_pGooseScene->OnClick(0, in.x, in.y);
        }
        break;
      case FrameRoute::MiniGame:
        if (fox) {
          wnd.m_pMonkeyGame->Start(w);
          wnd.m_pMonkeyGame->Update();
          if (in.leftDown) wnd.m_pMonkeyGame->OnClick(0, in.x, in.y);
        } else {
          wnd.m_pGooseGame->Start(w);
          wnd.m_pGooseGame->Update();
          if (in.leftDown) wnd.m_pGooseGame->OnClick(0, in.x, in.y);
        }
        break;
      default:
        break;
    }
  }

  void CheckMiniGameResult(CMainWnd& wnd) const override {
    if (wnd.m_nScreenMode == ModeFox) {
      wnd.m_pMonkeyGame->Start(&wnd);
      wnd.m_pMonkeyGame->CheckResult();
    } else if (wnd.m_nScreenMode == ModeGoose) {
      wnd.m_pGooseGame->Start(&wnd);
      wnd.m_pGooseGame->CheckResult();
    }
  }

  void OnKeyDown(CMainWnd& wnd, int key, int repeat, unsigned flags) const override {
    if (wnd.m_nSubMode == SubModels) {
      wnd.m_pModelScreen->OnKeyDown(key, repeat, flags);
    } else if (wnd.m_nSubMode == SubLesson) {
      wnd.m_pTeachScreen->OnKeyDown(key, repeat, flags);
    }
  }

  std::string SceneMusicPath(int mode) const override {
    switch (mode) {
      case ModeHawk:
        return CHawkScene::MusicPath();
      case ModeBear:
        return CBearScene::MusicPath();
      case ModeFrog:
        return CFrogScene::MusicPath();
      case ModeFox:
        return CFoxScene::MusicPath();
      case ModeGoose:
        return CGooseScene::MusicPath();
      default:
        return {};
    }
  }
};

}  // namespace

const CScreenWiring& VelmoraScreens() {
  static const CVelmoraScreens screens;
  return screens;
}
