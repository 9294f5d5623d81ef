// The hawk game played in a real window on an X server, the pointer
// driven from outside with xdotool the way a child plays it by sight: the
// dog runs after the pointer, and a pointer kept on one chick guards it
// until the time is up and the game is won. The chick is followed as a
// child follows it: the trace says which chick sets off for where, the
// screen shows where it is now. A loaded machine may still lose a game;
// then the child says Yes to playing again, up to three games.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "scenes1/scene_panels_layout.h"
#include "shell/user_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/user_file_bytes.h"
#include "tests/support/xvfb.h"

namespace {

// A band of rows of the X screen as it stands (32-bit pixels of an XWD
// file): only those rows are read, so that a look costs little.
class ScreenImage {
 public:
  ScreenImage(const std::string& file, int top, int bottom) : top_(top) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> header(100);
    in.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size()));
    if (in.gcount() != std::streamsize(header.size())) return;
    auto u32 = [&](size_t field) {
      const size_t o = field * 4;
      return (uint32_t(header[o]) << 24) | (uint32_t(header[o + 1]) << 16) | (uint32_t(header[o + 2]) << 8) |
             header[o + 3];
    };
    bytesPerLine_ = u32(12);
    if (u32(11) != 32 || bottom <= top) return;
    in.seekg(std::streamoff(u32(0) + u32(19) * 12 + uint64_t(top) * bytesPerLine_));
    bytes_.resize(size_t(bottom - top) * bytesPerLine_);
    in.read(reinterpret_cast<char*>(bytes_.data()), std::streamsize(bytes_.size()));
    bytes_.resize(size_t(in.gcount()));
  }
  std::optional<plat::Color> At(int x, int y) const {
    const size_t at = size_t(y - top_) * bytesPerLine_ + size_t(x) * 4;
    if (x < 0 || y < top_ || at + 4 > bytes_.size()) return std::nullopt;
    return plat::Color{bytes_[at + 2], bytes_[at + 1], bytes_[at]};
  }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t bytesPerLine_ = 0;
  int top_ = 0;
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
    run_.WriteUserFile(user);
  }
  std::string Trace() const { return run_.Path("trace.txt"); }
  // What the trace told of the games, for a failure to show.
  std::string HawkLines() const {
    std::string all;
    for (const std::string& l : FileLines(Trace())) {
      if (l.rfind("hawk ", 0) == 0 || l.rfind("sound ..\\SoundEffect\\public\\E2-7s", 0) == 0 ||
          l.rfind("sound ..\\wav\\", 0) == 0 || l.rfind("stop ..\\wav\\public", 0) == 0) {
        all += l + "\n";
      }
    }
    return all;
  }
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

  // A look at the yard's band of rows, where the dog and the chicks run.
  ScreenImage Yard() const { return ScreenImage(x_.ScreenFile(), window_.top + kYardTop, window_.top + kYardBottom); }
  // The middle x of the pixels of the colour in the picture's rows from
  // `top` to `bottom`, left of `right`; -1 when there are none.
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
  // The left edge of the chick's pixels nearest `from`, within `reach` of
  // it: one chick, not the middle of both; -1 when none is there.
  int ChickNear(const ScreenImage& s, int from, int reach) const {
    const auto chickAt = [&](int x) {
      int n = 0;
      for (int y = 404; y < 440; y += 3) {
        const auto c = s.At(window_.left + x, window_.top + y);
        if (c && Near(*c, 228, 188, 33, 14)) ++n;
      }
      return n >= 2;
    };
    int best = -1;
    int runFrom = -1;
    for (int x = std::max(0, from - reach - kChickWidth); x < std::min(kPictureWidth, from + reach + kChickWidth);
         x += 2) {
      if (!chickAt(x)) {
        runFrom = -1;
        continue;
      }
      if (runFrom >= 0) continue;
      runFrom = x;
      if (std::abs(x - from) <= reach && (best < 0 || std::abs(x - from) < std::abs(best - from))) best = x;
    }
    return best;
  }
  int DogX(const ScreenImage& s) const { return CentreOf(s, 184, 134, 96, 10, 372, 440, kGuideLeft); }

  // One game from its start (the trace's line `game`): the pointer kept on
  // a chick until the game ends; true when it was won. Which chick sets off
  // for where, and which the hawk takes, the trace tells; where the chick
  // is now, the screen shows, near where its walk should have brought it.
  bool GuardAChick(int game, std::chrono::steady_clock::time_point start) {
    struct Chick {
      bool alive = true;
      int x = -1, to = -1;    // from where to where it walks (to < 0: it stands)
      double atMs = 0;        // when, on the game's clock
      double pxPerMs = 0.08;  // its pace, as its walks show it
    } chicks[2];
    int guarded = 0;
    int seen = game;
    int pointer = -1;
    for (;;) {
      const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (now > 150000) return false;
      const std::vector<std::string> lines = FileLines(Trace());
      for (size_t n = size_t(seen + 1); n < lines.size(); ++n) {
        const std::string& l = lines[n];
        seen = int(n);
        if (l.rfind("sound " + std::string(kGameWonEffect), 0) == 0) return true;
        if (l.rfind("sound " + std::string(kGameLostEffect), 0) == 0) return false;
        int c = 0, x = 0, to = 0, t = 0;
        if (std::sscanf(l.c_str(), "hawk chick %d walks x=%d to=%d t=%d", &c, &x, &to, &t) == 4 && c >= 0 && c < 2) {
          chicks[c].x = x, chicks[c].to = to, chicks[c].atMs = t;
        } else if (std::sscanf(l.c_str(), "hawk chick %d stands x=%d t=%d", &c, &x, &t) == 3 && c >= 0 && c < 2) {
          Chick& k = chicks[c];
          if (k.to >= 0 && t > k.atMs && x != k.x) k.pxPerMs = std::abs(x - k.x) / (t - k.atMs);
          k.x = x, k.to = -1, k.atMs = t;
        } else if (std::sscanf(l.c_str(), "hawk takes chick %d t=%d", &c, &t) == 2 && c >= 0 && c < 2) {
          chicks[c].alive = false;
          if (c == guarded) guarded = 1 - c;
        }
      }
      const Chick& k = chicks[guarded];
      if (k.x >= 0) {
        int expected = k.x;
        if (k.to >= 0) {
          const int walked = int(k.pxPerMs * std::max(0.0, now - k.atMs));
          expected = k.to > k.x ? std::min(k.to, k.x + walked) : std::max(k.to, k.x - walked);
        }
        const int onScreen = ChickNear(Yard(), expected, 60);
        const int x = (onScreen >= 0 ? onScreen : expected) + kChickWidth / 2;
        if (std::abs(x - pointer) >= 4) {
          MoveTo(x, 300);
          pointer = x;
        }
      }
      Sleep(40);
    }
  }

  static constexpr int kGuideLeft = 530;  // the guide watches the game from the right
  static constexpr int kChickWidth = 40;
  static constexpr int kYardTop = 372;
  static constexpr int kYardBottom = 440;
  static constexpr int kPictureWidth = 640;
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
    game = WaitForLine(Trace(), "hawk game starts", line, 3);
  }
  auto started = std::chrono::steady_clock::now();
  ASSERT_GE(game, 0) << "the menu's game item starts the game";

  // The dog runs after the pointer, to the left and to the right (given
  // up to three seconds to get there on a slow machine).
  const auto dogRunsTo = [&](int px, bool onTheLeft) {
    MoveTo(px, 300);
    int x = -1;
    for (int i = 0; i < 30; ++i) {
      Sleep(100);
      x = DogX(Yard());
      if (x >= 0 && (onTheLeft ? x < 220 : x > 380)) break;
    }
    return x;
  };
  const int left = dogRunsTo(80, true);
  const int right = dogRunsTo(450, false);
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 220) << "the dog ran to the pointer on the left";
  EXPECT_GT(right, 380) << "and then to the right";

  // Then the pointer stays on one chick: the hawk never dives at a
  // guarded chick, so the game is won when the time is up. A game lost
  // all the same (the window fell behind) is played again.
  bool won = false;
  int games = 0;
  for (; games < 3 && !won; ++games) {
    if (games > 0) {
      const int asked = WaitForLine(Trace(), "stop ..\\wav\\public\\Q2.wav", game, 60);
      ASSERT_GE(asked, 0) << "the guide asks to play again:\n" << HawkLines();
      game = -1;
      for (int tries = 0; tries < 5 && game < 0; ++tries) {
        ClickAt(kGuideYesRect);
        game = WaitForLine(Trace(), "hawk game starts", asked, 20);
      }
      started = std::chrono::steady_clock::now();
      ASSERT_GE(game, 0) << "Yes starts another game:\n" << HawkLines();
    }
    won = GuardAChick(game, started);
  }
  EXPECT_TRUE(won) << "no game won in " << games << ":\n" << HawkLines();
  std::printf("the hawk game won in a window in game %d of 3\n", games);
  EXPECT_GE(LineAfter(Trace(), "sound ..\\SoundEffect\\public\\E2-7si.wav", game), 0) << "after the time was up";
  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit(20), 128 + SIGTERM) << program.Said();
}

}  // namespace
