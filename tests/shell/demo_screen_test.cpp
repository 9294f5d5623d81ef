#include "shell/demo_screen.h"

#include <gtest/gtest.h>

#include "tests/shell/tour_fixture.h"

namespace {

using tourtest::Blocks;

// The narrations in the order the tour plays them, and where the hand
// points while each plays (-1: no hand).
struct Spoken {
  const char* name;
  int handX;
};
constexpr Spoken kSpoken[] = {
    {"sc_30.wav", -1},    {"sc_30_1.wav", -1},  {"sc_30_2.wav", -1},   {"sc_30_3.wav", 205}, {"sc_30_4.wav", 248},
    {"sc_30_5.wav", 289}, {"sc_30_6.wav", 329}, {"sc_30_10.wav", 367}, {"sc_30_7.wav", 405}, {"sc_30_11.wav", 446},
};

std::string Narration(const char* name) { return std::string("..\\wav\\demoteach\\") + name; }

class DemoScreenTest : public tourtest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    for (const ResourceName& n : kTourNarrations) Write(n.Path(), tourtest::ShortWav());
    // The hand: one 6 x 6 block; the host: 5 frames of 20 + k at (30, 40).
    LoadShared(SpriteDemoHand, Blocks(1, 6, 6));
    LoadShared(SpriteTourHost, Blocks(5, 20, 8, 30, 40));
  }
  int Frame() {
    plat::clock::AdvanceVirtual(21);
    return demo_.Update();
  }
  bool Playing(const char* name) { return wnd_->m_pSoundManager->IsPlaying(Narration(name)); }
  bool HandAt(int x) { return RunFrom(x, kTourHandY) == 6 && BackAt(x - 1, kTourHandY) == 0; }
  bool AnyHand() {
    for (int x = 0; x < 640; ++x) {
      if (BackAt(x, kTourHandY + 3) != 0) return true;
    }
    return false;
  }

  CDemoScreen demo_;
};

TEST_F(DemoScreenTest, NarrationPathsAndHand) {
  EXPECT_EQ(demo_.m_strHandSprite, "..\\paperres\\demo\\mouse.rr");
  const char* names[] = {"sc_30_3.wav", "sc_30_4.wav",  "sc_30_5.wav", "sc_30_6.wav", "sc_30_10.wav",
                         "sc_30_7.wav", "sc_30_11.wav", "sc_30.wav",   "sc_30_1.wav", "sc_30_2.wav"};
  for (size_t i = 0; i < kTourNarrationCount; ++i) EXPECT_EQ(demo_.m_strNarration[i], Narration(names[i]));
  EXPECT_TRUE(demo_.m_bRunning);
  EXPECT_FALSE(demo_.m_bEntered);
}

TEST_F(DemoScreenTest, EnterLoadsOnceAndHidesTheCursor) {
  wnd_->m_cursor.Show(TRUE);
  ClearSurface(wnd_->m_pPrimary.get(), 7, nullptr);
  EXPECT_EQ(demo_.Enter(wnd_.get()), 1);
  EXPECT_FALSE(CDirectCursor::IsShown());
  EXPECT_EQ(wnd_->m_pPrimary->Row(100)[100], 0);
  ASSERT_NE(demo_.m_pHandSprite, nullptr);
  EXPECT_TRUE(demo_.m_pHandSprite->IsFrameLoaded(0));  // every frame read at load
  EXPECT_EQ(CDemoScreen::s_nTourStep, kTourFirstStep);
  // While the tour runs, the later Enters keep the arrow hidden: the
  // pointing hand stands for it.
  EXPECT_EQ(demo_.Enter(wnd_.get()), 0);
  EXPECT_FALSE(CDirectCursor::IsShown());
  demo_.RunScript(3);
  demo_.Update();  // the tour ends and shows the arrow again
  EXPECT_TRUE(CDirectCursor::IsShown());
  EXPECT_EQ(demo_.Enter(wnd_.get()), 0);
  EXPECT_TRUE(CDirectCursor::IsShown());
  EXPECT_EQ(demo_.Stop(), 1);
  EXPECT_EQ(demo_.m_pHandSprite, nullptr);
  EXPECT_EQ(demo_.Stop(), 0);
}

