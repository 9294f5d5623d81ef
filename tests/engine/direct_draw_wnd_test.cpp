/*
 * Runs the window's start-up, idle and activation paths against faked drivers, display modes and
 * desktop depth. TestWnd answers the choices start-up asks for and counts the hooks that get
 * called, so a test can tell how far start-up or an idle pass went. The fakes must be in place
 * before the window is created, because start-up reads them, and the fixture clears them
 * afterwards. Tests that call OnCreate directly pair a successful call with OnDestroy, while the
 * depth test goes through Create and DestroyWindow.
 */
#include "engine/direct_draw_wnd.h"

#include <gtest/gtest.h>

#include "engine/direct_draw_app.h"
#include "platform/display.h"
#include "tests/support/trace_capture.h"

namespace {

class TestWnd : public CDirectDrawWnd {
 public:
  // The index SelectDriver returns: 0 takes the first driver, one past the table is reported as
  // invalid, and -1 ends start-up without a message.
  int driver = 0;
  int screensCreated = 0;
  int restored = 0;
  int frames = 0;
  void UpdateFrame() override { ++frames; }
  int SelectDriver() override { return driver; }
  int SelectDisplayMode() override { return 0; }
  // The comma counts the call and then returns TRUE, so start-up goes on.
  BOOL CreateScreens() override { return ++screensCreated, TRUE; }
  void OnSurfacesRestored() override { ++restored; }
  int SetPaletteFromBitmap(const std::string&, int) override { return 1; }
};

// Only the first byte differs between these GUIDs, so one byte is enough to tell in a test which
// driver sits in a slot.
plat::DriverGuid Guid(uint8_t n) {
  plat::DriverGuid g{};
  g[0] = n;
  return g;
}

class DirectDrawWndTest : public ::testing::Test {
 protected:
  // The fakes are global to the platform layer and would leak into later tests; nullopt drops
  // them.
  void TearDown() override {
    plat::testing::SetReportedDrivers(std::nullopt);
    plat::testing::SetReportedDisplayModes(std::nullopt);
    plat::testing::SetDesktopBitsPerPixel(std::nullopt);
  }
};

TEST_F(DirectDrawWndTest, PrimaryDriverMovesToTheFront) {
  // The entry without a GUID is the primary. It is reported second on purpose, so finding it in
  // slot 0 proves the swap and not just the reported order.
  plat::testing::SetReportedDrivers(std::vector<plat::DriverInfo>{{Guid(2), "display 2", "d2"}, {std::nullopt, "primary", "p"}});
  TestWnd w;
  ASSERT_EQ(w.OnCreate(), 0);
  ASSERT_EQ(w.m_nDriverCount, 2);
  EXPECT_EQ(w.m_drivers[0].pGuid, nullptr);
  EXPECT_EQ(w.m_drivers[0].pszDescription, "primary");
  ASSERT_NE(w.m_drivers[1].pGuid, nullptr);
  EXPECT_EQ((*w.m_drivers[1].pGuid)[0], 2);
  EXPECT_EQ(w.screensCreated, 1);
  EXPECT_NE(w.m_pBackBuffer, nullptr);
  EXPECT_EQ(w.m_pBackBuffer->Width(), 640);
  w.OnDestroy();
}

TEST_F(DirectDrawWndTest, DriverTableHoldsTenAndASingleGuidDriverStays) {
  std::vector<plat::DriverInfo> many;
  // Twelve drivers with GUIDs 1 to 12 overfill the table of ten. None is a primary, so GUID 1 has
  // to stay in slot 0.
  for (uint8_t i = 0; i < 12; ++i) many.push_back({Guid(uint8_t(i + 1)), "d", "n"});
  plat::testing::SetReportedDrivers(many);
  TestWnd w;
  ASSERT_EQ(w.OnCreate(), 0);
  EXPECT_EQ(w.m_nDriverCount, 10);
  EXPECT_EQ((*w.m_drivers[0].pGuid)[0], 1);
  w.OnDestroy();
}

TEST_F(DirectDrawWndTest, DriverSelectionFailures) {
  TraceCapture trace;
  plat::testing::SetReportedDrivers(std::vector<plat::DriverInfo>{});
  {
    TestWnd w;
    EXPECT_EQ(w.OnCreate(), -1);
    EXPECT_TRUE(trace.Contains("message Velmora | No DirectDraw drivers detected -> ok"));
  }
  plat::testing::SetReportedDrivers(std::nullopt);
  {
    TestWnd w;
    w.driver = 1;
    EXPECT_EQ(w.OnCreate(), -1);
    EXPECT_TRUE(trace.Contains("message Velmora | Invalid DirectDraw driver selected\\n -> ok"));
    EXPECT_EQ(w.screensCreated, 0);
  }
  {
    // The trace already holds the messages of the two blocks above, so silence is checked as an
    // unchanged line count.
    const size_t before = trace.Lines().size();
    TestWnd w;
    w.driver = -1;
    EXPECT_EQ(w.OnCreate(), -1);
    EXPECT_EQ(trace.Lines().size(), before);  // silently
  }
}

TEST_F(DirectDrawWndTest, DisplayModesAreCappedAndSorted) {
  // 114 modes are reported for a table of 100. The four distinct ones come first and out of order,
  // so after sorting slots 0 to 2 hold 640 x 480 at 8, 16 and 32 bits, and slot 3 holds 800 x 600.
  std::vector<plat::DisplayModeInfo> modes = {{800, 600, 8}, {640, 480, 32}, {640, 480, 16}, {640, 480, 8}};
  for (int i = 0; i < 110; ++i) modes.push_back({1024, 768, 32});
  plat::testing::SetReportedDisplayModes(modes);
  TestWnd w;
  ASSERT_EQ(w.OnCreate(), 0);
  EXPECT_EQ(w.m_nDisplayModeCount, 100);
  EXPECT_EQ(w.m_displayModes[0].bitsPerPixel, 8u);
  EXPECT_EQ(w.m_displayModes[1].bitsPerPixel, 16u);
  EXPECT_EQ(w.m_displayModes[2].bitsPerPixel, 32u);
  EXPECT_EQ(w.m_displayModes[3].width, 800u);
  w.OnDestroy();
}

TEST_F(DirectDrawWndTest, DepthWarningShownOnceAndStartUpGoesOn) {
  TraceCapture trace;
  plat::testing::SetDesktopBitsPerPixel(32);
  TestWnd w;
  w.m_strModeText = "Please use 256 colours";
  EXPECT_TRUE(w.Create("Velmora Duriru", 128));
  int warnings = 0;
  // Adds 1 for each trace line that equals the warning exactly, so a second box would make the
  // count 2.
  for (const auto& l : trace.Lines()) warnings += l == "message Velmora | Please use 256 colours -> ok";
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(w.screensCreated, 1);
  w.DestroyWindow();
}

TEST_F(DirectDrawWndTest, InactiveWindowDrawsNothingAndRestoresLostSurfaces) {
  // The app must exist before the window, which registers itself with it while being constructed.
  CDirectDrawApp app;
  auto* w = new TestWnd();
  EXPECT_EQ(app.m_pDirectDrawWnd, w);
  ASSERT_EQ(w->OnCreate(), 0);
  app.OnIdle(0);
  EXPECT_EQ(w->frames, 1);
  w->OnActivateApp(FALSE);
  w->m_pPrimary->MarkLost();
  w->m_pBackBuffer->MarkLost();
  // While inactive, the pass neither draws nor restores, so both counters keep their values and
  // the surfaces stay lost.
  EXPECT_TRUE(app.OnIdle(1));
  EXPECT_EQ(w->frames, 1);
  EXPECT_EQ(w->restored, 0);
  w->OnActivateApp(TRUE);
  // One pass after reactivation does both jobs: the surfaces are restored with a single
  // notification, and a frame is drawn.
  app.OnIdle(2);
  EXPECT_EQ(w->restored, 1);
  EXPECT_FALSE(w->m_pPrimary->IsLost());
  EXPECT_FALSE(w->m_pBackBuffer->IsLost());
  EXPECT_EQ(w->frames, 2);
  w->OnDestroy();
  app.ExitInstance();
  EXPECT_EQ(app.m_pDirectDrawWnd, nullptr);
}

TEST(DisplayModes, CompareBySizeThenDepth) {
  DisplayMode a{640, 480, 16};
  DisplayMode b{640, 480, 8};
  DisplayMode c{800, 600, 8};
  DisplayMode d{640, 480, 32};
  EXPECT_GT(CompareDisplayModes(&a, &b), 0);
  // Size outranks depth: 640 x 480 at 32 bits still sorts before 800 x 600 at 8.
  EXPECT_LT(CompareDisplayModes(&d, &c), 0);
  EXPECT_EQ(CompareDisplayModes(&a, &a), 0);
}

}  // namespace
