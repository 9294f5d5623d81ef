// The user file's reader, fed every prefix of a good file: it never reads
// outside its buffer (the sanitizer build watches) and keeps exactly the
// complete records.
#include <gtest/gtest.h>

#include "shell/user_file_format.h"
#include "shell/user_record.h"

namespace {

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t n) {
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n));
}

TEST(EveryPrefix, UserFilesKeepTheirCompleteRecords) {
  std::vector<uint8_t> good = EncodeUserFileHeader(2);
  for (const char* name : {"anna", "ben"}) {
    const auto r = EncodeUserRecord(NewUserRecord(name));
    good.insert(good.end(), r.begin(), r.end());
  }
  for (size_t n = 0; n < good.size(); ++n) {
    const DecodedUserFile d = DecodeUserFile(Prefix(good, n));
    const size_t complete = n < 16 ? 0 : (n - 16) / 172;
    EXPECT_EQ(d.records.size(), d.signatureOk ? complete : 0u) << n;
  }
  EXPECT_EQ(DecodeUserFile(good).records.size(), 2u);
}

}  // namespace
