/*
 * Supplies starting values for users and moves progress between a stored record and the current
 * user. Both types share the UserProgress base, so a copy is one assignment of that part.
 */
#include "shell/user_record.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kModeHawk = 3;
constexpr uint16_t kStartResumeY = 260;

template <class T, size_t N>
void FillAll(T (&a)[N], T v) {
  std::fill(a, a + N, v);
}

}  // namespace

std::string UserRecord::Name() const {
  const size_t length = std::min<size_t>(nameLength, kMaxStoredNameLength);
  // Stops at a zero byte even when nameLength claims more.
  return std::string(name, strnlen(name, length));
}

void UserRecord::SetName(const std::string& text) {
  const size_t length = std::min(text.size(), kMaxStoredNameLength);
  std::memset(name, 0, sizeof name);
  // At most 19 of the 20 cleared bytes are filled, so a terminating zero remains.
  std::memcpy(name, text.data(), length);
  nameLength = uint16_t(length);
}

unsigned UserRecord::ScoreSum() const {
  unsigned sum = 0;
  for (uint16_t s : scores) sum += s;
  return sum;
}

CurrentUser DefaultCurrentUser() {
  CurrentUser user;
  FillAll(user.scores, kMaxSceneScore);
  user.resumeY = kStartResumeY;
  user.savedMode = kModeHawk;
  FillAll(user.options, 1u);
  return user;
}

UserRecord NewUserRecord(const std::string& name) {
  UserRecord r;
  r.SetName(name);
  // The cast is needed because FillAll deduces one type from both arguments. Five scores of 25
  // give a new user a sum of 125.
  FillAll(r.scores, uint16_t(25));
  r.reserved1 = 12;
  r.resumeY = kStartResumeY;
  r.savedMode = kModeHawk;
  r.musicSliderX = 420;
  r.musicSliderLeft = 396;
  FillAll(r.options, 1u);
  return r;
}

void CopyRecordToUser(const UserRecord& record, CurrentUser& user) { static_cast<UserProgress&>(user) = record; }

// Assigning through the base leaves the record's size, name and name length untouched.
void CopyUserToRecord(const CurrentUser& user, UserRecord& record) { static_cast<UserProgress&>(record) = user; }
