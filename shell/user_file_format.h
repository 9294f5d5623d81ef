// The bytes of "paper_user.ini": a 16-byte header (16, "USERINFO", the
// count, 16) and then 172-byte records, little-endian and packed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/user_record.h"

constexpr size_t kUserFileHeaderSize = 16;
constexpr char kUserFileSignature[] = "USERINFO";  // 8 bytes, no terminator in the file
constexpr size_t kMaxUserFileRecords = 0xFFFF;     // the count is 16 bits

std::vector<uint8_t> EncodeUserFileHeader(size_t count);
std::vector<uint8_t> EncodeUserRecord(const UserRecord& record);

struct DecodedUserFile {
  bool signatureOk = false;
  // Fewer bytes than the header's count of records needs.
  bool truncated = false;
  // Only the complete records, with their values brought into range: a
  // name length above 19 reads as 19, a score above 50 as 50, a saved scene
  // that is no scene as the hawk scene.
  std::vector<UserRecord> records;
};

DecodedUserFile DecodeUserFile(const std::vector<uint8_t>& bytes);
