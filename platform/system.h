// The host under the program, in the manner of a game engine's system
// layer: it owns the window (or its absence in a headless run), the event
// queue, the presentation of the emulated screen, the script and the trace.
// The program above never sees SDL.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/palette.h"
#include "platform/script.h"
#include "platform/settings.h"
#include "platform/surface.h"

namespace plat {

class System : public ScriptHost {
 public:
  static System& Get();

  // Sets up the host from the settings: SDL and a window later, or the
  // headless form with its virtual clock. False when the display cannot
  // start or a setting cannot be used (then RefusedASetting).
  bool Start(const Settings& settings);
  bool RefusedASetting() const { return refusedSetting_; }
  void Stop();

  const Settings& GetSettings() const { return settings_; }
  bool Headless() const { return settings_.headless; }

  // The main window: full screen (a borderless window of the desktop's
  // size), or a plain window of the size the settings give. A window opened
  // earlier for a message becomes the main window. False, with the reason
  // on stderr and a non-zero exit code, when no window can be opened.
  bool CreateMainWindow(const std::string& title);
  void DestroyMainWindow();
  void ShowSystemCursor(bool show);

  // Events for the window; mouse records go to the mouse sink instead.
  bool PollEvent(Event& e);
  // Thread-safe: queues an event for the main loop.
  void PostEvent(const Event& e);
  // The end of one idle pass: present, run the script, then advance the
  // virtual clock or rest briefly so that an idle program does not spin.
  void EndIdlePass();

  void PostQuit(int exitCode);
  bool QuitPosted() const { return quitPosted_; }
  int ExitCode() const { return exitCode_; }
  void SetExitCode(int code) { exitCode_ = code; }
  // A close was asked from outside (the window's close button, SIGTERM,
  // SIGINT): from then on no message box waits for an answer.
  bool Closing() const { return closing_; }

  // The main loop rests until an event comes or this program time, the
  // earliest asked for in a pass (the next frame, the video's next picture).
  void WakeAt(uint32_t programTime);

  void SetPrimarySurface(Surface* primary);
  void ForgetPrimarySurface(const Surface* surface);
  Surface* PrimarySurface() const { return primary_; }
  // The 640 x 480 picture centred on the screen, as RGB.
  bool CapturePicture(std::vector<uint8_t>& rgb) const;

  void SetMouseSink(std::function<void(const Event&)> sink);

  // Work the main loop does at the end of every idle pass, before the
  // picture is presented (the full-screen video's next frame).
  void AddPassHook(std::function<void()> hook);

  // The answers of a run where nobody sees the boxes.
  MessageAnswers& Answers() { return answers_; }
  // A message box drawn in the window, modal until a button, Return or
  // Escape answers it; a close or a quit signal answers its last button
  // (Cancel, or OK for a box with only OK) and ends the program. None when
  // no window can show it.
  std::optional<MessageAnswer> RunMessageBox(const std::string& caption, const std::string& text,
                                             MessageButtons buttons);

  // ScriptHost
  void InjectEvent(const Event& e) override;
  void TakeShot(const std::string& path) override;

  static constexpr uint32_t kVirtualStepMs = 5;

  ~System() override;

 private:
  System() = default;
  void Present();
  void PumpDesktopEvents();
  void DispatchMouse(const Event& e);
  bool EnsureWindow(const std::string& title);
  // The emulated screen's point under a window point of a mouse event.
  Point ScreenPointOf(int windowX, int windowY) const;
  // A close asked from outside: noted once, handed to the main loop.
  void RequestClose(int exitCode);
  void TakeSignals();

  Settings settings_;
  bool started_ = false;
  bool quitPosted_ = false;
  int exitCode_ = 0;
  Surface* primary_ = nullptr;
  std::deque<Event> posted_;
  std::mutex postedMutex_;
  std::function<void(const Event&)> mouseSink_;
  std::mutex mouseSinkMutex_;
  std::vector<std::function<void()>> passHooks_;
  std::unique_ptr<ScriptPlayer> script_;
  MessageAnswers answers_;
  bool refusedSetting_ = false;
  bool closing_ = false;
  bool wakeSet_ = false;
  uint32_t wakeAt_ = 0;

  struct Desktop;
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace plat
