// "paper_user.ini": only complete records, every value in range.
#include "fuzz/fuzz_input.h"
#include "shell/user_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DecodedUserFile d = DecodeUserFile(InputBytes(data, size));
  if (kUserFileHeaderSize + d.records.size() * 172 > size && !d.records.empty()) __builtin_trap();
  for (const UserRecord& r : d.records) {
    // Re-encoding what was read must work for every record kept.
    if (EncodeUserRecord(r).size() != 172) __builtin_trap();
  }
  return 0;
}
