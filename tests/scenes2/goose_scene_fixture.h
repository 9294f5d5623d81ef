// The goose scene on a generated tree, with the sound fake of the fox's
// tests and a pointer the test moves.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenes2/goose_scene.h"
#include "scenes2/goose_scene_layout.h"
#include "tests/scenes2/fox_scene_fixture.h"

class GooseSceneTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    MainWndOnTree::SetUp();
    scene2::ResetScenes2State();
    wnd_->m_pGooseGame = MakeScreen<CGooseGame>();
    wnd_->m_nScreenMode = 4;
    Advance(30);
    wnd_->UpdateFrame();
    wnd_->m_nScreenMode = ModeGoose;
    wnd_->m_nSubMode = SubStory;
    wnd_->m_currentUser.resumeX = 0;
    wnd_->m_currentUser.resumeY = 260;
    scene_ = std::make_unique<CGooseScene>();
    scene_->UseSound(&sound_);
    scene_->UsePointer(&pointer_);
  }
  void TearDown() override {
    scene_.reset();
    MainWndOnTree::TearDown();
  }

  void EnterAt(int x, uint32_t facingRight = 1) {
    wnd_->m_currentUser.resumeX = uint32_t(x);
    wnd_->m_currentUser.options[2] = facingRight;
    ASSERT_EQ(scene_->Enter(wnd_), 1);
  }
  void Frame(uint32_t ms = 25) {
    Advance(ms);
    scene_->Enter(wnd_);
    scene_->Update();
  }
  void Frames(int n, uint32_t ms = 25) {
    for (int i = 0; i < n; ++i) Frame(ms);
  }
  void Click(int x, int y) { scene_->OnClick(0, x, y); }
  void Click(const plat::Rect& r) { Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void Point(int x, int y) { pointer_ = {x, y}; }
  // A world rectangle's middle, on the screen.
  void ClickWorld(const plat::Rect& r) { Click((r.left + r.right) / 2 - scene_->m_nScrollX, (r.top + r.bottom) / 2); }
  uint32_t* Progress() { return wnd_->m_currentUser.gooseProgress; }
  void TellAll() {
    for (int f = 0; f < 5; ++f) Progress()[f] = 1;
  }
  static bool IsLoop(const std::string& name) {
    return name == "back.wav" || name == "D2-1s.wav" || name == "D1-2-Asa.wav" || name == "D3-2-Asa.wav";
  }
  // Ends every narration that plays, frame by frame, until the state changes.
  void TellUntilStateLeaves(int state, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && scene_->m_nStoryState == state; ++i) {
      for (auto it = sound_.playing.begin(); it != sound_.playing.end();) {
        it = IsLoop(*it) ? std::next(it) : sound_.playing.erase(it);
      }
      Frame(110);
    }
  }
  // The narrations played since the log was last cleared, in order.
  std::vector<std::string> Narrated(const char* prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : sound_.log) {
      if (l.rfind(std::string("play ") + prefix, 0) == 0) out.push_back(l.substr(5));
    }
    return out;
  }

  FakeSound sound_;
  plat::Point pointer_{320, 100};
  std::unique_ptr<CGooseScene> scene_;
};
