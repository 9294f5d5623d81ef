// The hawk game played in a real window on an X server, the pointer
// driven from outside with xdotool the way a child plays it by sight: the
// dog runs after the pointer, and a pointer kept on one chick (found on
// the screen by its colour) guards it until the time is up and the game
// is won.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "scenes1/scene_panels_layout.h"
#include "shell/user_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/user_file_bytes.h"
#include "tests/support/xvfb.h"

namespace {

// The X screen as it stands: 32-bit pixels of an XWD file.
class ScreenImage {
 public:
  explicit ScreenImage(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const uint32_t header = U32(0);
    bytesPerLine_ = U32(12);
    ok_ = U32(11) == 32;
    pixels_ = size_t(header) + size_t(U32(19)) * 12;
  }
  std::optional<plat::Color> At(int x, int y) const {
    const size_t at = pixels_ + size_t(y) * bytesPerLine_ + size_t(x) * 4;
    if (!ok_ || x < 0 || y < 0 || at + 4 > bytes_.size()) return std::nullopt;
    return plat::Color{bytes_[at + 2], bytes_[at + 1], bytes_[at]};
  }

 private:
  uint32_t U32(size_t field) const {
    const size_t o = field * 4;
    if (o + 4 > bytes_.size()) return 0;
    return (uint32_t(bytes_[o]) << 24) | (uint32_t(bytes_[o + 1]) << 16) | (uint32_t(bytes_[o + 2]) << 8) |
           bytes_[o + 3];
  }
  std::vector<uint8_t> bytes_;
  uint32_t bytesPerLine_ = 0;
  size_t pixels_ = 0;
  bool ok_ = false;
};

// The number of the first line after `from` that starts with `prefix`, as the file stands now; -1 if none.
int LineAfter(const std::string& path, const std::string& prefix, int from) {
  const std::vector<std::string> lines = FileLines(path);
  for (size_t n = size_t(from + 1); n < lines.size(); ++n) {
    if (lines[n].rfind(prefix, 0) == 0) return int(n);
  }
  return -1;
}

bool Near(const plat::Color& c, int r, int g, int b, int tolerance) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

class HawkGameInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.Up()) << "Xvfb did not start";
    ASSERT_TRUE(run_.HasTree());
    // Anna has seen the middle of the farmyard: the menu offers the game,
    // and her visit resumes there.
    std::vector<uint8_t> user = userbytes::OneNewUserFile("anna");
    const size_t record = 16;
    userbytes::Put32(user, record + 56, 817);         // resumeX
    userbytes::Put32(user, record + 100 + 4 * 4, 1);  // the middle story's flag
    std::filesystem::create_directories(run_.Home());
    std::ofstream(run_.Home() + "/paper_user.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(user.data()), std::streamsize(user.size()));
  }
  std::string Trace() const { return run_.Path("trace.txt"); }
  plat::Point OnScreen(int px, int py) const { return {window_.left + px, window_.top + py}; }
  void MoveTo(int px, int py) {
    const plat::Point p = OnScreen(px, py);
    x_.Xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  void ClickAt(int px, int py) {
    MoveTo(px, py);
    x_.Xdotool("click 1");
  }
  void ClickAt(const plat::Rect& r) { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  // The middle x of the pixels of the colour in the picture's band of rows,
  // left of `right`; -1 when there are none.
  int CentreOf(const ScreenImage& s, int r, int g, int b, int tolerance, int top, int bottom, int right) const {
    long sum = 0, count = 0;
    for (int y = top; y < bottom; y += 2) {
      for (int x = 0; x < right; ++x) {
        const auto c = s.At(window_.left + x, window_.top + y);
        if (c && Near(*c, r, g, b, tolerance)) sum += x, ++count;
      }
    }
    return count > 20 ? int(sum / count) : -1;
  }
  // The chicks' pixels in the column nearest `from`: one chick, not the
  // middle of both.
  int ChickNear(const ScreenImage& s, int from) const {
    int best = -1;
    for (int x = 0; x < kGuideLeft; x += 4) {
      int n = 0;
      for (int y = 404; y < 440; y += 3) {
        const auto c = s.At(window_.left + x, window_.top + y);
        if (c && Near(*c, 228, 188, 33, 14)) ++n;
      }
      if (n >= 2 && (best < 0 || std::abs(x - from) < std::abs(best - from))) best = x;
    }
    return best;
  }
  int DogX(const ScreenImage& s) const { return CentreOf(s, 184, 134, 96, 10, 372, 440, kGuideLeft); }

  static constexpr int kGuideLeft = 530;  // the guide watches the game from the right
  Xserver x_{{800, 600}};
  ProgramRun run_;
  plat::Rect window_{};
};

TEST_F(HawkGameInAWindow, TheDogFollowsThePointerAndGuardingAChickWinsTheGame) {
  WindowRun program(x_,
                    {{"VELMORA_DATA", run_.Tree()},
                     {"VELMORA_HOME", run_.Home()},
                     {"VELMORA_TRACE", Trace()},
                     {"VELMORA_WINDOW", "640x480"}},
                    run_.Path("stderr.txt"));
  const auto window = program.WaitForWindow(60);
  ASSERT_TRUE(window.has_value()) << program.Said();
  window_ = *window;
  int line = WaitForLine(Trace(), "video ..\\avi\\logo.avi");
  ASSERT_GE(line, 0);
  for (const char* next : {"video ..\\avi\\kervaste.avi", "video ..\\avi\\starte.avi", "mode 1 0"}) {
    int found = -1;
    for (int tries = 0; tries < 20 && found < 0; ++tries) {
      ClickAt(320, 240);
      found = WaitForLine(Trace(), next, line, 2);
    }
    ASSERT_GE(found, 0) << next;
    line = found;
  }
  Sleep(500);
  ClickAt(320, 240);  // ends the start screen's tour
  Sleep(300);
  ClickAt(kNameRows[0]);
  Sleep(300);
  ClickAt(kUserScreenRects[CtlGame]);
  line = WaitForLine(Trace(), "mode 3 0", line, 30);
  ASSERT_GE(line, 0);
  Sleep(1500);
  // The guide stands right of the child (x 817, the camera at 577): it opens the menu.
  int game = -1;
  for (int tries = 0; tries < 5 && game < 0; ++tries) {
    ClickAt(380, 236);
    Sleep(800);
    ClickAt(kSceneMenuItemRects[ItemGame]);
    game = WaitForLine(Trace(), "sound ..\\SoundEffect\\scene1\\E2-7sk.wav", line, 3);
  }
  ASSERT_GE(game, 0) << "the menu's game item starts the game";

  // The dog runs after the pointer, to the left and to the right.
  MoveTo(80, 300);
  Sleep(2500);
  const int left = DogX(ScreenImage(x_.ScreenFile()));
  MoveTo(450, 300);
  Sleep(2500);
  const int right = DogX(ScreenImage(x_.ScreenFile()));
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 220) << "the dog ran to the pointer on the left";
  EXPECT_GT(right, 380) << "and then to the right";

  // Then the pointer stays on one chick: the hawk never dives at a
  // guarded chick, so the game is won when the time is up.
  int target = right;
  int won = -1, lost = -1;
  for (int i = 0; i < 1200 && won < 0 && lost < 0; ++i) {
    const int chick = ChickNear(ScreenImage(x_.ScreenFile()), target);
    if (chick >= 0) {
      target = chick;
      MoveTo(target + 10, 300);
    }
    Sleep(60);
    if (i % 8 != 0) continue;
    won = LineAfter(Trace(), "sound ..\\SoundEffect\\public\\E2-7sf.wav", game);
    lost = LineAfter(Trace(), "sound ..\\SoundEffect\\public\\E2-7sg.wav", game);
  }
  EXPECT_GE(won, 0) << "the game is won";
  EXPECT_LT(lost, 0);
  EXPECT_GE(LineAfter(Trace(), "sound ..\\SoundEffect\\public\\E2-7si.wav", game), 0) << "after the time was up";
  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit(20), 128 + SIGTERM) << program.Said();
}

}  // namespace
