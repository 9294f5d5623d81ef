// One user of the user file, as stored, and the current user that the
// scenes and games play on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kUserNameFieldSize = 20;
constexpr size_t kMaxStoredNameLength = 19;
constexpr uint16_t kUserRecordSize = 172;
constexpr uint16_t kMaxSceneScore = 50;

// What a user's play changes, shared by the stored record and the current
// user; fields in file order.
struct UserProgress {
  uint16_t scores[5] = {};  // hawk, bear, frog, fox and monkey, goose
  uint16_t reserved1 = 0;
  uint32_t reserved2[5] = {};
  uint32_t resumeX = 0;
  uint16_t resumeY = 0;
  uint16_t savedMode = 0;
  uint32_t foxProgress[4] = {};
  uint32_t gooseProgress[5] = {};
  uint32_t hawkProgress[5] = {};
  uint32_t bearProgress[4] = {};
  uint32_t frogProgress[4] = {};
  uint32_t musicSliderX = 0;
  uint32_t musicSliderLeft = 0;
  uint32_t options[3] = {};
};

struct UserRecord : UserProgress {
  uint16_t recordSize = kUserRecordSize;
  char name[kUserNameFieldSize] = {};  // the first nameLength bytes count, the rest are zeros
  uint16_t nameLength = 0;

  std::string Name() const;
  // At most kMaxStoredNameLength characters are kept.
  void SetName(const std::string& text);
  unsigned ScoreSum() const;
};

struct CurrentUser : UserProgress {
  std::string name;
};

// The user before anyone is chosen: scores 50, resume (0, 260) in the hawk
// scene, no progress, no saved slider, options 1.
CurrentUser DefaultCurrentUser();

// The record of a user typed for the first time.
UserRecord NewUserRecord(const std::string& name);

// Every field but the name, between a record and the current user.
void CopyRecordToUser(const UserRecord& record, CurrentUser& user);
void CopyUserToRecord(const CurrentUser& user, UserRecord& record);

// Calls f(field) for every field of the progress, in file order.
template <class Progress, class F>
void ForEachProgressField(Progress& p, F&& f) {
  f(p.scores);
  f(p.reserved1);
  f(p.reserved2);
  f(p.resumeX);
  f(p.resumeY);
  f(p.savedMode);
  f(p.foxProgress);
  f(p.gooseProgress);
  f(p.hawkProgress);
  f(p.bearProgress);
  f(p.frogProgress);
  f(p.musicSliderX);
  f(p.musicSliderLeft);
  f(p.options);
}
