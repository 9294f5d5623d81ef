// Scripted runs: a file of commands that drive the program as a person
// would, on the program's own clock.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/events.h"

namespace plat {

enum class ScriptOp { Wait, Until, Move, Click, Down, Up, Key, Type, Shot, Quit };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int a = 0;         // ms for wait, x for pointer commands
  int b = 0;         // y for pointer commands
  std::string text;  // key name, typed letters, shot file, the trace line waited for
  int line = 0;
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> errors;  // "line N: ..." for every line not understood
};

ScriptParseResult ParseScript(const std::string& text);

// The virtual-key code of a key name ("a", "Return", "BackSpace", ...); 0 when unknown.
int KeyCodeForName(const std::string& name);

// What the script asks of the host at one moment.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void InjectEvent(const Event& e) = 0;
  virtual void TakeShot(const std::string& path) = 0;
  // The number of the first trace line at or after `from` that begins with
  // `beginning`; -1 while none has come. Lines before `from` are not asked
  // for again.
  virtual long FindTraceLine(const std::string& beginning, long from);
};

// How long an `until` waits for its line, in the program's time, before
// the script gives up and closes the program: a run that went astray ends
// with the line it waited for in its trace.
constexpr uint32_t kUntilGivesUpAfterMs = 10 * 60 * 1000;

// Whether the commands wait on the trace.
bool WaitsOnTheTrace(const std::vector<ScriptCommand>& commands);

// Steps through the commands as the clock passes. Each pointer press and
// release, and each key, takes its own idle pass so that the program sees
// them as separate events.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands);
  void Pump(uint32_t now, ScriptHost& host);
  bool Finished() const { return pending_.empty() && queue_.empty(); }

 private:
  void Expand(const ScriptCommand& c, uint32_t now);
  std::deque<ScriptCommand> queue_;
  struct Step {
    enum Kind { Inject, Shot, WaitUntil, WaitForLine } kind = Inject;
    Event event;
    std::string path;
    uint32_t ms = 0;
  };
  std::deque<Step> pending_;
  bool waiting_ = false;
  uint32_t waitStart_ = 0;
  uint32_t waitMs_ = 0;
  std::string awaitedLine_;  // while an `until` waits
  long traceAt_ = 0;         // the trace line the last `until` found
};

}  // namespace plat
