/*
 * Loads, changes and saves the list of users. Reading decodes the whole file into two parallel
 * lists and lays the current user's play over the matching record; selecting or keeping a user
 * changes the lists and then writes the file whole from them. Writes go through ReplaceUserFile,
 * which makes the folder, decides whether the old file must be kept aside and swaps in the new
 * one. The two lists must stay in step, since a position in one stands for the same user in the
 * other.
 */
#include "shell/user_file.h"

#include <algorithm>
#include <cstdio>

#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "shell/app_message.h"
#include "shell/user_file_format.h"

namespace {

constexpr char kCreateFailed[] = "file create failed";
constexpr char kCannotOpen[] = "file can't open";

// A file that is not a complete user file is kept before it is replaced:
// it may hold users that this program cannot read.
bool NeedsKeeping(const std::string& path) {
  if (plat::HostPathKind(path) == plat::PathKind::Missing) return false;
  std::vector<uint8_t> bytes;
  // The file exists here, so a failed read means unknown content, which is worth keeping.
  if (!plat::ReadWholeFile(path, bytes, plat::OnMissing::Quiet)) return true;
  const DecodedUserFile decoded = DecodeUserFile(bytes);
  return !decoded.signatureOk || decoded.truncated;
}

// The message box says only what the program always said; stderr says which
// file and why.
bool ReplaceUserFile(const std::string& folder, const std::vector<std::vector<uint8_t>>& pieces) {
  const std::string path = UserFilePath(folder);
  if (!folder.empty() && !plat::MakeHostDirectories(folder)) {
    std::fprintf(stderr, "velmora: cannot write the user file %s: cannot make the folder %s\n", path.c_str(),
                 folder.c_str());
    return false;
  }
  // The last argument names the copy to keep; it is empty when the old file is absent or decodes
  // completely.
  if (plat::ReplaceFileAtomically(path, pieces, NeedsKeeping(path) ? path + kUserFileKeptSuffix : "")) return true;
  std::fprintf(stderr, "velmora: cannot write the user file %s: %s\n", path.c_str(),
               plat::LastReplaceError().c_str());
  return false;
}

}  // namespace

std::string DefaultUserFolder() { return plat::System::Get().GetSettings().homeDir; }

std::string UserFilePath(const std::string& folder) {
  // Without a folder the bare file name is used, relative to the working folder.
  if (folder.empty()) return kUserFileName;
  return folder.back() == '/' ? folder + kUserFileName : folder + "/" + kUserFileName;
}

void ReadUserFile(const std::string& folder, const CurrentUser& current, UserLists& lists) {
  const std::string path = UserFilePath(folder);
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes, plat::OnMissing::Quiet)) {
    // Only a file that is really absent is created: one that exists but
    // cannot be read may still hold every user.
    if (plat::HostPathKind(path) != plat::PathKind::Missing) {
      plat::TraceMissing(path);
      ShowAppMessage(kCannotOpen);
      return;
    }
    // A header with count 0 is a complete file of no users. It is read back below, so a new file
    // takes the same decoding path as an old one.
    if (!ReplaceUserFile(folder, {EncodeUserFileHeader(0)})) {
      ShowAppMessage(kCreateFailed);
      return;
    }
    if (!plat::ReadWholeFile(path, bytes)) {
      ShowAppMessage(kCannotOpen);
      return;
    }
  }
  DecodedUserFile decoded = DecodeUserFile(bytes);
  // A file this program cannot read in full is as good as missing.
  if (!decoded.signatureOk || decoded.truncated) plat::TraceMissing(path);
  // Returning before the lists are cleared preserves them. A truncated file with a good signature
  // goes on and loads its complete records.
  if (!decoded.signatureOk) return;
  lists.nameList.clear();
  lists.recordList.clear();
  for (UserRecord& r : decoded.records) {
    // The file holds older values for the current user; overwriting them here keeps a reload from
    // losing play since the last write.
    if (!current.name.empty() && r.Name() == current.name) {
      r.recordSize = kUserRecordSize;
      CopyUserToRecord(current, r);
    }
    lists.nameList.push_back(r.Name());
    lists.recordList.push_back(r);
  }
}

void SelectUser(const std::string& folder, const std::string& typedName, CurrentUser& current, UserLists& lists) {
  if (!typedName.empty()) {
    auto found = std::find_if(lists.recordList.begin(), lists.recordList.end(),
                              [&](const UserRecord& r) { return r.Name() == typedName; });
    if (found != lists.recordList.end()) {
      // Only progress is copied, so the name has to be set separately.
      CopyRecordToUser(*found, current);
      current.name = typedName;
    } else {
      const UserRecord fresh = NewUserRecord(typedName);
      CopyRecordToUser(fresh, current);
      // The stored name is used, not the typed one: a name of 25 characters is cut to 19, and
      // later comparisons with Name() must match.
      current.name = fresh.Name();
      // A full file takes no more users; the new one plays unsaved rather
      // than wrapping the count and losing everyone.
      if (lists.recordList.size() < kMaxUserFileRecords) {
        lists.recordList.push_front(fresh);
        lists.nameList.push_front(fresh.Name());
      }
    }
  }
  // Reached with an empty typed name too; the lists are then written unchanged.
  WriteUserFile(folder, lists);
}

bool WriteUserFile(const std::string& folder, const UserLists& lists) {
  std::vector<std::vector<uint8_t>> pieces;
  pieces.push_back(EncodeUserFileHeader(lists.recordList.size()));
  for (const UserRecord& r : lists.recordList) {
    // The header is the first piece, so the loop stops once 65535 records have been added, the
    // same limit to which the header's count is clamped.
    if (pieces.size() > kMaxUserFileRecords) break;
    pieces.push_back(EncodeUserRecord(r));
  }
  if (ReplaceUserFile(folder, pieces)) return true;
  ShowAppMessage(kCreateFailed);
  return false;
}

bool KeepCurrentUser(const std::string& folder, const CurrentUser& current, UserLists& lists) {
  if (current.name.empty()) return true;
  ReadUserFile(folder, current, lists);
  const bool listed = std::any_of(lists.recordList.begin(), lists.recordList.end(),
                                  [&](const UserRecord& r) { return r.Name() == current.name; });
  // Starting from a new record supplies the name fields; the current progress then replaces its
  // starting values. When the list is full the user is left out, yet the file is still written.
  if (!listed && lists.recordList.size() < kMaxUserFileRecords) {
    UserRecord r = NewUserRecord(current.name);
    CopyUserToRecord(current, r);
    lists.recordList.push_front(r);
    lists.nameList.push_front(r.Name());
  }
  return WriteUserFile(folder, lists);
}

std::vector<UserRecord> SortByScore(const UserLists& lists) {
  std::vector<UserRecord> sorted;
  for (const UserRecord& r : lists.recordList) {
    // The cut comes before the sort, so a high score beyond the first 1000 records does not
    // appear.
    if (sorted.size() == kMaxScoreListUsers) break;
    sorted.push_back(r);
  }
  // Stability keeps ties in file order: sums 125, 130, 125 become 130, then the two 125s as they
  // stood.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const UserRecord& a, const UserRecord& b) { return a.ScoreSum() > b.ScoreSum(); });
  return sorted;
}
