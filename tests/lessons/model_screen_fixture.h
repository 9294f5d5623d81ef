// The model screen on a main window of its own, driven as the window drives
// it: Enter and Update every frame, clicks and hover in between.
#pragma once
#include <memory>

#include "lessons/lessons_state.h"
#include "lessons/model_screen.h"
#include "tests/shell/main_wnd_fixture.h"

class ModelScreenTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    ResetLessonsState();
    MainWndOnTree::SetUp();
    wnd_->m_nScreenMode = ModeStart;
    wnd_->m_nSubMode = SubModels;
    wnd_->UpdateFrame();  // the first frame sets up the shared sprites
    screen_ = std::make_unique<CModelScreen>();
  }
  void TearDown() override {
    screen_.reset();
    MainWndOnTree::TearDown();
  }
  CModelScreen& Screen() { return *screen_; }
  void Frame(uint32_t ms = 21) {
    Advance(ms);
    screen_->Enter(wnd_);
    screen_->Update();
  }
  // A visit with its first tour ended by a key.
  void OpenMap() {
    Frame();
    ASSERT_TRUE(Screen().Entered());
    if (Screen().DemoActive()) {
      Screen().OnKeyDown(0, 0, 0);
      Frame();
    }
    ASSERT_FALSE(Screen().DemoActive());
  }
  static plat::Point Centre(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  void Click(plat::Point p) { Screen().OnClick(0, p.x, p.y); }
  void Click(ModelControl c) { Click(Centre(kModelRects[c])); }
  void Hover(plat::Point p) { Screen().UpdateHover(0, p.x, p.y); }

  std::unique_ptr<CModelScreen> screen_;
};
