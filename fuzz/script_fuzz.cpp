// The script reader, and the player stepping through what it accepted.
#include "fuzz/fuzz_input.h"
#include "platform/script.h"

namespace {
class NullHost : public plat::ScriptHost {
 public:
  void InjectEvent(const plat::Event&) override {}
  void TakeShot(const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const plat::ScriptParseResult parsed = plat::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed.errors.empty()) return 0;
  plat::ScriptPlayer player(parsed.commands);
  NullHost host;
  // A bounded number of passes over a clock that runs fast and wraps.
  uint32_t now = 0xFFFFF000u;
  for (int pass = 0; pass < 2000 && !player.Finished(); ++pass, now += 997) player.Pump(now, host);
  return 0;
}
