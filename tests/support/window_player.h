// Plays the lines of a script on the real program in a window, from
// outside, as a person would: the pointer moved and clicked and the keys
// pressed with xdotool at the place of the window where the program shows
// that point of its 640 x 480 picture, the waits as real time, and a shot
// read back from the X server's screen. A line `until <trace line>` waits
// until the program's trace shows that line.
#pragma once
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "platform/types.h"
#include "tests/support/png_reader.h"
#include "tests/support/xvfb.h"

class WindowPlayer {
 public:
  WindowPlayer(const Xserver& x, const plat::Rect& window, std::string trace)
      : x_(x), window_(window), trace_(std::move(trace)) {}

  // Where a point of the 640 x 480 picture is on the X screen: the picture
  // scaled to fit the window with its aspect kept, centred.
  plat::Point OnScreen(int px, int py) const {
    const double scale = std::min(window_.Width() / 640.0, window_.Height() / 480.0);
    const double left = window_.left + (window_.Width() - std::floor(640 * scale)) / 2;
    const double top = window_.top + (window_.Height() - std::floor(480 * scale)) / 2;
    return {int(left + (px + 0.5) * scale), int(top + (py + 0.5) * scale)};
  }
  void MoveTo(int px, int py) const { x_.Xdotool("mousemove " + At(px, py)); }
  void MoveTo(const plat::Rect& r) const { MoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void ClickAt(int px, int py) const { x_.Xdotool("mousemove " + At(px, py) + " click 1"); }
  void ClickAt(const plat::Rect& r) const { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

  // The program's picture as the window shows it now, at 640 x 480: each
  // pixel read where OnScreen puts it.
  RgbImage Picture() const {
    const RgbImage screen = x_.Screen();
    RgbImage out;
    if (screen.rgb.empty()) return out;
    out.width = 640;
    out.height = 480;
    out.rgb.resize(640 * 480 * 3);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const plat::Point p = OnScreen(x, y);
        const uint8_t* from = screen.At(std::clamp(p.x, 0, screen.width - 1), std::clamp(p.y, 0, screen.height - 1));
        std::copy(from, from + 3, out.rgb.begin() + (long(y) * 640 + x) * 3);
      }
    }
    return out;
  }

  // Plays one script line. `shot` lines hand the picture to `onShot` with
  // the shot's file name. False when an `until` line's trace line did
  // not come within `seconds`.
  template <typename OnShot>
  bool Play(const std::string& line, OnShot&& onShot, int seconds = 60) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    int a = 0;
    int b = 0;
    if (verb == "wait") {
      in >> a;
      std::this_thread::sleep_for(std::chrono::milliseconds(a));
    } else if (verb == "move" && in >> a >> b) {
      MoveTo(a, b);
    } else if (verb == "click" && in >> a >> b) {
      ClickAt(a, b);
    } else if ((verb == "down" || verb == "up") && in >> a >> b) {
      x_.Xdotool("mousemove " + At(a, b) + (verb == "down" ? " mousedown 1" : " mouseup 1"));
    } else if (verb == "key") {
      std::string key;
      in >> key;
      x_.Xdotool("key " + std::string(key == "Space" ? "space" : key));
    } else if (verb == "type") {
      std::string word;
      in >> word;
      x_.Xdotool("type --delay 60 " + word);
    } else if (verb == "shot") {
      std::string name;
      in >> name;
      onShot(name, Picture());
    } else if (verb == "until") {
      std::string rest;
      std::getline(in >> std::ws, rest);
      // At or after the line the last wait found: two stages may wait for one line.
      const int at = WaitForLine(trace_, rest, traceLine_ - 1, seconds);
      if (at < 0) return false;
      traceLine_ = at;
    }
    return true;
  }

 private:
  std::string At(int px, int py) const {
    const plat::Point p = OnScreen(px, py);
    return std::to_string(p.x) + " " + std::to_string(p.y);
  }

  const Xserver& x_;
  plat::Rect window_;
  std::string trace_;
  int traceLine_ = 0;  // the trace line the last `until` found
};

// How much two pictures of the program agree: the share of its 20 x 15
// blocks of 32 x 32 pixels whose mean colours lie within `tolerance` of
// each other in every channel. Figures that move a little between two
// moments change a few blocks; another scene changes most.
inline double AgreeingBlocks(const RgbImage& a, const RgbImage& b, int tolerance = 24) {
  if (a.width != 640 || b.width != 640 || a.height != 480 || b.height != 480) return 0;
  int agreeing = 0;
  for (int by = 0; by < 15; ++by) {
    for (int bx = 0; bx < 20; ++bx) {
      long sum[2][3] = {};
      for (int y = by * 32; y < by * 32 + 32; ++y) {
        for (int x = bx * 32; x < bx * 32 + 32; ++x) {
          for (int c = 0; c < 3; ++c) {
            sum[0][c] += a.At(x, y)[c];
            sum[1][c] += b.At(x, y)[c];
          }
        }
      }
      bool near = true;
      for (int c = 0; c < 3; ++c) near = near && std::abs(sum[0][c] - sum[1][c]) <= long(tolerance) * 32 * 32;
      agreeing += near ? 1 : 0;
    }
  }
  return agreeing / 300.0;
}
