// The real program in a window under a private X server, at 640 x 480, in a
// larger window and in full screen, the pointer and keys driven from
// outside as a person would: the pointer reaches every start-screen button
// (resting on each speaks its name) and each button's click does its job.
// Xvfb offers no direct rendering, so no GL may be loaded for the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "shell/user_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/window_player.h"
#include "tests/support/xvfb.h"

namespace {

struct WindowSize {
  const char* name;
  const char* setting;  // VELMORA_WINDOW; empty: full screen
};

void PrintTo(const WindowSize& size, std::ostream* os) { *os << size.name; }

// The GL libraries and drivers mapped into a process.
std::set<std::string> GlLibrariesOf(pid_t pid) {
  std::set<std::string> found;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.rfind("libGL", 0) == 0 || name.rfind("libEGL", 0) == 0 || name.rfind("libLLVM", 0) == 0 ||
        path.find("/dri/") != std::string::npos) {
      found.insert(path);
    }
  }
  return found;
}

constexpr WindowSize kSizes[] = {{"Window640x480", "640x480"}, {"Window800x600", "800x600"}, {"FullScreen", ""}};

class StartScreenInAWindow : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_->Up()) << "Xvfb did not start";
    ASSERT_TRUE(run_.HasTree());
  }

  std::map<std::string, std::string> Env() const {
    std::map<std::string, std::string> env = {
        {"VELMORA_DATA", run_.Tree()}, {"VELMORA_HOME", run_.Home()}, {"VELMORA_TRACE", Trace()}};
    if (*GetParam().setting) env["VELMORA_WINDOW"] = GetParam().setting;
    return env;
  }
  std::string Trace() const { return run_.Path("trace.txt"); }

  // The pointer at a point or rectangle of the 640 x 480 picture.
  void MoveTo(const plat::Rect& r) { Player().MoveTo(r); }
  void MoveTo(int px, int py) { Player().MoveTo(px, py); }
  void ClickAt(const plat::Rect& r) { Player().ClickAt(r); }
  WindowPlayer Player() const { return WindowPlayer(*x_, window_, Trace()); }
  int After(const std::string& prefix, int from = -1) { return WaitForLine(Trace(), prefix, from); }

  // Starts the program, clicks through the three intro videos and stops the
  // start screen's guided tour; the trace line where the start screen began.
  int StartAtTheStartScreen() {
    const int start = TryToReachTheStartScreen();
    EXPECT_GE(start, 0) << (program_ ? program_->Said() : std::string());
    return start;
  }

  int TryToReachTheStartScreen() {
    program_.reset();
    // The pointer starts in the middle of the screen, over the window at every size.
    x_->Xdotool("mousemove " + std::to_string(x_->Size().x / 2) + " " + std::to_string(x_->Size().y / 2));
    program_ = std::make_unique<WindowRun>(*x_, Env(), run_.Path("stderr.txt"));
    const auto window = program_->WaitForWindow(60);
    if (!window) return -1;
    window_ = *window;
    // Each intro video is closed by a click; the clicks go on until the
    // next one has started (a video may also end by itself meanwhile).
    int line = After("video ..\\avi\\logo.avi");
    if (line < 0) return -1;
    MoveTo(320, 240);
    for (const char* next : {"video ..\\avi\\kervaste.avi", "video ..\\avi\\starte.avi", "mode 1 0"}) {
      int found = -1;
      for (int tries = 0; tries < 20 && found < 0; ++tries) {
        MoveTo(320, 240);
        x_->Xdotool("click 1");
        found = WaitForLine(Trace(), next, line, 2);
      }
      if (found < 0) return -1;
      line = found;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x_->Xdotool("click 1");  // a click anywhere ends the tour (or, once it has ended, picks no name)
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return line;
  }

  void TypeName() {
    MoveTo(kUserScreenRects[CtlNameField]);
    x_->Xdotool("type --delay 60 anna");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  std::unique_ptr<Xserver> x_ = std::make_unique<Xserver>();
  ProgramRun run_;
  std::unique_ptr<WindowRun> program_;
  plat::Rect window_;
};

TEST_P(StartScreenInAWindow, ThePointerReachesEveryButtonAndScoreThenQuitWork) {
  int line = StartAtTheStartScreen();
  ASSERT_GE(line, 0);
  EXPECT_EQ(GlLibrariesOf(program_->Pid()), std::set<std::string>());
  // Resting on a button speaks its name: the pointer is on it, whichever
  // side of the picture it lies.
  struct Spoken {
    UserScreenControl control;
    const char* sound;
  };
  const Spoken kSpoken[] = {{CtlGame, "sc_05c"},  {CtlStory, "sc_04c"}, {CtlTeach, "sc_06c"},
                            {CtlScore, "sc_07c"}, {CtlQuit, "sc_08c"},  {CtlNameField, "sc_03c"}};
  for (const Spoken& s : kSpoken) {
    MoveTo(kUserScreenRects[s.control]);
    const int spoken = After(std::string("sound ..\\wav\\demouser\\") + s.sound + ".wav", line);
    EXPECT_GT(spoken, line) << s.sound;
    line = std::max(line, spoken);
  }
  // The score page and back, then quit without a name: the program ends by itself.
  ClickAt(kUserScreenRects[CtlScore]);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ClickAt(kUserScreenRects[CtlScoreBack]);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ClickAt(kUserScreenRects[CtlQuit]);
  EXPECT_GT(After("mode 28 0", line), line);
  EXPECT_EQ(program_->WaitForExit(40), 0);
}

TEST_P(StartScreenInAWindow, TheTeachGameAndStoryButtonsLeadOn) {
  struct Way {
    UserScreenControl button;
    const char* mode;
  };
  for (const Way& w : {Way{CtlTeach, "mode 1 2"}, Way{CtlGame, "mode 3 0"}, Way{CtlStory, "mode 2 0"}}) {
    SCOPED_TRACE(w.mode);
    const int start = StartAtTheStartScreen();
    ASSERT_GE(start, 0);
    TypeName();
    // On a busy machine the first click can go to the tour's end instead
    // (a click or key stops the tour); the button is clicked again then. A
    // second click at the button's place does nothing on the screen it led to.
    int led = -1;
    for (int tries = 0; tries < 3 && led < 0; ++tries) {
      ClickAt(kUserScreenRects[w.button]);
      led = WaitForLine(Trace(), w.mode, start, 8);
    }
    EXPECT_GT(led, start) << program_->Said();
    // A close from outside ends the program in order.
    program_->Signal(SIGTERM);
    EXPECT_EQ(program_->WaitForExit(40), 128 + SIGTERM);
  }
  // The story button's user chose the name: the close kept her in the file.
  EXPECT_GT(FileLines(run_.Home() + "/paper_user.ini").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartScreenInAWindow, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<WindowSize>& param) { return param.param.name; });

}  // namespace
