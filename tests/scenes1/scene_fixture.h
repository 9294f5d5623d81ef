// The hawk, bear and frog scenes on a generated tree, in a headless main
// window on the virtual clock, each with a pointer the test moves.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "scenes1/first_series_scenes.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"
#include "tests/shell/main_wnd_fixture.h"

// A scene whose pointer is wherever the test puts it.
template <class Scene>
class PointedScene : public Scene {
 public:
  int pointerX = 320;
  int pointerY = 240;
  using Scene::AutoWalkStart;
  using Scene::MiddleStopArmed;

 protected:
  void ReadCursor(int* x, int* y) override {
    *x = pointerX;
    *y = pointerY;
  }
};

using TestHawk = PointedScene<CHawkScene>;
using TestBear = PointedScene<CBearScene>;
using TestFrog = PointedScene<CFrogScene>;

class SceneTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    MainWndOnTree::SetUp();
    Frame();  // the first frame loads what the screens share
    wnd_->m_pHawkScene = std::make_unique<TestHawk>();
    wnd_->m_pBearScene = std::make_unique<TestBear>();
    wnd_->m_pFrogScene = std::make_unique<TestFrog>();
    // The scenes replaced freed the tables the new ones share.
    LoadPublicResPaths();
    LoadHawkResPaths();
    LoadBearResPaths();
    LoadFrogResPaths();
  }

  TestHawk& Hawk() { return static_cast<TestHawk&>(*wnd_->m_pHawkScene); }
  TestBear& Bear() { return static_cast<TestBear&>(*wnd_->m_pBearScene); }
  TestFrog& Frog() { return static_cast<TestFrog&>(*wnd_->m_pFrogScene); }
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
