// "VelStr.txt": the program's two message texts.
#include "fuzz/fuzz_input.h"
#include "shell/strings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const StringsFileTexts t = ParseStringsFile(InputBytes(data, size));
  // The text may be up to twice kStringsFileExamined long, however large the input is.
  if (t.insertDiscText.size() > kStringsFileExamined * 2) __builtin_trap();
  return 0;
}
