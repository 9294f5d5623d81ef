// A headless run of the main loop under a script: a generated video plays to
// its end, or a scripted click (through the buffered mouse and the cursor
// thread) closes it early; either way the window hears one end notice.
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <fstream>
#include <sstream>

#include "engine/direct_cursor.h"
#include "engine/mfc/win_app.h"
#include "engine/mfc/wnd.h"
#include "engine/video_player.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/system.h"
#include "tests/engine/video_fixture.h"

namespace {

// Records each end notice with its time since startMs, so a test can check both how many came and
// when.
class VideoWnd : public CWnd {
 public:
  void OnVideoNotify(unsigned playId) override {
    notices.push_back(playId);
    noticeTimes.push_back(plat::TimeGetTime() - startMs);
  }
  void OnClose() override { plat::System::Get().PostQuit(0); }
  std::vector<unsigned> notices;
  std::vector<uint32_t> noticeTimes;
  uint32_t startMs = 0;
};

// Sets up the display, cursor and video on the idle pass with count 0; later passes close the
// video on a left click or once its end notice has arrived.
class VideoApp : public CWinApp {
 public:
  explicit VideoApp(std::string video) : video_(std::move(video)) {}
  BOOL InitInstance() override {
    m_pMainWnd = &wnd;
    return TRUE;
  }
  BOOL OnIdle(long count) override {
    if (count == 0) {
      dd_ = plat::DisplayDevice::Create(nullptr);
      screen_ = dd_->CreatePrimarySurface();
      back_ = dd_->CreateSurface(640, 480, 1);
      plat::System::Get().SetPrimarySurface(screen_.get());
      cursor_.Init(&wnd, nullptr);
      CursorSetup setup;
      setup.pDirectDraw = dd_.get();
      setup.pDrawSurface = screen_.get();
      setup.pBackSurface = back_.get();
      setup.strBitmap = TestPath("video_run_cursor.bmp");
      plat::PaletteEntries colors{};
      colors[1] = plat::Color{255, 255, 255};
      // 16 x 16 is 256 pixels, all of index 1, so the cursor is a white square.
      WriteBytes(setup.strBitmap, EncodeBmp8(16, 16, std::vector<uint8_t>(256, 1), colors));
      cursor_.Setup(&setup);
      cursor_.Acquire();
      // Taken just before the play starts, so notice times count from there and not from the start
      // of the loop.
      wnd.startMs = plat::TimeGetTime();
      PlayVideoInWindow(video_, &wnd, 0, 0, 640, 480);
      return FALSE;
    }
    MouseEvent e;
    // One event is taken from the queue a pass, even when no video is open; anything but a left
    // press during a video is dropped.
    if (cursor_.PopMouseEvent(&e) && e.type == LeftDown && IsVideoOpen()) {
      clickX = e.x;
      CloseVideo();
    }
    // A video that ran out stays open until it is closed. Later passes repeat the call, which does
    // nothing more once the video is closed.
    if (!wnd.notices.empty()) CloseVideo();
    return FALSE;
  }
  int ExitInstance() override {
    // Runs while the surfaces still exist: the system and the cursor were given raw pointers to
    // them, and the members are destroyed only with the app.
    CloseAviDevice();
    cursor_.Shutdown();
    plat::System::Get().ForgetPrimarySurface(screen_.get());
    return 0;
  }
  VideoWnd wnd;
  // Stays -1 unless a click closed the video.
  int clickX = -1;

 private:
  std::string video_;
  // Members are destroyed in reverse order, so the cursor goes first and the device outlives its
  // surfaces.
  std::unique_ptr<plat::DisplayDevice> dd_;
  std::unique_ptr<plat::Surface> screen_;
  std::unique_ptr<plat::Surface> back_;
  CDirectCursor cursor_;
};

struct RunResult {
  std::vector<unsigned> notices;
  std::vector<uint32_t> noticeTimes;
  int clickX = -1;
  std::string trace;
};

RunResult RunScript(const std::string& video, const std::string& script) {
  const std::string scriptPath = TestPath("video_run.txt");
  const std::string tracePath = TestPath("video_run.trace");
  // The temporary stream closes at the end of this statement, so the script is on disk before
  // Start is given its path.
  std::ofstream(scriptPath) << script;
  plat::Settings s;
  s.headless = true;
  s.scriptPath = scriptPath;
  s.tracePath = tracePath;
  plat::System& sys = plat::System::Get();
  plat::Event stale;
  // The System object is shared by the tests in this process; events left by an earlier one would
  // otherwise reach this run.
  while (sys.PollEvent(stale)) {
  }
  EXPECT_TRUE(sys.Start(s));
  RunResult r;
  {
    VideoApp app(video);
    app.Run();
    r.notices = app.wnd.notices;
    r.noticeTimes = app.wnd.noticeTimes;
    r.clickX = app.clickX;
  }
  sys.Stop();
  plat::clock::UseVirtual(false);
  std::stringstream text;
  text << std::ifstream(tracePath).rdbuf();
  r.trace = text.str();
  return r;
}

TEST(HeadlessVideoRun, PlaysToItsEndWithOneNotice) {
  const std::string video = WriteVideo("run.avi", MakeDemoVideo(64, 48, 0.6, "RUN", 15));
  const RunResult r = RunScript(video, "wait 1500\nquit\n");
  EXPECT_EQ(r.trace, "video " + video + "\n");
  ASSERT_EQ(r.notices.size(), 1u);
  // The video lasts 600 ms; the notice may come up to 20 ms late, but not early.
  EXPECT_GE(r.noticeTimes[0], 600u);
  EXPECT_LT(r.noticeTimes[0], 620u);
}

TEST(HeadlessVideoRun, AClickEndsItEarlyWithOneNotice) {
  const std::string video = WriteVideo("run.avi", MakeDemoVideo(64, 48, 0.6, "RUN", 15));
  const RunResult r = RunScript(video, "wait 200\nclick 320 240\nwait 1000\nquit\n");
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_EQ(r.clickX, 320);
  // The click comes after 200 ms, so a notice before 300 ms cannot be the video's own end at 600
  // ms.
  EXPECT_LT(r.noticeTimes[0], 300u);
  // The same script gives the same run.
  const RunResult again = RunScript(video, "wait 200\nclick 320 240\nwait 1000\nquit\n");
  EXPECT_EQ(again.noticeTimes, r.noticeTimes);
}

}  // namespace
