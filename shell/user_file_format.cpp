/*
 * Converts user records to and from the bytes of the user file. One field walk serves both
 * directions: FieldWriter appends each field it is handed and FieldReader fills it, so the two
 * cannot disagree on the order. Decoded values are then brought into range before the caller sees
 * them.
 */
#include "shell/user_file_format.h"

#include <algorithm>
#include <cstring>

#include "engine/byte_reader.h"

namespace {

constexpr uint16_t kHeaderSizeField = 16;
constexpr uint32_t kHeaderTrailerField = 16;
constexpr uint16_t kSceneModes[] = {3, 6, 9, 12, 15};
constexpr uint16_t kFallbackSceneMode = 3;

// Calls v(field) for every field of a record in file order.
template <class Record, class Visitor>
void ForEachRecordField(Record& r, Visitor&& v) {
  // The order of these calls is the file layout. The three fields take 2 + 20 + 2 bytes and the
  // progress 148, which makes the 172 of kUserRecordSize.
  v(r.recordSize);
  v(r.name);
  v(r.nameLength);
  ForEachProgressField(r, v);
}

struct FieldWriter {
  std::vector<uint8_t>& out;
  // Shifting puts the low byte first whatever the machine's own order: 172 becomes AC 00.
  void operator()(uint16_t v) const { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }
  void operator()(uint32_t v) const {
    out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
  }
  // Being no template, this overload wins over the array one below, so the name goes out as 20 raw
  // bytes.
  void operator()(const char (&text)[kUserNameFieldSize]) const { out.insert(out.end(), text, text + sizeof text); }
  template <class T, size_t N>
  void operator()(const T (&a)[N]) const {
    for (const T& v : a) (*this)(v);
  }
};

struct FieldReader {
  ByteReader& in;
  // Results are not checked here; DecodeUserFile makes sure a whole record is left before the walk
  // starts.
  void operator()(uint16_t& v) const { in.U16(v); }
  void operator()(uint32_t& v) const { in.U32(v); }
  void operator()(char (&text)[kUserNameFieldSize]) const { in.Bytes(text, sizeof text); }
  template <class T, size_t N>
  void operator()(T (&a)[N]) const {
    for (T& v : a) (*this)(v);
  }
};

void BringIntoRange(UserRecord& r) {
  r.recordSize = kUserRecordSize;
  // Must come before the memset, whose size would wrap around for a length above 20.
  r.nameLength = std::min<uint16_t>(r.nameLength, kMaxStoredNameLength);
  // The ignored bytes after the name are zeros, so the name also reads as a
  // terminated string.
  std::memset(r.name + r.nameLength, 0, kUserNameFieldSize - r.nameLength);
  for (uint16_t& s : r.scores) s = std::min(s, kMaxSceneScore);
  if (std::find(std::begin(kSceneModes), std::end(kSceneModes), r.savedMode) == std::end(kSceneModes)) {
    r.savedMode = kFallbackSceneMode;
  }
}

}  // namespace

std::vector<uint8_t> EncodeUserFileHeader(size_t count) {
  std::vector<uint8_t> out;
  FieldWriter w{out};
  w(kHeaderSizeField);
  out.insert(out.end(), kUserFileSignature, kUserFileSignature + 8);
  // Clamped before narrowing, as 65536 would otherwise be stored as 0.
  w(uint16_t(std::min(count, kMaxUserFileRecords)));
  w(kHeaderTrailerField);
  return out;
}

std::vector<uint8_t> EncodeUserRecord(const UserRecord& record) {
  std::vector<uint8_t> out;
  out.reserve(kUserRecordSize);
  ForEachRecordField(record, FieldWriter{out});
  return out;
}

DecodedUserFile DecodeUserFile(const std::vector<uint8_t>& bytes) {
  DecodedUserFile result;
  ByteReader in(bytes);
  uint16_t count = 0;
  if (!in.Skip(2) || !in.Tag(kUserFileSignature, 8) || !in.U16(count) || !in.Skip(4)) return result;
  result.signatureOk = true;
  for (uint16_t i = 0; i < count; ++i) {
    // With a count of 3 and 400 bytes after the header, two records (344 bytes) are returned and
    // truncated is set.
    if (!in.Has(kUserRecordSize)) {
      result.truncated = true;
      break;
    }
    UserRecord r;
    ForEachRecordField(r, FieldReader{in});
    BringIntoRange(r);
    result.records.push_back(r);
  }
  return result;
}
