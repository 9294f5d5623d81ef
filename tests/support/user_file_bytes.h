// The bytes of a user file written out field by field at the offsets of
// its layout, independently of the program's own encoder.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace userbytes {

inline void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A file of one user just made by the start screen, with a hawk score of
// its own (a new user's is 25).
inline std::vector<uint8_t> OneNewUserFile(const std::string& name, uint16_t hawkScore = 25) {
  std::vector<uint8_t> b(16 + 172, 0);
  Put16(b, 0, 16);
  std::memcpy(&b[2], "USERINFO", 8);
  Put16(b, 10, 1);
  Put32(b, 12, 16);
  const size_t r = 16;
  Put16(b, r + 0, 172);
  std::memcpy(&b[r + 2], name.data(), name.size());
  Put16(b, r + 22, uint16_t(name.size()));
  for (size_t i = 0; i < 5; ++i) Put16(b, r + 24 + 2 * i, i == 0 ? hawkScore : 25);
  Put16(b, r + 34, 12);   // reserved1
  Put16(b, r + 60, 260);  // resumeY
  Put16(b, r + 62, 3);    // savedMode: the hawk scene
  Put32(b, r + 152, 420);
  Put32(b, r + 156, 396);
  for (size_t i = 0; i < 3; ++i) Put32(b, r + 160 + 4 * i, 1);
  return b;
}

// The five scores of the first user in a user file's bytes (fewer when
// the file is shorter).
inline std::vector<int> FirstUsersScores(const std::vector<uint8_t>& b) {
  std::vector<int> scores;
  const size_t record = 16;
  for (size_t i = 0; i < 5 && record + 25 + 2 * i < b.size(); ++i) {
    scores.push_back(b[record + 24 + 2 * i] | (b[record + 25 + 2 * i] << 8));
  }
  return scores;
}

}  // namespace userbytes
