// The farmyard entered, with random values the test scripts, and helpers
// that place the game's actors in screen coordinates.
#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/sound_manager.h"
#include "tests/scenes1/scene_fixture.h"
#include "tests/support/trace_capture.h"

// Hands out the values a test gives, then `fallback`; the seeds are ignored.
class ScriptedRandom final : public HawkRandom {
 public:
  std::deque<int> values;
  int fallback = 0;
  void Srand(uint32_t) override {}
  int Rand() override {
    if (values.empty()) return fallback;
    const int v = values.front();
    values.pop_front();
    return v;
  }
  uint32_t Seconds() override { return 0; }
  uint32_t Millis() override { return 0; }
};

class HawkSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeHawk);
    Hawk().m_pRandom = &random_;
    trace_ = std::make_unique<TraceCapture>();
    Frame();  // the figures take their first states
  }
  bool Played(const char* path) {
    CSoundManager* s = wnd_->m_pSoundManager.get();
    return s && s->FindWave(path) != nullptr;
  }
  // Whether the sound was started since the test began (a narration is
  // unloaded again once it has been heard).
  bool Heard(const std::string& path) { return trace_->Has("sound " + path + " loop=0 music=0"); }
  bool Playing(const char* path) { return Hawk().Playing(path); }
  bool HeardNarration(const char* file) { return Heard(std::string(kHawkNarrationFolder) + file); }
  // Frames until `done` holds; false when it never did.
  template <class Pred>
  bool FramesUntil(Pred done, int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  void Press(const RECT& r) {
    const POINT p = Centre(r);
    Hawk().HandlePress(p.x, p.y);
  }
  int ChickScreenX(int i) {
    CHawkScene& h = Hawk();
    return h.m_chick[i].x + h.FrameOf(h.ChickSprite(i), h.m_chick[i].anim.m_nFrame).dx - h.m_nScrollX;
  }
  int DogScreenX() {
    CHawkScene& h = Hawk();
    return h.m_nDogX + h.FrameOf(kHawkDogSprite, h.m_dog.m_nFrame).dx - h.m_nScrollX;
  }
  void PutDogAt(int screenX) {
    CHawkScene& h = Hawk();
    h.m_nDogX = screenX - (h.FrameOf(kHawkDogSprite, h.m_dog.m_nFrame).dx - h.m_nScrollX);
  }
  void PutChickAt(int i, int screenX) {
    CHawkScene& h = Hawk();
    h.m_chick[i].x = screenX - (h.FrameOf(h.ChickSprite(i), h.m_chick[i].anim.m_nFrame).dx - h.m_nScrollX);
  }
  ScriptedRandom random_;
  std::unique_ptr<TraceCapture> trace_;  // made after the main window, which opens the trace its own way
};

// The same with the game running (the menu's way in).
class HawkGameTest : public HawkSceneTest {
 protected:
  void SetUp() override {
    HawkSceneTest::SetUp();
    Hawk().m_progress[kHawkMiddleFlag] = 1;
    const POINT item = Centre(kSceneMenuItemRects[ItemGame]);
    Hawk().m_menu.m_nState = MenuOpen;
    Hawk().OnMenuItemClick(item.x, item.y);
    ASSERT_EQ(Hawk().m_bGameRunning, 1);
    Frame();
  }
  // A dive at chick `i`, put at screen x 400, from a hawk at screen x `hawkX`.
  void StartDive(int i, int hawkX) {
    CHawkScene& h = Hawk();
    PutChickAt(i, 400);
    h.HawkTo(kHawkFlyRight);
    h.m_nHawkX = hawkX - (h.FrameOf(kHawkHawkSprite, h.m_hawk.m_nFrame).dx - h.m_nScrollX);
    h.m_bHawkDiving = 1;
    h.m_nTargetChick = h.ChickSprite(i);
    h.m_nDiveStep = 1;
    h.AimDive();
  }
  void Dive() {
    Advance(21);
    Hawk().HawkDive(plat::TimeGetTime());
  }
};
