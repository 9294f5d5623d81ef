/*
 * Reads a line-based script into commands and plays them against a host as input events,
 * screenshots and waits. ParseScript checks each line against a table of commands and gathers
 * errors instead of stopping at the first. ScriptPlayer keeps two queues: whole commands, and the
 * small steps that Expand makes of the command in front. The caller runs Pump again and again with
 * the current time; each call goes on until it has injected one event, must wait, or has nothing
 * left.
 */
#include "platform/script.h"

#include <strings.h>
#include <cctype>
#include <sstream>

#include "platform/trace.h"

namespace plat {

namespace {

struct NamedKey {
  const char* name;
  int code;
};
constexpr NamedKey kNamedKeys[] = {
    {"Return", vk::Return}, {"Enter", vk::Return}, {"BackSpace", vk::Back}, {"Delete", vk::Delete},
    {"Escape", vk::Escape}, {"Space", vk::Space},  {"Tab", vk::Tab},        {"Left", vk::Left},
    {"Right", vk::Right},   {"Up", vk::Up},        {"Down", vk::Down},
};

// What follows a command's numbers: nothing, one word, or the rest of the
// line, spaces and all (a trace line's beginning).
enum class Text { None, Word, RestOfLine };

struct OpName {
  const char* name;
  ScriptOp op;
  int numbers;  // how many numbers follow
  Text text;
};
constexpr OpName kOps[] = {
    {"wait", ScriptOp::Wait, 1, Text::None}, {"until", ScriptOp::Until, 0, Text::RestOfLine},
    {"move", ScriptOp::Move, 2, Text::None}, {"click", ScriptOp::Click, 2, Text::None},
    {"down", ScriptOp::Down, 2, Text::None}, {"up", ScriptOp::Up, 2, Text::None},
    {"key", ScriptOp::Key, 0, Text::Word},   {"type", ScriptOp::Type, 0, Text::Word},
    {"shot", ScriptOp::Shot, 0, Text::Word}, {"quit", ScriptOp::Quit, 0, Text::None},
};

}  // namespace

int KeyCodeForName(const std::string& name) {
  for (const NamedKey& k : kNamedKeys) {
    if (::strcasecmp(k.name, name.c_str()) == 0) return k.code;
  }
  // A single letter or digit is its own key, in upper case: "a" gives 65 and "7" gives 55. Callers
  // rely on 0 meaning that no key has the name.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  return 0;
}

ScriptParseResult ParseScript(const std::string& text) {
  ScriptParseResult result;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so the numbers in errors and commands match the
    // script's text.
    ++number;
    const size_t hash = line.find('#');
    // The cut is made before any parsing, so the text of an until cannot contain this sign.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    const OpName* op = nullptr;
    for (const OpName& o : kOps) {
      // Command names must match in case, unlike key names.
      if (word == o.name) op = &o;
    }
    auto error = [&](const std::string& why) {
      result.errors.push_back("line " + std::to_string(number) + ": " + why);
    };
    if (!op) {
      error("unknown command '" + word + "'");
      continue;
    }
    ScriptCommand c;
    c.op = op->op;
    c.line = number;
    bool ok = true;
    if (op->numbers >= 1) ok = ok && static_cast<bool>(words >> c.a);
    if (op->numbers >= 2) ok = ok && static_cast<bool>(words >> c.b);
    if (op->text == Text::Word) {
      // One word only, so a type command cannot hold a space; "key Space" presses that key.
      ok = ok && static_cast<bool>(words >> c.text);
    } else if (op->text == Text::RestOfLine) {
      // Spaces around the text are dropped but those inside stay: "until  map  ready " waits for
      // "map  ready". An empty text is refused, which Pump needs, since it takes an empty awaited
      // line to mean a timed wait.
      std::getline(words >> std::ws, c.text);
      while (!c.text.empty() && std::isspace(static_cast<unsigned char>(c.text.back()))) c.text.pop_back();
      ok = !c.text.empty();
    }
    std::string extra;
    // Words left over are an error too, so "click 10 20 30" is refused rather than cut short.
    if (!ok || (words >> extra)) {
      const char* wanted = op->text == Text::RestOfLine ? "the beginning of a trace line" : "one word";
      error("'" + word + "' needs " + (op->numbers ? std::to_string(op->numbers) + " number(s)" : wanted));
      continue;
    }
    if (c.op == ScriptOp::Wait && c.a < 0) {
      error("wait needs a time of 0 or more");
      continue;
    }
    // Checked here so that Expand gets a real code for each key command. The characters of a type
    // command are not checked.
    if (c.op == ScriptOp::Key && KeyCodeForName(c.text) == 0) {
      error("unknown key '" + c.text + "'");
      continue;
    }
    result.commands.push_back(c);
  }
  // Lines that parsed are returned even when others failed; the caller has to look at errors.
  return result;
}

