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

// A visit's frame of a screen that enters and updates: the frame's click last.
template <class Screen>
void Visit(Screen& screen, CMainWnd* wnd, const ScreenFrameInput& in) {
  screen.Enter(wnd);
  screen.Update();
  if (in.leftDown) screen.OnClick(0, in.x, in.y);
}

// A frame of a mini game: it starts (once per round) and updates.
template <class Game>
void Play(Game& game, CMainWnd* wnd, const ScreenFrameInput& in) {
  game.Start(wnd);
  game.Update();
  if (in.leftDown) game.OnClick(0, in.x, in.y);
}

// A frame of a first-series scene, which takes its mouse events itself.
template <class Scene>
void Walk(Scene& scene, CMainWnd* wnd, uint32_t now) {
  scene.Enter(wnd);
  scene.Frame(now);
}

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
    const int mode = wnd.m_nScreenMode;
    switch (route) {
      case FrameRoute::ModelScreen:
        Visit(*wnd.m_pModelScreen, w, in);
        break;
      case FrameRoute::LessonScreen:
        Visit(*wnd.m_pTeachScreen, w, in);
        if (in.leftUp) wnd.m_pTeachScreen->OnButtonUp(0, in.x, in.y);
        break;
      case FrameRoute::FirstSeriesScene:
        if (mode == ModeHawk) {
          Walk(*wnd.m_pHawkScene, w, in.now);
        } else if (mode == ModeBear) {
          Walk(*wnd.m_pBearScene, w, in.now);
        } else {
          Walk(*wnd.m_pFrogScene, w, in.now);
        }
        break;
      case FrameRoute::SecondSeriesScene:
        if (mode == ModeFox) {
          Visit(*wnd.m_pFoxScene, w, in);
        } else {
          Visit(*wnd.m_pGooseScene, w, in);
        }
        break;
      case FrameRoute::MiniGame:
        if (mode == ModeFox) {
          Play(*wnd.m_pMonkeyGame, w, in);
        } else {
          Play(*wnd.m_pGooseGame, w, in);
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

  void KeepPlayOnClose(CMainWnd& wnd) const override {
    if (wnd.m_pHawkScene) wnd.m_pHawkScene->LeaveOnClose();
    if (wnd.m_pBearScene) wnd.m_pBearScene->LeaveOnClose();
    if (wnd.m_pFrogScene) wnd.m_pFrogScene->LeaveOnClose();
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
