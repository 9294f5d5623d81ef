/*
 * Passes mouse events from the thread that feeds them to a reader waiting on a Signal. Feed stores
 * records under the mouse's mutex and then sets the notify signal; the reader wakes in WaitAny and
 * drains the buffer with GetDeviceData between BeginBatch and EndBatch. WaitConsumed holds the
 * caller until the buffer is empty and no batch is open. The signals of a group share its mutex
 * and condition variable, and Feed lets go of the mouse's mutex before it takes the group's.
 */
#include "platform/input.h"

#include <atomic>
#include <thread>

#include "platform/clock.h"

namespace plat {

namespace {
// Read only by the Create functions, so a change leaves existing devices as they are.
std::atomic<bool> g_mouseFails{false};
std::atomic<bool> g_keyboardFails{false};
}  // namespace

void Signal::Set() {
  {
    // The flag changes under the group's mutex, so a waiter between its check and its sleep cannot
    // miss it.
    std::lock_guard<std::mutex> lock(group_.mutex_);
    set_ = true;
  }
  // Wakes all, because the threads waiting on a group may want different signals.
  group_.cv_.notify_all();
}

int SignalGroup::WaitAny(std::initializer_list<Signal*> signals, std::optional<uint32_t> timeoutMs) {
  const uint32_t start = TimeGetTime();
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    int place = 0;
    for (Signal* s : signals) {
      // A null entry is skipped but keeps its place: {nullptr, &b} returns 1 for b.
      if (s && s->set_) {
        s->set_ = false;
        return place;
      }
      ++place;
    }
    if (!timeoutMs) {
      cv_.wait(lock);
      continue;
    }
    // Unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const uint32_t elapsed = TimeGetTime() - start;
    // The signals were checked first, so a timeout of 0 polls them once.
    if (elapsed >= *timeoutMs) return kTimeout;
    // The program's clock may be virtual: look at it again often instead of
    // trusting a real-time deadline.
    const auto rest = clock::IsVirtual() ? std::chrono::microseconds(200)
                                         : std::chrono::microseconds(1000 * (*timeoutMs - elapsed));
    cv_.wait_for(lock, rest);
  }
}

std::unique_ptr<BufferedMouse> BufferedMouse::Create() {
  if (g_mouseFails.load()) return nullptr;
  return std::unique_ptr<BufferedMouse>(new BufferedMouse());
}

void BufferedMouse::SetNotify(Signal* notify) {
  std::lock_guard<std::mutex> lock(mutex_);
  notify_ = notify;
}

void BufferedMouse::Acquire() {
  std::lock_guard<std::mutex> lock(mutex_);
  acquired_ = true;
}

void BufferedMouse::Unacquire() {
  std::lock_guard<std::mutex> lock(mutex_);
  acquired_ = false;
  records_.clear();
  // Dropping the records may be just what WaitConsumed is waiting for.
  consumed_.notify_all();
}

bool BufferedMouse::Acquired() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return acquired_;
}

void BufferedMouse::Push(MouseOffset offset, int32_t data) {
  // A full buffer keeps what it has and loses the new record, as DirectInput does.
  const uint32_t sequence = nextSequence_++;
  // The caller holds mutex_. A lost record has already used up its number, so the reader sees a
  // gap in the sequence.
  if (records_.size() >= kBufferSize) {
    overflow_ = true;
    return;
  }
  records_.push_back(MouseRecord{offset, data, TimeGetTime(), sequence});
}

void BufferedMouse::Feed(const Event& e) {
  Signal* notify = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!acquired_) return;
    const size_t before = records_.size();
    if (e.type == EventType::MouseMotion) {
      if (e.absolute) {
        Push(MouseOffset::AbsoluteX, e.absolute->x);
        Push(MouseOffset::AbsoluteY, e.absolute->y);
      } else {
        if (e.dx) Push(MouseOffset::X, e.dx);
        if (e.dy) Push(MouseOffset::Y, e.dy);
      }
    } else if (e.type == EventType::MouseButton && (e.button == 0 || e.button == 1)) {
      Push(e.button == 0 ? MouseOffset::Button0 : MouseOffset::Button1, e.down ? 0x80 : 0);
    }
    // A full buffer stores nothing new, yet the reader is still signalled while the overflow is
    // unread.
    if (records_.size() != before || overflow_) notify = notify_;
  }
  if (notify) notify->Set();
}

std::optional<MouseRecord> BufferedMouse::GetDeviceData() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (records_.empty()) return std::nullopt;
  MouseRecord r = records_.front();
  // Taking the last record wakes nobody; EndBatch does that for WaitConsumed.
  records_.erase(records_.begin());
  return r;
}

bool BufferedMouse::TakeOverflow() {
  std::lock_guard<std::mutex> lock(mutex_);
  const bool o = overflow_;
  overflow_ = false;
  return o;
}

void BufferedMouse::BeginBatch() {
  std::lock_guard<std::mutex> lock(mutex_);
  inBatch_ = true;
}

void BufferedMouse::EndBatch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    inBatch_ = false;
  }
  consumed_.notify_all();
}

bool BufferedMouse::WaitConsumed(uint32_t maxRealMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Measured in real time, not on the program's clock; false means the time ran out first.
  return consumed_.wait_for(lock, std::chrono::milliseconds(maxRealMs),
                            [&] { return records_.empty() && !inBatch_; });
}

std::unique_ptr<KeyboardDevice> KeyboardDevice::Create() {
  if (g_keyboardFails.load()) return nullptr;
  return std::unique_ptr<KeyboardDevice>(new KeyboardDevice());
}

namespace testing {
void SetMouseCreationFails(bool fails) { g_mouseFails.store(fails); }
void SetKeyboardCreationFails(bool fails) { g_keyboardFails.store(fails); }
}  // namespace testing

}  // namespace plat