long ScriptHost::FindTraceLine(const std::string& beginning, long from) {
  // Lines before the start are given up, so a later search must not begin earlier. The player
  // keeps to this, as its start only moves forward.
  ForgetTraceLinesBefore(from);
  return plat::FindTraceLine(beginning, from);
}

bool WaitsOnTheTrace(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& c : commands) {
    if (c.op == ScriptOp::Until) return true;
  }
  return false;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : queue_(commands.begin(), commands.end()) {}

// Appends the steps of one command to pending_. "click 10 20" becomes a motion, a press and a
// release at that point, which take three calls of Pump to deliver.
void ScriptPlayer::Expand(const ScriptCommand& c, uint32_t now) {
  auto inject = [&](Event e) {
    Step s;
    s.kind = Step::Inject;
    s.event = e;
    pending_.push_back(s);
  };
  auto step = [&](Step::Kind kind, const std::string& text, uint32_t ms) {
    Step s;
    s.kind = kind;
    s.path = text;
    s.ms = ms;
    pending_.push_back(s);
  };
  auto pointer = [&](EventType type, bool down) {
    Event e;
    e.type = type;
    e.absolute = Point{c.a, c.b};
    e.down = down;
    return e;
  };
  auto key = [&](int code) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = code;
    inject(e);
    e.type = EventType::KeyUp;
    inject(e);
  };
  switch (c.op) {
    case ScriptOp::Wait:
      step(Step::WaitUntil, "", uint32_t(c.a));
      break;
    case ScriptOp::Until:
      step(Step::WaitForLine, c.text, 0);
      break;
    case ScriptOp::Move:
      inject(pointer(EventType::MouseMotion, false));
      break;
    case ScriptOp::Click:
      inject(pointer(EventType::MouseMotion, false));
      inject(pointer(EventType::MouseButton, true));
      inject(pointer(EventType::MouseButton, false));
      break;
    case ScriptOp::Down:
      inject(pointer(EventType::MouseMotion, false));
      inject(pointer(EventType::MouseButton, true));
      break;
    case ScriptOp::Up:
      inject(pointer(EventType::MouseMotion, false));
      inject(pointer(EventType::MouseButton, false));
      break;
    case ScriptOp::Key:
      key(KeyCodeForName(c.text));
      break;
    case ScriptOp::Type:
      for (char ch : c.text) {
        // A character without a key, such as a comma, is left out and the rest is still typed.
        if (const int code = KeyCodeForName(std::string(1, ch))) key(code);
      }
      break;
    case ScriptOp::Shot:
      step(Step::Shot, c.text, 0);
      break;
    case ScriptOp::Quit: {
      Event e;
      e.type = EventType::Close;
      inject(e);
      break;
    }
  }
  (void)now;
}

void ScriptPlayer::Pump(uint32_t now, ScriptHost& host) {
  for (;;) {
    // waiting_ covers both kinds of wait; a non-empty awaitedLine_ marks the one for a trace line.
    if (waiting_ && !awaitedLine_.empty()) {
      // Two `until`s in a row may wait for one line: the search starts at
      // the line the last one found.
      const long at = host.FindTraceLine(awaitedLine_, traceAt_);
      if (at >= 0) {
        traceAt_ = at;
        awaitedLine_.clear();
        waiting_ = false;
      } else if (now - waitStart_ >= kUntilGivesUpAfterMs) {
        // Giving up drops all that is queued and asks the program to close, so a line that never
        // comes cannot hang the run.
        TraceLine("script gave up waiting until " + awaitedLine_);
        awaitedLine_.clear();
        waiting_ = false;
        queue_.clear();
        pending_.clear();
        Event close;
        close.type = EventType::Close;
        host.InjectEvent(close);
        return;
      } else {
        return;
      }
    } else if (waiting_) {
      // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
      // ms.
      if (now - waitStart_ < waitMs_) return;
      waiting_ = false;
    }
    // The next command is expanded only when the steps of the last one are used up, which keeps
    // the script's order.
    if (pending_.empty()) {
      if (queue_.empty()) return;
      Expand(queue_.front(), now);
      queue_.pop_front();
      continue;
    }
    Step s = pending_.front();
    pending_.pop_front();
    switch (s.kind) {
      case Step::WaitUntil:
        waiting_ = true;
        // The time runs from the moment the step is reached, not from the start of the script. The
        // loop then tests the wait at once, so "wait 0" costs no extra pass.
        waitStart_ = now;
        waitMs_ = s.ms;
        continue;
      case Step::WaitForLine:
        waiting_ = true;
        waitStart_ = now;
        awaitedLine_ = s.path;
        continue;
      case Step::Shot:
        // A shot does not end the pass; the steps after it go on until an event or a wait.
        host.TakeShot(s.path);
        continue;
      case Step::Inject:
        host.InjectEvent(s.event);
        // One input event per pass, so presses and releases stay apart.
        return;
    }
  }
}

}  // namespace plat
