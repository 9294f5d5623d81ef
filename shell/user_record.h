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

struct UserRecord {
  uint16_t recordSize = kUserRecordSize;
  char name[kUserNameFieldSize] = {};  // the first nameLength bytes count, the rest are zeros
  uint16_t nameLength = 0;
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

  std::string Name() const;
  // At most kMaxStoredNameLength characters are kept.
  void SetName(const std::string& text);
  unsigned ScoreSum() const;
};

struct CurrentUser {
  std::string name;
  uint32_t resumeX = 0;
  uint16_t resumeY = 0;
  uint16_t savedMode = 0;
  uint16_t scores[5] = {};
  uint16_t reserved1 = 0;
  uint32_t reserved2[5] = {};
  uint32_t foxProgress[4] = {};
  uint32_t gooseProgress[5] = {};
  uint32_t hawkProgress[5] = {};
  uint32_t bearProgress[4] = {};
  uint32_t frogProgress[4] = {};
  uint32_t musicSliderX = 0;
  uint32_t musicSliderLeft = 0;
  uint32_t options[3] = {};
};

// The user before anyone is chosen: scores 50, resume (0, 260) in the hawk
// scene, no progress, no saved slider, options 1.
CurrentUser DefaultCurrentUser();

// The record of a user typed for the first time.
UserRecord NewUserRecord(const std::string& name);

// Every field but the name, between a record and the current user.
void CopyRecordToUser(const UserRecord& record, CurrentUser& user);
void CopyUserToRecord(const CurrentUser& user, UserRecord& record);

// Calls f(a.field, b.field) for every field that a record and the current
// user share (all but the name), in record order.
template <class A, class B, class F>
void ForEachSharedUserField(A& a, B& b, F&& f) {
  f(a.scores, b.scores);
  f(a.reserved1, b.reserved1);
  f(a.reserved2, b.reserved2);
  f(a.resumeX, b.resumeX);
  f(a.resumeY, b.resumeY);
  f(a.savedMode, b.savedMode);
  f(a.foxProgress, b.foxProgress);
  f(a.gooseProgress, b.gooseProgress);
  f(a.hawkProgress, b.hawkProgress);
  f(a.bearProgress, b.bearProgress);
  f(a.frogProgress, b.frogProgress);
  f(a.musicSliderX, b.musicSliderX);
  f(a.musicSliderLeft, b.musicSliderLeft);
  f(a.options, b.options);
}
