// The user file "paper_user.ini" and the start screen's two lists of it.
// The start screen and the main window pass in their own state: the folder,
// the lists, the current user and the typed name.
//
// The file is replaced, never rewritten in place, so an interrupted write
// leaves the previous file; a file that cannot be read is kept beside as
// "paper_user.ini.bad" when it is replaced, and it is never truncated.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "shell/user_record.h"

constexpr const char kUserFileName[] = "paper_user.ini";
constexpr const char kUserFileKeptSuffix[] = ".bad";
constexpr size_t kMaxScoreListUsers = 1000;

struct UserLists {
  std::list<std::string> nameList;   // the names in file order
  std::list<UserRecord> recordList;  // the records in file order, newest user first
};

// The folder of the user file (the settings' home folder).
std::string DefaultUserFolder();
std::string UserFilePath(const std::string& folder);

// Rebuilds both lists from the file, creating an empty file (and its
// folder) when there is none. The record of the chosen user (current.name,
// when not empty) is refreshed from `current`, so that play reaches the file
// at the next write. A file without the signature loads nothing and leaves
// the lists as they were.
void ReadUserFile(const std::string& folder, const CurrentUser& current, UserLists& lists);

// Makes the typed name the current user, creating the user at the head of
// the lists when it is new (names are compared exactly, case included), and
// writes the file.
void SelectUser(const std::string& folder, const std::string& typedName, CurrentUser& current, UserLists& lists);

// Writes the header and every record; "file create failed" and false when
// the file cannot be replaced (the lists are unchanged either way).
bool WriteUserFile(const std::string& folder, const UserLists& lists);

// Writes the current user's play into the file as the quit button does, for
// a program that is closed any other way: the file is read again (the
// current user's record refreshed from `current`), a user missing from it is
// put at its head, and it is written. Nothing without a chosen user.
bool KeepCurrentUser(const std::string& folder, const CurrentUser& current, UserLists& lists);

// The score list: the first 1000 records from the head, greatest sum of
// the five scores first; equal sums keep their file order.
std::vector<UserRecord> SortByScore(const UserLists& lists);
