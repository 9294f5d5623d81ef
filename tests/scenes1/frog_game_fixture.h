// The frog scene's games under test: timers that call back only when the
// test fires them, dice that give the values the test lists, and mouse
// events the test queues.
#pragma once
#include <deque>
#include <map>

#include "engine/direct_cursor.h"
#include "tests/scenes1/scene_fixture.h"

class ManualTimers final : public GameTimerDriver {
 public:
  plat::TimerId Start(uint32_t, uint32_t periodMs, plat::TimerProc proc) override {
    const plat::TimerId id = next_++;
    timers_[id] = {std::move(proc), true, periodMs};
    return id;
  }
  void Kill(plat::TimerId id) override {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second.live = false;
  }
  void Wait(plat::TimerId) override {}
  // One period of a timer that still runs; false when it was killed.
  bool Fire(plat::TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.live) return false;
    plat::TimerProc proc = it->second.proc;
    proc(id);
    return true;
  }
  int Live() const {
    int n = 0;
    for (const auto& t : timers_) n += t.second.live;
    return n;
  }
  uint32_t PeriodOf(plat::TimerId id) const { return timers_.at(id).period; }

 private:
  struct Timer {
    plat::TimerProc proc;
    bool live;
    uint32_t period;
  };
  std::map<plat::TimerId, Timer> timers_;
  plat::TimerId next_ = 1;
};

class ScriptedDice final : public FrogDice {
 public:
  std::deque<int> values;
  void Seed(uint32_t) override {}
  int Roll() override {
    if (values.empty()) return 1;  // an odd value: no idle turn, no leap
    const int v = values.front();
    values.pop_front();
    return v;
  }
};

class ScriptedFrog : public TestFrog {
 public:
  std::deque<MouseEvent> events;
  void Press(int x, int y) { events.push_back(MouseEvent{x, y, LeftDown}); }
  void Release(int x, int y) { events.push_back(MouseEvent{x, y, LeftUp}); }
  using CFrogScene::MiddleStoryFlag;
  using CFrogScene::MiddleStoryId;

 protected:
  bool PopGameEvent(MouseEvent* event) override {
    if (events.empty()) return false;
    *event = events.front();
    events.pop_front();
    return true;
  }
};

class FrogWiring final : public CScreenWiring {
 public:
  // Each scene once: a scene's resource paths are the process's, and a
  // second frog scene going would take them from the first.
  void CreateScreens(CMainWnd& wnd) const override {
    wnd.m_pHawkScene = Make<CHawkScene, TestHawk>();
    wnd.m_pBearScene = Make<CBearScene, TestBear>();
    wnd.m_pFrogScene = Make<CFrogScene, ScriptedFrog>();
  }
  void RunFrame(CMainWnd& wnd, FrameRoute route, const ScreenFrameInput& in) const override {
    base_.RunFrame(wnd, route, in);
  }
  std::string SceneMusicPath(int mode) const override { return base_.SceneMusicPath(mode); }

 private:
  template <class Scene, class Test>
  static ScreenPtr<Scene> Make() {
    return ScreenPtr<Scene>(new Test(), ScreenDeleter{[](void* p) { delete static_cast<Scene*>(p); }});
  }
  TestSceneWiring base_;
};

class FrogGameTest : public SceneTest {
 protected:
  const CScreenWiring& Screens() const override { return frogWiring_; }
  ScriptedFrog& Pond() { return static_cast<ScriptedFrog&>(*wnd_->m_pFrogScene); }

  // Into the pond with the game of `kind`, the game's figure visited, and a round started.
  void StartRound(int kind) {
    EnterMode(ModeFrog);
    ScriptedFrog& f = Pond();
    f.UseTimers(&timers_);
    f.UseDice(&dice_);
    f.m_nGameKindBit = kind == kFrogFlyGame ? 1 : 0;
    f.m_progress[size_t(kind == kFrogFlyGame ? kFrogGame1Flag : kFrogGame2Flag)] = 1;
    f.StartMiniGame();
  }
  plat::TimerId GameTimer() {
    std::lock_guard<std::mutex> lock(Pond().m_gameLock);
    return Pond().m_nGameKind == kFrogFlyGame ? Pond().m_nFlyTimer : Pond().m_nFoodTimer;
  }
  // Frames until `done` holds, at most `limit`; true when it held.
  template <class F>
  bool FramesUntil(F done, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  FrogWiring frogWiring_;
  ManualTimers timers_;
  ScriptedDice dice_;
};
