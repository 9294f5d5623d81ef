/*
 * Connects SDL to the program's event queue, clock and emulated 8-bit screen. Start() readies the
 * trace, the clock, the signals and the script, then SDL unless the run is headless; the window
 * itself is opened later, by CreateMainWindow() or the first message box. A main loop drains
 * PollEvent() and ends each pass with EndIdlePass(), which presents, plays the script and rests.
 * Mouse records skip the queue and go straight to the sink. Without a Desktop object the display
 * methods do nothing or fall back, so callers need no headless case of their own.
 */
#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/png_writer.h"
#include "platform/pointer_map.h"
#include "platform/presenter.h"
#include "platform/quit_signals.h"
#include "platform/trace.h"

namespace plat {

namespace {

// The size of a captured picture, whatever the size of the emulated screen it is cut from.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

// Relies on SDL key codes for letters and digits being consecutive: SDLK_c lies 2 above SDLK_a and
// becomes 'A' + 2 = 'C'. Zero means the key has no counterpart here, and PumpDesktopEvents() drops
// such a key.
int VirtualKeyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vk::Return;
    case SDLK_BACKSPACE:
      return vk::Back;
    case SDLK_DELETE:
      return vk::Delete;
    case SDLK_ESCAPE:
      return vk::Escape;
    case SDLK_SPACE:
      return vk::Space;
    case SDLK_TAB:
      return vk::Tab;
    case SDLK_LEFT:
      return vk::Left;
    case SDLK_RIGHT:
      return vk::Right;
    case SDLK_UP:
      return vk::Up;
    case SDLK_DOWN:
      return vk::Down;
    default:
      return 0;
  }
}

// The longest rest of a pass when nothing asked for an earlier wake: the
// quit signals are looked at this often.
constexpr uint32_t kLongestRestMs = 20;
// The longest wait inside an open message box before its loop looks at the quit signals and the
// picture again.
constexpr uint32_t kMessageRestMs = 50;
constexpr char kWindowTitle[] = "Velmora Duriru";

}  // namespace

// What exists only when there is a display. `pixels` is the converted 32-bit picture handed to the
// presenter, while `lastFrame`, `lastPalette` and `lastGeneration` record the source it was made
// from, so that Present() can tell what changed. Setting `dirty` overrides that comparison and
// forces a full conversion; whatever alters the window or the box without touching the surface has
// to set it.
struct System::Desktop {
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowPresenter> presenter;
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> lastFrame;
  PaletteEntries lastPalette{};
  bool presentedOnce = false;
  uint64_t lastGeneration = 0;
  bool dirty = true;
  // The message box laid over the picture while one is open.
  std::unique_ptr<DrawnMessageBox> box;
};

// Constructed on the first call; its destructor runs at process exit and calls Stop(), which does
// nothing if Stop() has already run.
System& System::Get() {
  static System instance;
  return instance;
}

System::~System() { Stop(); }

bool System::Start(const Settings& settings) {
  settings_ = settings;
  // Set before anything can fail, so that Stop() after a failed Start() still closes a trace that
  // was opened.
  started_ = true;
  quitPosted_ = false;
  closing_ = false;
  refusedSetting_ = false;
  exitCode_ = 0;
  answers_ = MessageAnswers(settings_.answers);
  // An empty path means no trace was asked for, so a false result counts as a failure only when a
  // path was given.
  if (!OpenTrace(settings_.tracePath, settings_.traceTimes) && !settings_.tracePath.empty()) {
    std::fprintf(stderr, "velmora: cannot create the trace file %s: %s\n", settings_.tracePath.c_str(),
                 std::strerror(errno));
    refusedSetting_ = true;
    return false;
  }
  clock::UseVirtual(settings_.headless);
  InstallQuitSignals();
  if (!settings_.scriptPath.empty()) {
    std::ifstream in(settings_.scriptPath);
    if (!in) {
      std::fprintf(stderr, "velmora: cannot read the script %s\n", settings_.scriptPath.c_str());
      refusedSetting_ = true;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptParseResult parsed = ParseScript(text.str());
    for (const std::string& e : parsed.errors) std::fprintf(stderr, "velmora: script %s\n", e.c_str());
    // One bad line refuses the whole script, after every error has been printed; a partly
    // understood script is not played.
    if (!parsed.errors.empty()) {
      refusedSetting_ = true;
      return false;
    }
    if (WaitsOnTheTrace(parsed.commands)) WatchTrace();
    script_ = std::make_unique<ScriptPlayer>(std::move(parsed.commands));
  }
  if (settings_.headless) return true;
  // The layer's own handlers make SIGINT and SIGTERM a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velmora: cannot start the display: %s\n", SDL_GetError());
    return false;
  }
  // SDL falls back to a driver that draws nowhere when no display can be
  // reached; a window nobody can see is no window, unless it was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  // An invisible driver is accepted only if SDL_VIDEODRIVER is set and not empty, which shows that
  // the caller chose the driver deliberately.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && *asked)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "velmora: cannot open a window: no display can be reached (DISPLAY=%s); "
                 "VELMORA_HEADLESS=1 runs without one\n",
                 display ? display : "");
    // Shut down here because desktop_ does not exist yet, and Stop() closes the SDL subsystems
    // only when it does.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  desktop_ = std::make_unique<Desktop>();
  return true;
}

