/*
 * Parses script text into commands and plays them through a ScriptPlayer into a host that records
 * what it is given. The tests pass their own times to Pump, so waits and give-ups are checked
 * without real delay. One pass runs on through commands that are ready but sends at most one input
 * event, so a click or a key press is spread over several passes.
 */
#include <gtest/gtest.h>

#include "platform/script.h"

namespace {

struct RecordingHost : plat::ScriptHost {
  std::vector<plat::Event> events;
  std::vector<std::string> shots;
  void InjectEvent(const plat::Event& e) override { events.push_back(e); }
  void TakeShot(const std::string& path) override { shots.push_back(path); }
  std::vector<std::string> trace;
  // Gives the index of the first line at or after from that starts with beginning, or -1. The line
  // at from itself counts, which two equal waits in a row rely on. rfind from position 0 can match
  // only at the front.
  long FindTraceLine(const std::string& beginning, long from) override {
    for (long n = from; n < long(trace.size()); ++n) {
      if (trace[size_t(n)].rfind(beginning, 0) == 0) return n;
    }
    return -1;
  }
};

TEST(Script, ParsesEveryCommandAndRejectsBadLines) {
  const auto ok = plat::ParseScript(
      "wait 1500   # a rest\nmove 320 240\nclick 1 2\ndown 3 4\nup 5 6\nkey Return\ntype anna\nshot f.png\nquit\n\n");
  EXPECT_TRUE(ok.errors.empty());
  ASSERT_EQ(ok.commands.size(), 9u);
  EXPECT_EQ(ok.commands[0].a, 1500);
  EXPECT_EQ(ok.commands[2].op, plat::ScriptOp::Click);
  EXPECT_EQ(ok.commands[7].text, "f.png");

  const auto until = plat::ParseScript("until  mode 3 0  \n");
  ASSERT_EQ(until.commands.size(), 1u);
  EXPECT_EQ(until.commands[0].op, plat::ScriptOp::Until);
  EXPECT_EQ(until.commands[0].text, "mode 3 0");

  // The seven faults in order: unknown command, missing number, one number of two, unknown key,
  // negative wait, a number too many, and an until left without text once its comment is gone.
  const auto bad = plat::ParseScript("jump 3\nwait\nmove 1\nkey Hyper\nwait -5\nclick 1 2 3\nuntil   # nothing\n");
  EXPECT_TRUE(bad.commands.empty());
  ASSERT_EQ(bad.errors.size(), 7u);
  EXPECT_EQ(bad.errors[0].rfind("line 1:", 0), 0u);
}

TEST(Script, KeyNames) {
  EXPECT_EQ(plat::KeyCodeForName("a"), 'A');
  EXPECT_EQ(plat::KeyCodeForName("Z"), 'Z');
  EXPECT_EQ(plat::KeyCodeForName("7"), '7');
  EXPECT_EQ(plat::KeyCodeForName("Return"), 0x0D);
  EXPECT_EQ(plat::KeyCodeForName("BackSpace"), 0x08);
  EXPECT_EQ(plat::KeyCodeForName("Delete"), 0x2E);
  EXPECT_EQ(plat::KeyCodeForName("Escape"), 0x1B);
  EXPECT_EQ(plat::KeyCodeForName("Space"), 0x20);
  EXPECT_EQ(plat::KeyCodeForName("Tab"), 0x09);
  EXPECT_EQ(plat::KeyCodeForName("F13"), 0);
}

TEST(Script, WaitsOnTheClockAndGivesOneInputEventAPass) {
  auto parsed = plat::ParseScript("click 10 20\nwait 100\nshot a.png\nkey x\n");
  plat::ScriptPlayer player(parsed.commands);
  RecordingHost host;
  uint32_t now = 0xFFFFFFF0u;  // across the clock's wrap
  player.Pump(now, host);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].type, plat::EventType::MouseMotion);
  // The click's press and release take a pass each, after the motion.
  player.Pump(now, host);
  player.Pump(now, host);
  ASSERT_EQ(host.events.size(), 3u);
  EXPECT_TRUE(host.events[1].down);
  EXPECT_FALSE(host.events[2].down);
  EXPECT_EQ(host.events[2].absolute->x, 10);
  player.Pump(now, host);  // starts the wait
  player.Pump(now + 99, host);
  EXPECT_TRUE(host.shots.empty());
  // now + 100 wraps to 84, and the wait still ends exactly here. The shot is no input event, so
  // the key press follows in the same pass.
  player.Pump(now + 100, host);
  ASSERT_EQ(host.shots.size(), 1u);
  ASSERT_EQ(host.events.size(), 4u);
  EXPECT_EQ(host.events[3].type, plat::EventType::KeyDown);
  player.Pump(now + 101, host);
  EXPECT_EQ(host.events[4].type, plat::EventType::KeyUp);
  EXPECT_TRUE(player.Finished());
}

TEST(Script, UntilWaitsForTheTraceLineFromTheOneTheLastUntilFound) {
  auto parsed = plat::ParseScript("until mode 3\nuntil mode 3\nkey a\nuntil mode 4\nkey b\n");
  plat::ScriptPlayer player(parsed.commands);
  RecordingHost host;
  host.trace = {"sound x", "mode 2 0"};
  for (uint32_t t = 0; t < 50; ++t) player.Pump(t, host);
  EXPECT_TRUE(host.events.empty());
  host.trace.push_back("mode 3 1");
  // The first until finds index 2 and the second searches from index 2 again, so key a goes down
  // in this pass.
  player.Pump(50, host);  // both waits pass on the one line
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].key, 'A');
  player.Pump(51, host);  // the key's release
  player.Pump(52, host);
  EXPECT_EQ(host.events.size(), 2u);
  host.trace.push_back("mode 4 0");
  player.Pump(53, host);
  ASSERT_EQ(host.events.size(), 3u);
  EXPECT_EQ(host.events[2].key, 'B');
}

TEST(Script, AnUntilThatNeverComesClosesTheProgram) {
  auto parsed = plat::ParseScript("until mode 9\nkey a\n");
  plat::ScriptPlayer player(parsed.commands);
  RecordingHost host;
  player.Pump(1000, host);
  player.Pump(1000 + plat::kUntilGivesUpAfterMs - 1, host);
  EXPECT_TRUE(host.events.empty());
  // The limit counts from the first pass, at 1000. Once it is reached, Close is sent and the
  // remaining commands are dropped, so key a is never pressed.
  player.Pump(1000 + plat::kUntilGivesUpAfterMs, host);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].type, plat::EventType::Close);
  EXPECT_TRUE(player.Finished());
}

}  // namespace
