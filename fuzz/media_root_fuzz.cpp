// "InsPath.dat": the media root's one word.
#include "fuzz/fuzz_input.h"
#include "shell/media_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string root = ParseMediaRoot(InputBytes(data, size));
  // The empty test comes first because back() on an empty string is undefined.
  if (root.empty() || root.back() != '\\' || root.size() > kMediaRootMax + 1) __builtin_trap();
  return 0;
}