void System::Stop() {
  if (!started_) return;
  // The window goes while SDL is still running, and desktop_ is dropped only after it has told us
  // whether SDL was started.
  DestroyMainWindow();
  if (desktop_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  desktop_.reset();
  script_.reset();
  CloseTrace();
  started_ = false;
}

bool System::CreateMainWindow(const std::string& title) {
  if (!desktop_) return true;  // headless: the window is only the program's notion
  if (!EnsureWindow(title)) {
    // An exit code already set to something other than zero is kept; 1 only replaces success.
    if (exitCode_ == 0) exitCode_ = 1;
    return false;
  }
  // Needed when a message box opened the window earlier under its own title, since EnsureWindow()
  // then returns without using `title`.
  SDL_SetWindowTitle(desktop_->window, title.c_str());
  return true;
}

bool System::EnsureWindow(const std::string& title) {
  if (!desktop_) return false;
  Desktop& d = *desktop_;
  // A window left without a presenter by an earlier failure keeps answering false; no second
  // attempt is made until DestroyMainWindow() clears the window.
  if (d.window) return d.presenter != nullptr;
  Uint32 flags = SDL_WINDOW_SHOWN;
  int w = settings_.windowSize.x;
  int h = settings_.windowSize.y;
  // A size that is not positive in either direction selects the borderless form. If the desktop's
  // mode cannot be read, the emulated screen's size is used instead.
  if (w <= 0 || h <= 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      w = mode.w;
      h = mode.h;
    } else {
      w = settings_.screenSize.x;
      h = settings_.screenSize.y;
    }
    // A borderless window of the desktop's size; a real full-screen window
    // keeps its first size on some X servers.
    flags |= SDL_WINDOW_BORDERLESS;
  } else {
    flags |= SDL_WINDOW_RESIZABLE;
  }
  d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!d.window) {
    std::fprintf(stderr, "velmora: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  std::string why;
  d.presenter = WindowPresenter::Create(d.window, settings_.screenSize, why);
  if (!d.presenter) {
    std::fprintf(stderr, "velmora: cannot draw in the window: %s\n", why.c_str());
    return false;
  }
  d.textureWidth = settings_.screenSize.x;
  d.textureHeight = settings_.screenSize.y;
  // Opaque black: the top byte is alpha, followed by red, green and blue.
  d.pixels.assign(size_t(d.textureWidth) * size_t(d.textureHeight), 0xFF000000u);
  d.dirty = true;
  SDL_RaiseWindow(d.window);
  return true;
}

void System::DestroyMainWindow() {
  if (!desktop_) return;
  Desktop& d = *desktop_;
  // The presenter was created on this window, so it is released before the window is destroyed.
  d.presenter.reset();
  if (d.window) SDL_DestroyWindow(d.window);
  d.window = nullptr;
}

void System::ShowSystemCursor(bool show) {
  if (desktop_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void System::SetMouseSink(std::function<void(const Event&)> sink) {
  // DispatchMouse() holds the same mutex during the call, so once this returns the old sink is no
  // longer running. The mutex is not recursive: a sink must not call SetMouseSink() itself.
  std::lock_guard<std::mutex> lock(mouseSinkMutex_);
  mouseSink_ = std::move(sink);
}

void System::DispatchMouse(const Event& e) {
  std::lock_guard<std::mutex> lock(mouseSinkMutex_);
  if (mouseSink_) mouseSink_(e);
}

void System::PostEvent(const Event& e) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(e);
}

void System::InjectEvent(const Event& e) {
  // Takes the same two routes as real input, so a script's mouse records also overtake events
  // still waiting in the queue.
  if (e.type == EventType::MouseMotion || e.type == EventType::MouseButton) {
    DispatchMouse(e);
    return;
  }
  PostEvent(e);
}

void System::PumpDesktopEvents() {
  if (!desktop_) return;
  SDL_Event se;
  while (SDL_PollEvent(&se)) {
    Event e;
    switch (se.type) {
      case SDL_QUIT:
        // Passing the current exit code back leaves it unchanged; only a signal brings a code of
        // its own.
        RequestClose(exitCode_);
        break;
      case SDL_WINDOWEVENT:
        if (se.window.event == SDL_WINDOWEVENT_CLOSE) {
          RequestClose(exitCode_);
        } else if (se.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   se.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          e.type = EventType::Activate;
          e.active = se.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          PostEvent(e);
        } else if (se.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   se.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          desktop_->dirty = true;
          if (desktop_->presenter) desktop_->presenter->Invalidate();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        e.type = se.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        e.key = VirtualKeyFromSdl(se.key.keysym.sym);
        e.repeat = se.key.repeat != 0;
        if (e.key) PostEvent(e);
        break;
      case SDL_MOUSEMOTION: {
        e.type = EventType::MouseMotion;
        e.dx = se.motion.xrel;
        e.dy = se.motion.yrel;
        // With a logical size set, SDL already reports the pointer in the
        // emulated screen's pixels.
        e.absolute = PicturePointFromScreen(ScreenPointOf(se.motion.x, se.motion.y), settings_.screenSize);
        DispatchMouse(e);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped here; the record knows only 0 for left and 1 for right.
        if (se.button.button != SDL_BUTTON_LEFT && se.button.button != SDL_BUTTON_RIGHT) break;
        e.type = EventType::MouseButton;
        e.button = se.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        e.down = se.type == SDL_MOUSEBUTTONDOWN;
        DispatchMouse(e);
        break;
      default:
        break;
    }
  }
}

void System::RequestClose(int exitCode) {
  // The newest code is stored even when a close is already under way, but the Close event is
  // queued only once. A SIGTERM after a click on the close button therefore still changes the exit
  // code.
  exitCode_ = exitCode;
  if (closing_) return;
  closing_ = true;
  Event e;
  e.type = EventType::Close;
  PostEvent(e);
}

void System::TakeSignals() {
  // Follows the shell's convention for a process ended by a signal: SIGINT (2) gives 130 and
  // SIGTERM (15) gives 143.
  if (const int signo = TakeQuitSignal()) RequestClose(128 + signo);
}

bool System::PollEvent(Event& e) {
  // Both calls may queue events through PostEvent(), which takes postedMutex_. They must come
  // before the lock below, as that mutex is not recursive.
  TakeSignals();
  PumpDesktopEvents();
  std::lock_guard<std::mutex> lock(postedMutex_);
  if (posted_.empty()) return false;
  e = posted_.front();
  posted_.pop_front();
  return true;
}

void System::PostQuit(int exitCode) {
  // No event is queued for this; the request is seen only through QuitPosted() and by
  // RunMessageBox(), which then stops waiting for answers.
  quitPosted_ = true;
  exitCode_ = exitCode;
}

void System::SetPrimarySurface(Surface* primary) {
  primary_ = primary;
  // Another surface could happen to carry the generation number last presented, so the comparison
  // in Present() is bypassed once.
  if (desktop_) desktop_->dirty = true;
}

void System::ForgetPrimarySurface(const Surface* surface) {
  // Compares first, so that a surface going away after another has taken its place does not clear
  // the newer one. The pointer is not owned, and must be forgotten before its surface is
  // destroyed.
  if (primary_ == surface) primary_ = nullptr;
}

bool System::CapturePicture(std::vector<uint8_t>& rgb) const {
  // Filled with black at full size before anything can return, so the caller gets a complete
  // picture even when the result is false.
  rgb.assign(size_t(kPictureWidth) * kPictureHeight * 3, 0);
  if (!primary_) return false;
  const Surface& s = *primary_;
  std::lock_guard<std::recursive_mutex> lock(s.Mutex());
  const PaletteEntries* entries = s.GetPalette() ? &s.GetPalette()->Entries() : nullptr;
  // An 800 x 600 screen gives offsets 80 and 60, so the middle is cut out. A 320 x 200 one gives
  // -160 and -140: the picture sits in the middle and the skipped positions stay black.
  const int ox = (s.Width() - kPictureWidth) / 2;
  const int oy = (s.Height() - kPictureHeight) / 2;
  for (int y = 0; y < kPictureHeight; ++y) {
    const int sy = oy + y;
    if (sy < 0 || sy >= s.Height()) continue;
    const uint8_t* row = s.Row(sy);
    uint8_t* out = rgb.data() + size_t(y) * kPictureWidth * 3;
    for (int x = 0; x < kPictureWidth; ++x) {
      const int sx = ox + x;
      if (sx < 0 || sx >= s.Width()) continue;
      const uint8_t v = row[sx];
      // Without a palette the index itself serves as a grey level.
      const Color c = entries ? (*entries)[v] : Color{v, v, v};
      out[x * 3] = c.r;
      out[x * 3 + 1] = c.g;
      out[x * 3 + 2] = c.b;
    }
  }
  return true;
}

void System::TakeShot(const std::string& path) {
  std::vector<uint8_t> rgb;
  // The result is ignored on purpose of the flow: with no primary surface the shot is still
  // written, as a black picture.
  CapturePicture(rgb);
  const std::string where = ResolveAgainst(settings_.startDir, path);
  if (!WritePng(where, kPictureWidth, kPictureHeight, rgb)) {
    std::fprintf(stderr, "velmora: cannot write the shot %s\n", where.c_str());
  }
}

Point System::ScreenPointOf(int windowX, int windowY) const {
  // With no presenter there is no scaling to undo, so the point is returned as it came.
  if (!desktop_ || !desktop_->presenter) return {windowX, windowY};
  return desktop_->presenter->ScreenPoint(windowX, windowY);
}

void System::Present() {
  if (!desktop_ || !desktop_->presenter) return;
  Desktop& d = *desktop_;
  // The rows of the screen that changed since the last present.
  int first = 0;
  int end = d.textureHeight;
  if (!primary_) {
    // Before the program's screen exists (a message at start-up): black.
    if (!d.dirty) return;
    std::fill(d.pixels.begin(), d.pixels.end(), 0xFF000000u);
  } else {
    const Surface& s = *primary_;
    std::lock_guard<std::recursive_mutex> lock(s.Mutex());
    const PaletteEntries entries = s.GetPalette() ? s.GetPalette()->Entries() : PaletteEntries{};
    const size_t bytes = size_t(s.Pitch()) * size_t(s.Height());
    // Nothing written since the last present (a pass between frames), or the
    // same picture written again: showing a still picture costs nothing.
    const bool same = !d.dirty && d.presentedOnce && d.lastFrame.size() == bytes && entries == d.lastPalette;
    if (same && s.Generation() == d.lastGeneration) return;
    // Stored even if the rows turn out equal below, so the next pass can leave at the generation
    // check without comparing them again.
    d.lastGeneration = s.Generation();
    const int w = std::min(s.Width(), d.textureWidth);
    const int h = std::min(s.Height(), d.textureHeight);
    if (same) {
      // Only the band of rows that differ is converted and shown again.
      const size_t pitch = size_t(s.Pitch());
      first = 0;
      while (first < h && std::memcmp(d.lastFrame.data() + size_t(first) * pitch, s.Row(first), pitch) == 0) ++first;
      if (first == h) return;
      // If only rows 100 to 109 differ, `first` stops at 100 and `end` at 110. Row `first` is
      // known to differ, so this search cannot run past it.
      end = h;
      while (end > first && std::memcmp(d.lastFrame.data() + size_t(end - 1) * pitch, s.Row(end - 1), pitch) == 0) --end;
      // Rows outside the band already match, so copying the band alone brings the whole record up
      // to date.
      std::memcpy(d.lastFrame.data() + size_t(first) * pitch, s.Row(first), size_t(end - first) * pitch);
    } else {
      d.lastFrame.assign(s.Pixels(), s.Pixels() + bytes);
      d.lastPalette = entries;
    }
    // Each palette entry is packed once per present instead of once per pixel: red 0x12, green
    // 0x34, blue 0x56 becomes 0xFF123456.
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
      table[i] = 0xFF000000u | (uint32_t(entries[i].r) << 16) | (uint32_t(entries[i].g) << 8) | entries[i].b;
    }
    // `end` may still be the texture's height, which can exceed the surface's, hence the second
    // limit.
    for (int y = first; y < std::min(end, h); ++y) {
      const uint8_t* row = s.Row(y);
      uint32_t* out = d.pixels.data() + size_t(y) * d.textureWidth;
      for (int x = 0; x < w; ++x) out[x] = table[row[x]];
    }
  }
  // The box is laid over `pixels` again on every present that gets this far, because the
  // conversion above may have overwritten part of it.
  if (d.box) {
    const DrawnMessageBox& box = *d.box;
    const Surface& picture = box.Picture();
    const Rect& at = box.Where();
    uint32_t colors[256];
    for (int i = 0; i < 256; ++i) {
      const Color c = box.Colors()[size_t(i)];
      colors[i] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    }
    for (int y = 0; y < picture.Height(); ++y) {
      const int ty = at.top + y;
      if (ty < 0 || ty >= d.textureHeight) continue;
      const uint8_t* row = picture.Row(y);
      uint32_t* out = d.pixels.data() + size_t(ty) * d.textureWidth;
      for (int x = 0; x < picture.Width(); ++x) {
        const int tx = at.left + x;
        if (tx >= 0 && tx < d.textureWidth) out[tx] = colors[row[x]];
      }
    }
    // The band grows to take in the box: rows 100 to 110 with a box from 200 to 300 are shown as
    // 100 to 300. The rows between are unchanged and still valid in `pixels`.
    first = std::min(first, std::max(at.top, 0));
    end = std::max(end, std::min(at.bottom, d.textureHeight));
  }
  d.presentedOnce = true;
  d.dirty = false;
  // The surface's lock has been released by now, so threads drawing into it are not held up while
  // the window is updated.
  d.presenter->Show(d.pixels.data(), first, end);
}

void System::AddPassHook(std::function<void()> hook) { passHooks_.push_back(std::move(hook)); }

void System::WakeAt(uint32_t programTime) {
  // The signed difference keeps the order right when the 32-bit clock wraps: 0xFFFFFFF0 against 10
  // gives -26, so it counts as earlier.
  if (!wakeSet_ || int32_t(programTime - wakeAt_) < 0) wakeAt_ = programTime;
  wakeSet_ = true;
}

void System::EndIdlePass() {
  // Hooks run before the picture is shown and before the wake request is read below, so what they
  // draw and any WakeAt() they make count for this same pass.
  for (const auto& hook : passHooks_) hook();
  Present();
  if (script_) script_->Pump(TimeGetTime(), *this);
  const bool wakeSet = wakeSet_;
  // Requests last for one pass only; whoever still needs a wake must ask again in the next.
  wakeSet_ = false;
  // A headless pass never sleeps: time moves by a fixed step, so the program's clock depends on
  // the number of passes.
  if (settings_.headless) {
    clock::AdvanceVirtual(kVirtualStepMs);
    return;
  }
  // Events queued by the hooks, the script or another thread are handled at once instead of after
  // a rest.
  bool pending = false;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    pending = !posted_.empty();
  }
  if (pending || !desktop_) return;
  // Rest until an event comes or the earliest time a piece of the program
  // asked for; a script still playing keeps its own fine pace.
  uint32_t rest = kLongestRestMs;
  if (script_ && !script_->Finished()) rest = 1;
  if (wakeSet) {
    // SDL counts the wait on its own millisecond clock, whose ticks fall
    // anywhere within ours: one more keeps it from ending a little early,
    // which would only make a pass with nothing to do.
    const int32_t until = int32_t(wakeAt_ - TimeGetTime());
    // With 7 ms to go the rest is min(20, 8) = 8 ms; a time already reached gives 0 and skips the
    // wait.
    rest = until <= 0 ? 0 : std::min(rest, uint32_t(until) + 1);
  }
  // The null pointer leaves the event in SDL's queue, where PumpDesktopEvents() picks it up on the
  // next pass.
  if (rest > 0) SDL_WaitEventTimeout(nullptr, int(rest));
}

std::optional<MessageAnswer> System::RunMessageBox(const std::string& caption, const std::string& text,
                                                   MessageButtons buttons) {
  TakeSignals();
  const MessageAnswer last = buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
  if (closing_ || quitPosted_) {
    // The program is ending: the box is not waited for, only reported.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return last;
  }
  // Also the way out of a headless run, where EnsureWindow() answers false.
  if (!EnsureWindow(kWindowTitle)) return std::nullopt;
  Desktop& d = *desktop_;
  d.box = std::make_unique<DrawnMessageBox>(caption, text, buttons, settings_.screenSize);
  if (!d.box->TextDrawn()) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  const int cursorWas = SDL_ShowCursor(SDL_QUERY);
  SDL_ShowCursor(SDL_ENABLE);
  d.dirty = true;
  std::optional<MessageAnswer> answer;
  std::optional<MessageAnswer> pressed;
  while (!answer) {
    TakeSignals();
    // Checked at the top of each turn, so a close noted by the switch below ends the box on the
    // next one. The Close event stays queued for the main loop.
    if (closing_) {
      answer = last;
      break;
    }
    Present();
    SDL_Event se;
    // This loop takes events straight from SDL, so keys and clicks meant for the box reach neither
    // the program's queue nor the mouse sink.
    if (!SDL_WaitEventTimeout(&se, int(kMessageRestMs))) continue;
    switch (se.type) {
      case SDL_QUIT:
        RequestClose(exitCode_);
        break;
      case SDL_WINDOWEVENT:
        if (se.window.event == SDL_WINDOWEVENT_CLOSE) RequestClose(exitCode_);
        if (se.window.event == SDL_WINDOWEVENT_EXPOSED || se.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          d.dirty = true;
          d.presenter->Invalidate();
        }
        break;
      case SDL_KEYDOWN:
        if (se.key.keysym.sym == SDLK_RETURN || se.key.keysym.sym == SDLK_KP_ENTER ||
            se.key.keysym.sym == SDLK_SPACE) {
          answer = d.box->DefaultAnswer();
        } else if (se.key.keysym.sym == SDLK_ESCAPE) {
          answer = d.box->EscapeAnswer();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (se.button.button == SDL_BUTTON_LEFT) {
          // Empty when the click misses the buttons; the motion and release cases then ignore the
          // gesture.
          pressed = d.box->ButtonAt(ScreenPointOf(se.button.x, se.button.y));
          if (d.box->SetPressed(pressed)) d.dirty = true;
        }
        break;
      case SDL_MOUSEMOTION:
        // A button held down shows pressed only while the pointer is on it.
        if (pressed) {
          const bool on = d.box->ButtonAt(ScreenPointOf(se.motion.x, se.motion.y)) == pressed;
          if (d.box->SetPressed(on ? pressed : std::nullopt)) d.dirty = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (se.button.button == SDL_BUTTON_LEFT && pressed) {
          // Only a release over the button that was first pressed answers; releasing elsewhere
          // cancels the press and the box stays open.
          if (d.box->ButtonAt(ScreenPointOf(se.button.x, se.button.y)) == pressed) answer = pressed;
          pressed.reset();
          if (d.box->SetPressed(std::nullopt)) d.dirty = true;
        }
        break;
      default:
        break;
    }
  }
  d.box.reset();
  SDL_ShowCursor(cursorWas == SDL_ENABLE ? SDL_ENABLE : SDL_DISABLE);
  // The surface may not have changed meanwhile, so without this the next present could return
  // early and leave the box on the screen.
  d.dirty = true;
  return answer;
}

}  // namespace plat
