// A private X server for tests that run the real program in a window, and
// the pointer and keys driven from outside with xdotool. Each server picks
// a free display itself (Xvfb -displayfd) and keeps its screen in a file
// (-fbdir), so a test can look at what is on it.
//
// Two things made the program miss a freshly started server now and then:
//  - By default an X server resets itself whenever its last client leaves,
//    and a client that connects during the reset is dropped before its
//    setup is answered. A probe, a pointer move or the previous program
//    leaving just before the program starts is such a last client, so the
//    program's first connection fell into the reset and it found no
//    display. The servers run with -noreset.
//  - A display number chosen beforehand and then given to Xvfb can be
//    chosen by another test at the same moment. Xvfb's own choice takes
//    the first number whose sockets it can bind, which no two servers can
//    both do.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

// Window runs take turns, a few at a time in a build tree: programs in
// real-time windows, each scaling its picture on the processor, beside a
// whole test run in parallel would make their timing a matter of the
// machine's load.
class WindowRunTurn {
 public:
  static constexpr int kAtOnce = 3;
  WindowRunTurn() {
    const std::string binary = VELMORA_BINARY;
    const std::string folder = binary.substr(0, binary.find_last_of('/') + 1);
    for (;;) {
      for (int slot = 0; slot < kAtOnce; ++slot) {
        const std::string lock = folder + "window-run-" + std::to_string(slot) + ".lock";
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return;
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        ::close(fd_);
        fd_ = -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
  ~WindowRunTurn() {
    if (fd_ >= 0) ::close(fd_);
  }
  WindowRunTurn(const WindowRunTurn&) = delete;
  WindowRunTurn& operator=(const WindowRunTurn&) = delete;

 private:
  int fd_ = -1;
};

class Xserver {
 public:
  explicit Xserver(plat::Point size = {1280, 1024}) : size_(size) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(size.x) + "x" + std::to_string(size.y) + "x24";
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", screen.c_str(), "-fbdir",
               dir_.Path().c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char buf[32] = {};
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    if (n > 0) display_ = ":" + std::string(buf, std::strcspn(buf, "\n"));
    // Up once a client is served.
    for (int i = 0; i < 100 && !display_.empty() && Xdotool("getdisplaygeometry").empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ~Xserver() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  Xserver(const Xserver&) = delete;
  Xserver& operator=(const Xserver&) = delete;

  bool Up() const { return !display_.empty(); }
  pid_t Pid() const { return pid_; }
  const std::string& Display() const { return display_; }
  plat::Point Size() const { return size_; }

  // Runs xdotool on this display; its standard output.
  std::string Xdotool(const std::string& args) const {
    const std::string cmd = "DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      ::pclose(p);
    }
    return out;
  }

  // The file the server keeps its screen in (an XWD image).
  std::string ScreenFile() const { return dir_.File("Xvfb_screen0"); }

  // The colour of a screen pixel, read from the server's screen file.
  std::optional<plat::Color> PixelAt(int x, int y) const {
    const RgbImage screen = Screen();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return std::nullopt;
    const uint8_t* p = screen.At(x, y);
    return plat::Color{p[0], p[1], p[2]};
  }

  // The whole screen as it stands now, read from the server's screen file
  // (empty when it cannot be read).
  RgbImage Screen() const {
    std::ifstream in(dir_.File("Xvfb_screen0"), std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t field) {
      const size_t o = field * 4;
      return o + 4 > b.size()
                 ? 0u
                 : (uint32_t(b[o]) << 24) | (uint32_t(b[o + 1]) << 16) | (uint32_t(b[o + 2]) << 8) | b[o + 3];
    };
    // An XWD file: a header of 25 big-endian words, the colour map, the pixels.
    const uint32_t headerSize = u32(0);
    const int width = int(u32(4));
    const int height = int(u32(5));
    const uint32_t bitsPerPixel = u32(11);
    const uint32_t bytesPerLine = u32(12);
    const uint32_t colors = u32(19);
    const size_t pixels = size_t(headerSize) + size_t(colors) * 12;
    RgbImage out;
    if (bitsPerPixel != 32 || pixels + size_t(height) * bytesPerLine > b.size()) return out;
    out.width = width;
    out.height = height;
    out.rgb.resize(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = b.data() + pixels + size_t(y) * bytesPerLine;
      uint8_t* to = out.rgb.data() + size_t(y) * size_t(width) * 3;
      for (int x = 0; x < width; ++x) {
        to[3 * x] = row[4 * x + 2];
        to[3 * x + 1] = row[4 * x + 1];
        to[3 * x + 2] = row[4 * x];
      }
    }
    return out;
  }

 private:
  WindowRunTurn turn_;
  TempDir dir_;
  plat::Point size_;
  pid_t pid_ = -1;
  std::string display_;
};

// The real program in a window on an X server, started in the background
// with the given settings; its trace can be watched while it runs.
class WindowRun {
 public:
  // The program's stderr goes to `errors` (a file), so a failing test can say what it said.
  WindowRun(const Xserver& x, const std::map<std::string, std::string>& env, const std::string& errors,
            const std::string& binary = VELMORA_BINARY)
      : x_(x), errors_(errors) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("DISPLAY", x.Display().c_str(), 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      // What the desktop's libraries keep at exit (D-Bus, drivers unloaded
      // before the end) is theirs: these runs check behaviour, the headless
      // runs the program's own memory.
      const char* asan = std::getenv("ASAN_OPTIONS");
      ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
      ::unsetenv("VELMORA_HEADLESS");
      for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~WindowRun() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  pid_t Pid() const { return pid_; }
  // What the program said on stderr so far.
  std::string Said() const {
    std::ifstream in(errors_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Signal(int signo) const { ::kill(pid_, signo); }

  // The exit code when the program ends within the time; -1 otherwise.
  int WaitForExit(int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  // The processes the program started that still live.
  std::string Children() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
    std::string s;
    std::getline(in, s);
    return s;
  }

  // Where the window lies on the X screen: x, y, width, height.
  std::optional<plat::Rect> WaitForWindow(int seconds) const {
    for (int i = 0; i < seconds * 4; ++i) {
      const std::string out = x_.Xdotool("search --onlyvisible --name 'Velmora Duriru' getwindowgeometry --shell");
      std::map<std::string, int> v;
      size_t pos = 0;
      while (pos < out.size()) {
        const size_t end = out.find('\n', pos);
        const std::string line = out.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        const size_t eq = line.find('=');
        if (eq != std::string::npos) v[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        if (end == std::string::npos) break;
        pos = end + 1;
      }
      if (v.count("WIDTH") && v["WIDTH"] > 0)
        return plat::Rect{v["X"], v["Y"], v["X"] + v["WIDTH"], v["Y"] + v["HEIGHT"]};
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return std::nullopt;
  }

 private:
  const Xserver& x_;
  std::string errors_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

// Lines of a file as it stands now.
inline std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

// Waits until a line starting with `prefix` stands in the file after the
// line numbered `from`; its number, or -1 after the time.
inline int WaitForLine(const std::string& path, const std::string& prefix, int from = -1, int seconds = 40) {
  for (int i = 0; i < seconds * 20; ++i) {
    const std::vector<std::string> lines = FileLines(path);
    for (size_t n = size_t(from + 1); n < lines.size(); ++n) {
      if (lines[n].rfind(prefix, 0) == 0) return int(n);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}
