#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/png_writer.h"
#include "platform/trace.h"

namespace plat {

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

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

std::vector<std::string> SplitAnswers(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    item.erase(0, item.find_first_not_of(" \t"));
    item.erase(item.find_last_not_of(" \t") + 1);
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

}  // namespace

struct System::Desktop {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> lastFrame;
  PaletteEntries lastPalette{};
  bool presentedOnce = false;
  bool dirty = true;
};

System& System::Get() {
  static System instance;
  return instance;
}

System::~System() { Stop(); }

bool System::Start(const Settings& settings) {
  settings_ = settings;
  started_ = true;
  quitPosted_ = false;
  answers_ = SplitAnswers(settings_.answers);
  nextAnswer_ = 0;
  OpenTrace(settings_.tracePath);
  clock::UseVirtual(settings_.headless);
  if (!settings_.scriptPath.empty()) {
    std::ifstream in(settings_.scriptPath);
    if (!in) {
      std::fprintf(stderr, "velmora: cannot read the script %s\n", settings_.scriptPath.c_str());
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptParseResult parsed = ParseScript(text.str());
    for (const std::string& e : parsed.errors) std::fprintf(stderr, "velmora: script %s\n", e.c_str());
    if (!parsed.errors.empty()) return false;
    script_ = std::make_unique<ScriptPlayer>(std::move(parsed.commands));
  }
  if (settings_.headless) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velmora: cannot start the display: %s\n", SDL_GetError());
    return false;
  }
  desktop_ = std::make_unique<Desktop>();
  return true;
}

void System::Stop() {
  if (!started_) return;
  DestroyMainWindow();
  if (desktop_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  desktop_.reset();
  script_.reset();
  CloseTrace();
  started_ = false;
}

bool System::CreateMainWindow(const std::string& title) {
  if (!desktop_) return true;  // headless: the window is only the program's notion
  Desktop& d = *desktop_;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  Uint32 flags = SDL_WINDOW_SHOWN;
  int w = settings_.windowSize.x;
  int h = settings_.windowSize.y;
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
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
  if (!d.renderer) {
    std::fprintf(stderr, "velmora: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_RenderSetLogicalSize(d.renderer, settings_.screenSize.x, settings_.screenSize.y);
  d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                settings_.screenSize.x, settings_.screenSize.y);
  d.textureWidth = settings_.screenSize.x;
  d.textureHeight = settings_.screenSize.y;
  d.pixels.assign(size_t(d.textureWidth) * size_t(d.textureHeight), 0xFF000000u);
  SDL_RaiseWindow(d.window);
  return d.texture != nullptr;
}

void System::DestroyMainWindow() {
  if (!desktop_) return;
  Desktop& d = *desktop_;
  if (d.texture) SDL_DestroyTexture(d.texture);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  d.texture = nullptr;
  d.renderer = nullptr;
  d.window = nullptr;
}

void System::ShowSystemCursor(bool show) {
  if (desktop_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void System::SetMouseSink(std::function<void(const Event&)> sink) {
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
        e.type = EventType::Close;
        PostEvent(e);
        break;
      case SDL_WINDOWEVENT:
        if (se.window.event == SDL_WINDOWEVENT_CLOSE) {
          e.type = EventType::Close;
          PostEvent(e);
        } else if (se.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   se.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          e.type = EventType::Activate;
          e.active = se.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          PostEvent(e);
        } else if (se.window.event == SDL_WINDOWEVENT_EXPOSED) {
          desktop_->dirty = true;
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
        float lx = 0;
        float ly = 0;
        SDL_RenderWindowToLogical(desktop_->renderer, se.motion.x, se.motion.y, &lx, &ly);
        const int ox = (settings_.screenSize.x - kPictureWidth) / 2;
        const int oy = (settings_.screenSize.y - kPictureHeight) / 2;
        e.absolute = Point{int(lx) - ox, int(ly) - oy};
        DispatchMouse(e);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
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

bool System::PollEvent(Event& e) {
  PumpDesktopEvents();
  std::lock_guard<std::mutex> lock(postedMutex_);
  if (posted_.empty()) return false;
  e = posted_.front();
  posted_.pop_front();
  return true;
}

void System::PostQuit(int exitCode) {
  quitPosted_ = true;
  exitCode_ = exitCode;
}

void System::SetPrimarySurface(Surface* primary) {
  primary_ = primary;
  if (desktop_) desktop_->dirty = true;
}

void System::ForgetPrimarySurface(const Surface* surface) {
  if (primary_ == surface) primary_ = nullptr;
}

bool System::CapturePicture(std::vector<uint8_t>& rgb) const {
  rgb.assign(size_t(kPictureWidth) * kPictureHeight * 3, 0);
  if (!primary_) return false;
  const Surface& s = *primary_;
  std::lock_guard<std::recursive_mutex> lock(s.Mutex());
  const PaletteEntries* entries = s.GetPalette() ? &s.GetPalette()->Entries() : nullptr;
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
  CapturePicture(rgb);
  if (!WritePng(path, kPictureWidth, kPictureHeight, rgb)) {
    std::fprintf(stderr, "velmora: cannot write the shot %s\n", path.c_str());
  }
}

void System::Present() {
  if (!desktop_ || !desktop_->texture || !primary_) return;
  Desktop& d = *desktop_;
  const Surface& s = *primary_;
  {
    std::lock_guard<std::recursive_mutex> lock(s.Mutex());
    const PaletteEntries entries = s.GetPalette() ? s.GetPalette()->Entries() : PaletteEntries{};
    const size_t bytes = size_t(s.Pitch()) * size_t(s.Height());
    // Nothing changed since the last present: showing a still picture costs nothing.
    if (!d.dirty && d.presentedOnce && d.lastFrame.size() == bytes && entries == d.lastPalette &&
        std::equal(d.lastFrame.begin(), d.lastFrame.end(), s.Pixels())) {
      return;
    }
    d.lastFrame.assign(s.Pixels(), s.Pixels() + bytes);
    d.lastPalette = entries;
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
      table[i] = 0xFF000000u | (uint32_t(entries[i].r) << 16) | (uint32_t(entries[i].g) << 8) | entries[i].b;
    }
    const int w = std::min(s.Width(), d.textureWidth);
    const int h = std::min(s.Height(), d.textureHeight);
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = s.Row(y);
      uint32_t* out = d.pixels.data() + size_t(y) * d.textureWidth;
      for (int x = 0; x < w; ++x) out[x] = table[row[x]];
    }
  }
  d.presentedOnce = true;
  d.dirty = false;
  SDL_UpdateTexture(d.texture, nullptr, d.pixels.data(), d.textureWidth * 4);
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
  SDL_RenderCopy(d.renderer, d.texture, nullptr, nullptr);
  SDL_RenderPresent(d.renderer);
}

void System::AddPassHook(std::function<void()> hook) { passHooks_.push_back(std::move(hook)); }

void System::EndIdlePass() {
  for (const auto& hook : passHooks_) hook();
  Present();
  if (script_) script_->Pump(TimeGetTime(), *this);
  if (settings_.headless) {
    clock::AdvanceVirtual(kVirtualStepMs);
    return;
  }
  bool pending = false;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    pending = !posted_.empty();
  }
  // Rest until the next event or a millisecond has passed.
  if (!pending && desktop_) SDL_WaitEventTimeout(nullptr, 1);
}

MessageAnswer System::NextScriptedAnswer() {
  if (nextAnswer_ >= answers_.size()) return MessageAnswer::Ok;
  const std::string& a = answers_[nextAnswer_++];
  return (a == "cancel" || a == "Cancel") ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

std::optional<MessageAnswer> System::ShowDesktopMessageBox(const std::string& caption, const std::string& text,
                                                           MessageButtons buttons, MessageIcon icon) {
  if (!desktop_) return std::nullopt;
  SDL_MessageBoxButtonData data[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
  };
  // A carriage return breaks the line in a Windows message box.
  std::string shown;
  for (char c : text) {
    if (c == '\r') {
      if (shown.empty() || shown.back() != '\n') shown += '\n';
    } else if (c != '\n' || shown.empty() || shown.back() != '\n') {
      shown += c;
    }
  }
  SDL_MessageBoxData box{};
  box.flags = icon == MessageIcon::Error     ? SDL_MESSAGEBOX_ERROR
              : icon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                             : SDL_MESSAGEBOX_INFORMATION;
  box.window = desktop_->window;
  box.title = caption.c_str();
  box.message = shown.c_str();
  box.numbuttons = buttons == MessageButtons::OkCancel ? 2 : 1;
  box.buttons = data;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
  desktop_->dirty = true;
  return pressed == 1 ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace plat
