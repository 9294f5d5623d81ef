// What the main loop hands on: window events in the shape the program's
// window handlers want (Windows virtual-key codes), and raw mouse records
// for the input service.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace plat {

enum class EventType {
  KeyDown,
  KeyUp,
  MouseMotion,  // relative motion; `absolute` where the pointer position is known (scripts, windowed mode)
  MouseButton,  // button 0 left, 1 right
  Activate,     // the application became active or inactive
  Close,        // the window's close request
  VideoEnd,     // a full-screen video ended or was closed; `param` is the play id
  Wake,         // nothing but a wake-up of the loop
};

// Windows virtual-key codes the program handles.
namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
// Letters and digits are their upper-case ASCII codes.
}  // namespace vk

struct Event {
  EventType type = EventType::Wake;
  int key = 0;
  bool repeat = false;
  int dx = 0;
  int dy = 0;
  std::optional<Point> absolute;
  int button = 0;
  bool down = false;
  bool active = true;
  uint32_t param = 0;
};

}  // namespace plat
