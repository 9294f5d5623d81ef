// The monkey game over a headless main window on the virtual clock, on
// figure sprites of known geometry, with a sound fake that says when each
// sound ends and a pointer the test moves.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scenes2/monkey_game.h"
#include "scenes2/scenes2_state.h"
#include "shell/countdown.h"
#include "shell/main_wnd_layout.h"
#include "tests/scenes2/monkey_sprites.h"
#include "tests/shell/main_wnd_fixture.h"

// A sound plays from Play until the test finishes it.
class GameSoundFake : public SceneSound {
 public:
  static std::string Name(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }
  void Play(const std::string& path, bool, bool) override {
    played.push_back(Name(path));
    playing.insert(Name(path));
  }
  bool IsPlaying(const std::string& path) override { return playing.count(Name(path)) != 0; }
  void Stop(const std::string& path) override { playing.erase(Name(path)); }
  void Remove(const std::string& path) override { playing.erase(Name(path)); }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& p : played) n += p == name;
    return n;
  }
  std::set<std::string> playing;
  std::vector<std::string> played;
};

class MonkeyGameTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    scene2::ResetScenes2State();
    MainWndOnTree::SetUp();
    wnd_->UpdateFrame();  // loads what the screens share
    wnd_->m_nScreenMode = ModeFox;
    wnd_->m_nSubMode = SubMiniGame;
    game_ = std::make_unique<CMonkeyGame>();
    game_->LendSceneArt(nullptr, {art_.fox.get(), art_.seated.get(), art_.empty.get(), art_.empty.get(),
                                  art_.jump.get(), art_.carry.get(), art_.monkey.get()});
    game_->m_pLeapingSwing = monkeytest::Frames(30, monkeytest::SwingFrame);
    game_->m_pRiderSprite = monkeytest::Frames(2, monkeytest::RiderFrame);
    game_->UseSound(&sound_);
    game_->UsePointer(&pointer_);
    ASSERT_EQ(game_->Start(wnd_), 1);
  }
  void TearDown() override {
    game_.reset();
    MainWndOnTree::TearDown();
  }

  // One frame as the main window runs a game: update, then the result.
  void Frame() {
    Advance(21);
    game_->Update();
    game_->CheckResult();
  }
  void Frames(int n) {
    for (int i = 0; i < n && game_->m_bStarted; ++i) Frame();
  }
  void Click(int x, int y) {
    game_->OnClick(0, x, y);
    game_->CheckResult();
  }
  static plat::Point Centre(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  void ClickMenuItem(MenuItem item) {
    const plat::Point p = Centre(kMenuItemRects[item]);
    Click(p.x, p.y);
  }
  // Keeps the fox from ever touching the monkey.
  void TameFox() { game_->m_pFox->sprite = nullptr; }
  int Shown() const { return SharedCountdown().Value(); }
  uint16_t& FoxScore() { return wnd_->m_currentUser.scores[3]; }

  monkeytest::FigureSprites art_;
  GameSoundFake sound_;
  plat::Point pointer_{30, 240};  // over the monkey: it stands
  std::unique_ptr<CMonkeyGame> game_;
};
