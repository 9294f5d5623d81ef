// The hawk, bear and frog scenes on a generated tree, in a headless main
// window on the virtual clock, each with a pointer the test moves.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes1/first_series_scenes.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"
#include "tests/shell/main_wnd_fixture.h"

// A scene whose pointer is wherever the test puts it, and which notes the
// hooks in the order a frame runs them.
template <class Scene>
class PointedScene : public Scene {
 public:
  int pointerX = 320;
  int pointerY = 240;
  std::vector<std::string> calls;
  using Scene::AutoWalkStart;
  using Scene::MiddleStopArmed;
  using Scene::RunProximityTriggers;
  void DrawMenuNow(uint32_t now) { Scene::DrawMenu(now); }

 protected:
  void ReadCursor(int* x, int* y) override {
    *x = pointerX;
    *y = pointerY;
  }
  void DrawAmbient(uint32_t now) override {
    calls.push_back("ambient");
    Scene::DrawAmbient(now);
  }
  void DrawFigures(uint32_t now) override {
    calls.push_back("figures");
    Scene::DrawFigures(now);
  }
  void RunAvatarSequences() override {
    calls.push_back("avatar");
    Scene::RunAvatarSequences();
  }
  void DrawBetweenAvatarAndGuide(uint32_t now) override {
    calls.push_back("behind guide");
    Scene::DrawBetweenAvatarAndGuide(now);
  }
  void DrawOverGuide(uint32_t now) override {
    calls.push_back("over guide");
    Scene::DrawOverGuide(now);
  }
  void DrawMenu(uint32_t now) override {
    calls.push_back("menu");
    Scene::DrawMenu(now);
  }
  void DrawPanels(uint32_t now) override {
    calls.push_back("panels");
    Scene::DrawPanels(now);
  }
  void RunGameFrame(uint32_t now) override {
    calls.push_back("game");
    Scene::RunGameFrame(now);
  }
  void EndGameFrame(uint32_t now) override {
    calls.push_back("game end");
    Scene::EndGameFrame(now);
  }
  void RunRetell(uint32_t now) override {
    calls.push_back("stories");
    Scene::RunRetell(now);
  }
  void DrawFrameEnd(uint32_t now) override {
    calls.push_back("score bar");
    Scene::DrawFrameEnd(now);
  }
};

using TestHawk = PointedScene<CHawkScene>;
using TestBear = PointedScene<CBearScene>;
using TestFrog = PointedScene<CFrogScene>;

// The three scenes above a main window of their own, as the wiring unit
// puts them there, each with a pointer the test moves.
class TestSceneWiring final : public CScreenWiring {
 public:
  void CreateScreens(CMainWnd& wnd) const override {
    wnd.m_pHawkScene = Make<CHawkScene, TestHawk>();
    wnd.m_pBearScene = Make<CBearScene, TestBear>();
    wnd.m_pFrogScene = Make<CFrogScene, TestFrog>();
  }
  void RunFrame(CMainWnd& wnd, FrameRoute route, const ScreenFrameInput& in) const override {
    if (route != FrameRoute::FirstSeriesScene) return;
    CStoryScene& scene = wnd.m_nScreenMode == ModeBear   ? static_cast<CStoryScene&>(*wnd.m_pBearScene)
                         : wnd.m_nScreenMode == ModeFrog ? static_cast<CStoryScene&>(*wnd.m_pFrogScene)
                                                         : static_cast<CStoryScene&>(*wnd.m_pHawkScene);
    scene.Enter(&wnd);
    scene.Frame(in.now);
  }
  std::string SceneMusicPath(int mode) const override {
    return mode == ModeBear ? kBearMusicPath : mode == ModeFrog ? kFrogMusicPath : kHawkMusicPath;
  }

 private:
  template <class Scene, class Test>
  static ScreenPtr<Scene> Make() {
    return ScreenPtr<Scene>(new Test(), ScreenDeleter{[](void* p) { delete static_cast<Scene*>(p); }});
  }
};

class SceneTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    ResetScenes1State();
    MainWndOnTree::SetUp();
    Frame();  // the first frame loads what the screens share
  }
  const CScreenWiring& Screens() const override { return wiring_; }

  TestHawk& Hawk() { return static_cast<TestHawk&>(*wnd_->m_pHawkScene); }
  TestBear& Bear() { return static_cast<TestBear&>(*wnd_->m_pBearScene); }
  TestFrog& Frog() { return static_cast<TestFrog&>(*wnd_->m_pFrogScene); }
  TestSceneWiring wiring_;
  CStoryScene& SceneOf(int mode) {
    if (mode == ModeBear) return Bear();
    if (mode == ModeFrog) return Frog();
    return Hawk();
  }
  void PointAt(int x) { Hawk().pointerX = Bear().pointerX = Frog().pointerX = x; }

  // One frame of the main window, more than 20 ms after the last.
  void Frame() {
    Advance(21);
    wnd_->UpdateFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Switches the main window to a scene and runs its first frame.
  void EnterMode(int mode) {
    wnd_->m_nScreenMode = mode;
    wnd_->m_nSubMode = SubStory;
    Frame();
  }
  // Another screen takes over while the scene runs its frame, as when one
  // of its own ways on writes the mode: the scene's leave check ends the visit.
  void LeaveTo(CStoryScene& scene, int mode) {
    wnd_->m_nScreenMode = mode;
    scene.Frame(plat::TimeGetTime());
  }
  CurrentUser& User() { return wnd_->m_currentUser; }
};
