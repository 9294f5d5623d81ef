// Stands in for DirectInput: one buffered system mouse of 64 records with
// sequence numbers and a notify signal, and the keyboard device, which the
// program acquires but never reads (keys reach the window as events).
//
// The main loop hands every mouse event to the mouse (System::SetMouseSink);
// relative motion becomes X and Y records, a known pointer position (a
// script's "move", the desktop pointer in a window) becomes the absolute
// records of this layer, so that the drawn cursor lands exactly there.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/events.h"

namespace plat {

// An auto-reset signal (a Win32 event created auto-reset, not signalled).
// Signals made with the same group can be waited for together.
class SignalGroup;

class Signal {
 public:
  explicit Signal(SignalGroup& group) : group_(group) {}
  void Set();
  SignalGroup& Group() const { return group_; }

 private:
  friend class SignalGroup;
  SignalGroup& group_;
  bool set_ = false;
};

class SignalGroup {
 public:
  static constexpr int kTimeout = -1;
  // Waits until one of the signals is set, clears it and returns its place
  // in the list; kTimeout after timeoutMs of the program's clock (none:
  // no limit). The lowest place wins when several are set.
  int WaitAny(std::initializer_list<Signal*> signals, std::optional<uint32_t> timeoutMs);

 private:
  friend class Signal;
  std::mutex mutex_;
  std::condition_variable cv_;
};

enum class MouseOffset : uint8_t {
  X,          // data: signed movement
  Y,
  Button0,    // data: 0x80 pressed, 0 released
  Button1,
  AbsoluteX,  // data: picture x the pointer is at (this layer's own record)
  AbsoluteY,
};

struct MouseRecord {
  MouseOffset offset = MouseOffset::X;
  int32_t data = 0;
  uint32_t timeStamp = 0;
  uint32_t sequence = 0;
};

class BufferedMouse {
 public:
  static constexpr size_t kBufferSize = 64;

  // The system mouse, or null when the device cannot be made (see testing).
  static std::unique_ptr<BufferedMouse> Create();

  // Set when records arrive (SetEventNotification); may be null.
  void SetNotify(Signal* notify);
  // Records are kept only while the device is acquired.
  void Acquire();
  void Unacquire();
  bool Acquired() const;

  // One mouse event of the main loop (motion or button).
  void Feed(const Event& e);
  // One record, the oldest first; none when the buffer is empty.
  std::optional<MouseRecord> GetDeviceData();
  // Set when records were lost because the buffer was full; cleared by reading it.
  bool TakeOverflow();

  // Counts the reader's pass over the buffer: Begin when it starts taking
  // records, End when it has used them. WaitConsumed lets the main thread
  // wait (at most maxRealMs) until every record fed so far has been used,
  // so that a scripted run on the virtual clock always sees the same state.
  void BeginBatch();
  void EndBatch();
  bool WaitConsumed(uint32_t maxRealMs);

 private:
  BufferedMouse() = default;
  void Push(MouseOffset offset, int32_t data);

  mutable std::mutex mutex_;
  std::condition_variable consumed_;
  std::vector<MouseRecord> records_;
  Signal* notify_ = nullptr;
  bool acquired_ = false;
  bool overflow_ = false;
  bool inBatch_ = false;
  uint32_t nextSequence_ = 1;
};

// The keyboard device: acquired with the mouse and never read.
class KeyboardDevice {
 public:
  static std::unique_ptr<KeyboardDevice> Create();
  void Acquire() { acquired_ = true; }
  void Unacquire() { acquired_ = false; }
  bool Acquired() const { return acquired_; }

 private:
  KeyboardDevice() = default;
  bool acquired_ = false;
};

namespace testing {
// Makes the next device creations fail, as on a machine without DirectInput.
void SetMouseCreationFails(bool fails);
void SetKeyboardCreationFails(bool fails);
}  // namespace testing

}  // namespace plat