TEST_F(DemoScreenTest, ScriptPlaysEachNarrationAfterThePreviousEnded) {
  demo_.Enter(wnd_.get());
  for (const Spoken& s : kSpoken) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(Frame(), 0);
    EXPECT_TRUE(Playing(s.name));
    // While it plays the step stays, and the hand rests on its item.
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(Frame(), 0);
      if (s.handX < 0) {
        EXPECT_FALSE(AnyHand());
      } else {
        EXPECT_TRUE(HandAt(s.handX));
      }
    }
    MixAll();
  }
  EXPECT_TRUE(demo_.m_bRunning);
  // The last narration has ended: the tour ends in this frame and says so in the next.
  EXPECT_EQ(Frame(), 0);
  EXPECT_FALSE(demo_.m_bRunning);
  EXPECT_TRUE(CDirectCursor::IsShown());
  for (const Spoken& s : kSpoken) EXPECT_EQ(wnd_->m_pSoundManager->FindWave(Narration(s.name)), nullptr) << s.name;
  EXPECT_EQ(Frame(), -1);
  EXPECT_TRUE(AllBlackExcept({}));
}

TEST_F(DemoScreenTest, ClickDuringTheFirstIntroductionEndsTheTourOnTheNextFrame) {
  demo_.Enter(wnd_.get());
  ASSERT_EQ(Frame(), 0);
  ASSERT_TRUE(Playing("sc_30.wav"));
  demo_.OnClick(0, 320, 240);
  EXPECT_EQ(CDemoScreen::s_nTourStep, kTourEndStep);
  EXPECT_EQ(Frame(), 0);
  EXPECT_FALSE(demo_.m_bRunning);
  EXPECT_EQ(wnd_->m_pSoundManager->FindWave(Narration("sc_30.wav")), nullptr);
  EXPECT_EQ(Frame(), -1);
  // A click once the tour is over changes nothing.
  CDemoScreen::s_nTourStep = 2;
  demo_.OnClick(0, 320, 240);
  EXPECT_EQ(CDemoScreen::s_nTourStep, 2);
}

TEST_F(DemoScreenTest, MissingNarrationsMoveOnOneStepPerFrame) {
  CDemoScreen other;
  for (std::string& n : other.m_strNarration) n = "..\\wav\\demoteach\\absent.wav";
  other.Enter(wnd_.get());
  for (int step = kTourFirstStep; step < kTourEndStep; ++step) {
    EXPECT_EQ(CDemoScreen::s_nTourStep, step);
    plat::clock::AdvanceVirtual(21);
    ASSERT_EQ(other.Update(), 0);
  }
  EXPECT_FALSE(other.m_bRunning);
  plat::clock::AdvanceVirtual(21);
  EXPECT_EQ(other.Update(), -1);
}

TEST_F(DemoScreenTest, HostStepsEveryMoreThan200MsAndWraps) {
  CSprite& host = *wnd_->m_pSharedSprite[SpriteTourHost];
  demo_.Enter(wnd_.get());
  host.m_nFrame = 3;
  plat::clock::AdvanceVirtual(201);
  demo_.Update();
  EXPECT_EQ(RunFrom(30, 40), 23);  // drawn at its offsets
  EXPECT_EQ(host.m_nFrame, 4);
  plat::clock::AdvanceVirtual(200);
  demo_.Update();
  EXPECT_EQ(host.m_nFrame, 4);
  plat::clock::AdvanceVirtual(1);
  demo_.Update();
  EXPECT_EQ(RunFrom(30, 40), 24);
  EXPECT_EQ(host.m_nFrame, 0);
}

TEST_F(DemoScreenTest, MenuPanelUnderHostAndHandOnBlack) {
  // A menu whose every frame is a block over the bar at (150, 218).
  RrSpriteArt menu;
  for (int f = 0; f < 8; ++f) {
    menu.frames.push_back(RrFrameArt{320, 48, 150, 218, std::vector<uint8_t>(320 * 48, tourtest::kInk)});
  }
  LoadShared(SpriteMenu, menu);
  demo_.Enter(wnd_.get());
  CDemoScreen::s_nTourStep = 1;
  ClearSurface(wnd_->m_pBackBuffer.get(), 9, nullptr);
  Frame();
  EXPECT_NE(BackAt(160, 230), 0);  // the panel
  EXPECT_NE(BackAt(30, 40), 0);    // the host
  EXPECT_TRUE(AllBlackExcept({plat::Rect{150, 218, 470, 266}, plat::Rect{30, 40, 50, 48}}));
}

}  // namespace
