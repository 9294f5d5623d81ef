// The fox scene on a generated tree, with a sound fake that says when each
// sound ends and a pointer the test moves; the scene notes which of its
// hooks ran, in order.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scenes2/fox_scene.h"
#include "scenes2/fox_scene_layout.h"
#include "scenes2/scenes2_state.h"
#include "scenes2/second_series_scenes.h"
#include "shell/screen_wiring.h"
#include "tests/shell/main_wnd_fixture.h"

// A sound plays from Play until the test finishes it; a missing sound
// never plays.
class FakeSound : public SceneSound {
 public:
  static std::string Name(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }
  void Play(const std::string& path, bool loop, bool music) override {
    log.push_back("play " + Name(path) + (loop ? " loop" : "") + (music ? " music" : ""));
    if (!missing.count(Name(path))) playing.insert(Name(path));
  }
  bool IsPlaying(const std::string& path) override { return playing.count(Name(path)) != 0; }
  void Stop(const std::string& path) override {
    log.push_back("stop " + Name(path));
    playing.erase(Name(path));
  }
  void Remove(const std::string& path) override {
    log.push_back("remove " + Name(path));
    playing.erase(Name(path));
  }
  void Finish(const std::string& name) { playing.erase(name); }
  bool Played(const std::string& name) const {
    for (const std::string& l : log) {
      if (l == "play " + name || l.rfind("play " + name + " ", 0) == 0) return true;
    }
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log) n += l == line;
    return n;
  }

  std::set<std::string> playing;
  std::set<std::string> missing;
  std::vector<std::string> log;
};

class LoggingFoxScene : public CFoxScene {
 public:
  std::vector<std::string> hooks;
  using CFoxScene::Progress;

 protected:
  void ResetAfterGame() override {
    hooks.push_back("reset after game");
    CFoxScene::ResetAfterGame();
  }
  void DrawWorldFigures() override {
    hooks.push_back("world figures");
    CFoxScene::DrawWorldFigures();
  }
  void UpdateSoundZones() override {
    hooks.push_back("walk");
    CFoxScene::UpdateSoundZones();
  }
  void StartFigure(int state) override {
    hooks.push_back("start " + std::to_string(state));
    CFoxScene::StartFigure(state);
  }
  int RunFigure(int state) override {
    hooks.push_back("step " + std::to_string(state));
    return CFoxScene::RunFigure(state);
  }
};

class FoxSceneTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    MainWndOnTree::SetUp();
    scene2::ResetScenes2State();
    // The game the scene lends its art to; without the wiring the window has none.
    wnd_->m_pMonkeyGame = MakeScreen<CMonkeyGame>();
    // One frame of a mode without a screen loads the shared sprites.
    wnd_->m_nScreenMode = 4;
    Advance(30);
    wnd_->UpdateFrame();
    wnd_->m_nScreenMode = ModeFox;
    wnd_->m_nSubMode = SubStory;
    wnd_->m_currentUser.resumeX = 0;
    wnd_->m_currentUser.resumeY = 260;
    scene_ = std::make_unique<LoggingFoxScene>();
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
  // One frame of the main window's: Enter, then Update.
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
  uint32_t* Progress() { return wnd_->m_currentUser.foxProgress; }
  // Ends every narration that plays, frame by frame, until the state changes.
  void TellUntilStateLeaves(int state, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && scene_->m_nStoryState == state; ++i) {
      for (auto it = sound_.playing.begin(); it != sound_.playing.end();) {
        const bool loop = *it == "back.wav" || *it == "f1-1asc.wav" || *it == "f2-1s.wav" || *it == "f3-2-asa.wav";
        it = loop ? std::next(it) : sound_.playing.erase(it);
      }
      Frame(110);
    }
  }

  FakeSound sound_;
  plat::Point pointer_{320, 100};
  std::unique_ptr<LoggingFoxScene> scene_;
};
