/*
 * Tests the user file from its byte layout up to its behaviour when reading or writing goes wrong.
 * Small helpers build files in memory as a 16 byte header followed by 172 byte records, and the
 * tests compare them with what is on disk. The fixture holds the state the program would carry:
 * the current user and the lists, both passed to reading and to choosing a user. Choosing a user
 * is also what writes the file, so most tests read first, then select, then decode the result. The
 * last test kills a child process in the middle of that write.
 */
#include "shell/user_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/atomic_file.h"
#include "shell/user_file_format.h"
#include "tests/shell/shell_test_support.h"

namespace {

using shelltest::ReadBytes;
using shelltest::WriteBytes;

// Low byte first, as in the file: 260 is 0x0104 and is stored as 04 01. The vector must already
// reach past at + 1, since nothing here grows it.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
// Goes from the highest byte down, so the little-endian bytes 04 01 give (1 << 8) | 4 = 260. Width
// is 2 or 4 to match the two writers above.
uint32_t Get(const std::vector<uint8_t>& b, size_t at, int width) {
  uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

// Records follow the header without gaps, so record k starts at 16 + 172 * k, which the patched
// and cut cases below rely on.
std::vector<uint8_t> FileOf(const std::vector<UserRecord>& records) {
  std::vector<uint8_t> bytes = EncodeUserFileHeader(records.size());
  for (const UserRecord& r : records) {
    const auto rec = EncodeUserRecord(r);
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  return bytes;
}

// Scores not listed keep the new user's 25, so {7} stands for a sum of 7 + 4 * 25 = 107. At most
// five may be given, because the copy has no bound of its own.
UserRecord UserWithScores(const std::string& name, std::initializer_list<uint16_t> scores) {
  UserRecord r = NewUserRecord(name);
  std::copy(scores.begin(), scores.end(), r.scores);
  return r;
}

std::vector<std::string> Names(const UserLists& lists) {
  return std::vector<std::string>(lists.nameList.begin(), lists.nameList.end());
}

// Reads back through the decoder, so a record cut short doesn't appear among the names.
std::vector<std::string> NamesInFile(const std::string& path) {
  std::vector<std::string> names;
  for (const UserRecord& r : DecodeUserFile(ReadBytes(path)).records) names.push_back(r.Name());
  return names;
}

class UserFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return UserFilePath(folder_.Path()); }
  std::string Folder() const { return folder_.Path(); }
  void Read() { ReadUserFile(Folder(), current_, lists_); }
  void Select(const std::string& name) { SelectUser(Folder(), name, current_, lists_); }
  // The trace can hold other lines as well, so just the message boxes and the missing-file notes
  // are kept, in the order they happened.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& l : host_.TraceLines()) {
      if (l.rfind("message ", 0) == 0 || l.rfind("missing ", 0) == 0) out.push_back(l);
    }
    return out;
  }

  // Declared first, so the host is running before the other members are built and stops after they
  // are gone.
  shelltest::HeadlessHost host_;
  shelltest::TempFolder folder_;
  CurrentUser current_ = DefaultCurrentUser();
  UserLists lists_;
};

// The folders "a" and "b" don't exist either, so reading has to create them as well as a file that
// is a bare header with a count of 0.
TEST_F(UserFileTest, NoFileIsCreatedEmptyWithoutAMissingLine) {
  const std::string nested = folder_ / "a/b";
  ReadUserFile(nested, current_, lists_);
  const std::vector<uint8_t> empty = {16, 0, 'U', 'S', 'E', 'R', 'I', 'N', 'F', 'O', 0, 0, 16, 0, 0, 0};
  EXPECT_EQ(ReadBytes(UserFilePath(nested)), empty);
  EXPECT_TRUE(lists_.recordList.empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(UserFileTest, ANewUserOnAnEmptyFileGivesTheExactBytes) {
  Read();
  Select("anna");
  // 16 header bytes and one record of 172 make 188. All bytes not set below must be zero, so stray
  // data in unused name bytes or progress fields fails the comparison.
  std::vector<uint8_t> want(188, 0);
  Put16(want, 0, 16);
  std::memcpy(&want[2], "USERINFO", 8);
  Put16(want, 10, 1);
  Put32(want, 12, 16);
  const size_t r = 16;
  Put16(want, r + 0, 172);
  std::memcpy(&want[r + 2], "anna", 4);
  Put16(want, r + 22, 4);
  for (size_t i = 0; i < 5; ++i) Put16(want, r + 24 + 2 * i, 25);
  Put16(want, r + 34, 12);
  Put16(want, r + 60, 260);
  Put16(want, r + 62, 3);
  Put32(want, r + 152, 420);
  Put32(want, r + 156, 396);
  for (size_t i = 0; i < 3; ++i) Put32(want, r + 160 + 4 * i, 1);
  EXPECT_EQ(ReadBytes(Path()), want);

  EXPECT_EQ(current_.name, "anna");
  EXPECT_EQ(current_.scores[0], 25);
  EXPECT_EQ(current_.scores[4], 25);
  EXPECT_EQ(current_.reserved1, 12);
  EXPECT_EQ(current_.savedMode, 3);
  EXPECT_EQ(current_.resumeX, 0u);
  EXPECT_EQ(current_.resumeY, 260);
  EXPECT_EQ(current_.musicSliderX, 420u);
  EXPECT_EQ(current_.musicSliderLeft, 396u);
  EXPECT_EQ(current_.options[2], 1u);
}

// Fills the progress fields with consecutive numbers in visiting order and then looks for them at
// fixed offsets. Two swapped fields, a wrong width or a gap would put a number in the wrong place.
TEST(UserFileFormat, EveryFieldAtItsOffset) {
  UserRecord r;
  // Nineteen letters are the longest name that fits the 20 byte field together with its
  // terminator.
  r.SetName("abcdefghijklmnopqrs");
  uint32_t next = 1000;
  ForEachProgressField(r, [&next](auto& field) {
    // The visitor hands over arrays and single numbers alike. Arrays take one number per element;
    // the unary plus in decltype yields a plain value type to cast to, without the reference.
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>) {
      for (auto& v : field) v = decltype(+v)(next++);
    } else {
      field = decltype(+field)(next++);
    }
  });
  const std::vector<uint8_t> b = EncodeUserRecord(r);
  ASSERT_EQ(b.size(), 172u);
  struct Field {
    size_t offset;
    int width;
    int count;
  };
  // recordSize, nameLength, then scores .. options in file order.
  EXPECT_EQ(Get(b, 0, 2), 172u);
  EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 21), "abcdefghijklmnopqrs");
  EXPECT_EQ(b[21], 0);
  EXPECT_EQ(Get(b, 22, 2), 19u);
  // Offset, width and count of each run. Each run starts where the one before ends, as in 24 + 2 *
  // 5 = 34, and the last ends at 160 + 4 * 3 = 172, the record size.
  const Field fields[] = {{24, 2, 5}, {34, 2, 1},  {36, 4, 5},  {56, 4, 1},  {60, 2, 1},  {62, 2, 1},  {64, 4, 4},
                          {80, 4, 5}, {100, 4, 5}, {120, 4, 4}, {136, 4, 4}, {152, 4, 1}, {156, 4, 1}, {160, 4, 3}};
  uint32_t want = 1000;
  for (const Field& f : fields) {
    for (int i = 0; i < f.count; ++i) {
      EXPECT_EQ(Get(b, f.offset + size_t(i * f.width), f.width), want++) << "offset " << f.offset << " item " << i;
    }
  }
}

// Selecting a known name loads that record into the current user and writes the file again. The
// order stays too: bob is not moved to the head as a new user would be.
TEST_F(UserFileTest, ChoosingAnExistingUserRewritesTheFileUnchanged) {
  UserRecord bob = UserWithScores("bob", {1, 2, 3, 4, 5});
  bob.resumeX = 1234;
  bob.savedMode = 9;
  bob.hawkProgress[2] = 1;
  const std::vector<uint8_t> before = FileOf({NewUserRecord("anna"), bob});
  WriteBytes(Path(), before);
  Read();
  Select("bob");
  EXPECT_EQ(ReadBytes(Path()), before);
  EXPECT_EQ(current_.name, "bob");
  EXPECT_EQ(current_.scores[4], 5);
  EXPECT_EQ(current_.resumeX, 1234u);
  EXPECT_EQ(current_.savedMode, 9);
  EXPECT_EQ(current_.hawkProgress[2], 1u);
}

TEST_F(UserFileTest, NewUsersGoToTheHeadAndCaseMakesADifferentUser) {
  WriteBytes(Path(), FileOf({NewUserRecord("anna"), NewUserRecord("bob")}));
  Read();
  Select("cleo");
  Select("Anna");
  // Each new user goes in front, so the latest is first. "Anna" doesn't match "anna" and gets a
  // record of its own.
  const std::vector<std::string> want = {"Anna", "cleo", "anna", "bob"};
  EXPECT_EQ(NamesInFile(Path()), want);
  EXPECT_EQ(Names(lists_), want);
  Read();
  EXPECT_EQ(Names(lists_), want);
}

TEST_F(UserFileTest, PlayReachesTheChosenUsersRecordOnlyNeverAMerelyTypedName) {
  WriteBytes(Path(), FileOf({NewUserRecord("anna"), NewUserRecord("bob")}));
  const std::vector<uint8_t> annaBefore = EncodeUserRecord(NewUserRecord("anna"));
  Read();
  Select("bob");
  // Stands for play: just the current user changes here, not the lists or the file.
  current_.scores[0] = 44;
  current_.savedMode = 6;
  current_.resumeX = 777;
  // The start screen now has "anna" typed but not chosen, and reads the file.
  Read();
  // The writer isn't given the current user, so bob's new values must already be in the lists when
  // it runs.
  WriteUserFile(Folder(), lists_);
  const DecodedUserFile d = DecodeUserFile(ReadBytes(Path()));
  ASSERT_EQ(d.records.size(), 2u);
  // Whole records are compared, so any progress that slipped into anna's record would show,
  // whichever field it hit.
  EXPECT_EQ(EncodeUserRecord(d.records[0]), annaBefore);
  EXPECT_EQ(d.records[1].scores[0], 44);
  EXPECT_EQ(d.records[1].savedMode, 6);
  EXPECT_EQ(d.records[1].resumeX, 777u);
}

TEST(UserFileScores, SortedByTheSumGreatestFirstAtMostAThousand) {
  UserLists lists;
  // The sums are 120, 250, 180 and 250. The tie between b and d keeps their order in the list.
  for (const UserRecord& r : {UserWithScores("a", {20, 20, 20, 30, 30}), UserWithScores("b", {50, 50, 50, 50, 50}),
                              UserWithScores("c", {30, 30, 40, 40, 40}), UserWithScores("d", {50, 50, 50, 50, 50})}) {
    lists.recordList.push_back(r);
  }
  std::vector<std::string> order;
  for (const UserRecord& r : SortByScore(lists)) order.push_back(r.Name());
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c", "a"}));

  UserLists many;
  // The sum is i % 50 + 100, so users from 1000 on include some of the highest, such as 1049 with
  // 149. None may be shown: the limit takes the first thousand of the list, not the best thousand.
  for (int i = 0; i < 1200; ++i) many.recordList.push_back(UserWithScores(std::to_string(i), {uint16_t(i % 50)}));
  const std::vector<UserRecord> shown = SortByScore(many);
  ASSERT_EQ(shown.size(), 1000u);
  EXPECT_TRUE(
      std::none_of(shown.begin(), shown.end(), [](const UserRecord& r) { return std::stoi(r.Name()) >= 1000; }));
}

// Files the program did not write: what is loaded from each.
struct ReadCase {
  const char* what;
  std::vector<uint8_t> bytes;
  std::vector<std::string> names;  // loaded; empty with `loads` false means the lists stay
  bool loads;
  bool keptAsBad;  // kept beside when the next write replaces it
};

// Works on a copy, so kTwo stays whole for the other cases. The offset counts from the start of
// the file.
std::vector<uint8_t> Patched(std::vector<uint8_t> b, size_t at, uint16_t v) {
  Put16(b, at, v);
  return b;
}
std::vector<uint8_t> Cut(std::vector<uint8_t> b, size_t size) {
  b.resize(size);
  return b;
}

// 16 + 2 * 172 = 360 bytes, the good file that the damaged ones are made from.
const std::vector<uint8_t> kTwo = FileOf({NewUserRecord("anna"), NewUserRecord("bob")});

// A file with a bad header loads nothing, and one with a good header loads its complete records.
// Cutting at 16 + 172 + 100 leaves anna whole and bob partial, so anna alone is loaded. Spare
// bytes at the end don't make a file bad, but a count of 5 with two records does.
std::vector<ReadCase> ReadCases() {
  std::vector<uint8_t> wrongSignature = kTwo;
  wrongSignature[5] = 'x';
  return {
      {"well formed", kTwo, {"anna", "bob"}, true, false},
      {"wrong signature", wrongSignature, {}, false, true},
      {"shorter than a header", Cut(kTwo, 9), {}, false, true},
      {"empty", {}, {}, false, true},
      {"cut inside the second record", Cut(kTwo, 16 + 172 + 100), {"anna"}, true, true},
      {"count larger than the records", Patched(kTwo, 10, 5), {"anna", "bob"}, true, true},
      {"bytes after the records",
       [] {
         auto b = kTwo;
         b.resize(b.size() + 7, 0xEE);
         return b;
       }(),
       {"anna", "bob"},
       true,
       false},
  };
}

TEST_F(UserFileTest, ReadsWhatItCanAndKeepsABadFileBeforeReplacingIt) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Path() + ".bad");
    WriteBytes(Path(), c.bytes);
    lists_ = UserLists{};
    // A marker that no case file holds: if it is still there after reading, the lists were left as
    // they were.
    lists_.recordList.push_back(NewUserRecord("inmemory"));
    lists_.nameList.push_back("inmemory");
    // One host serves all cases and its trace keeps growing, so the lines are counted as a
    // difference.
    const size_t linesBefore = Messages().size();
    Read();
    EXPECT_EQ(Messages().size() - linesBefore, c.keptAsBad ? 1u : 0u) << "a bad file is traced as missing";
    EXPECT_EQ(ReadBytes(Path()), c.bytes) << "reading never changes a file that exists";
    EXPECT_EQ(Names(lists_), c.loads ? c.names : std::vector<std::string>{"inmemory"});
    // Reading leaves even a bad file in place; this write is what replaces it, and so the moment
    // when the copy beside it must appear.
    Select("zoe");
    std::vector<std::string> want = Names(lists_);
    EXPECT_EQ(NamesInFile(Path()), want);
    EXPECT_EQ(want.front(), "zoe");
    EXPECT_EQ(std::filesystem::exists(Path() + ".bad"), c.keptAsBad);
    if (c.keptAsBad) {
      EXPECT_EQ(ReadBytes(Path() + ".bad"), c.bytes);
    }
  }
}

// Field values the program never writes: how each reads.
struct ValueCase {
  const char* what;
  size_t offset;  // within the first record
  uint16_t stored;
  std::string name;
  uint16_t score0;
  uint16_t savedMode;
};

// Values out of range are corrected while decoding: a name length above 19 becomes 19, a score
// above 50 becomes 50, and the saved modes 0, 7 and 28 become 3, the mode of a new user.
TEST(UserFileFormat, OutOfRangeValuesReadInRange) {
  UserRecord longName = NewUserRecord("");
  std::memcpy(longName.name, "abcdefghijklmnopqrst", 20);  // no terminator
  const ValueCase cases[] = {
      {"name length 40", 22, 40, "abcdefghijklmnopqrs", 25, 3},
      {"name length 19", 22, 19, "abcdefghijklmnopqrs", 25, 3},
      {"name length 3", 22, 3, "abc", 25, 3},
      {"score 51", 24, 51, "", 50, 3},
      {"score 65535", 24, 65535, "", 50, 3},
      {"score 50", 24, 50, "", 50, 3},
      {"saved mode 7", 62, 7, "", 25, 3},
      {"saved mode 0", 62, 0, "", 25, 3},
      {"saved mode 28", 62, 28, "", 25, 3},
      {"saved mode 15", 62, 15, "", 25, 15},
      {"saved mode 12", 62, 12, "", 25, 12},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    UserRecord r = longName;
    // The letters stay in the name field, but with length 0 the name reads as empty, so these rows
    // test one field at a time.
    if (c.offset != 22) r.nameLength = 0;
    const std::vector<uint8_t> bytes = Patched(FileOf({r}), 16 + c.offset, c.stored);
    const DecodedUserFile d = DecodeUserFile(bytes);
    ASSERT_EQ(d.records.size(), 1u);
    const UserRecord& got = d.records[0];
    EXPECT_EQ(got.Name(), c.name);
    EXPECT_EQ(got.scores[0], c.score0);
    EXPECT_EQ(got.savedMode, c.savedMode);
    const std::vector<uint8_t> again = EncodeUserRecord(got);
    EXPECT_LE(Get(again, 22, 2), 19u);
    // The name occupies bytes 2 to 21 of the record, so byte 21 is the last place for its
    // terminator.
    EXPECT_EQ(again[21], 0) << "the name stays inside its field, terminated";
  }
}

TEST_F(UserFileTest, AFileThatCannotBeReadIsNeverTruncated) {
  // A folder in the file's place cannot be read, also by root.
  std::filesystem::create_directory(Path());
  // Content inside the folder lets the end of the test prove that it was moved aside whole and not
  // deleted.
  WriteBytes(Path() + "/inside", {1, 2, 3});
  lists_.recordList.push_back(NewUserRecord("inmemory"));
  lists_.nameList.push_back("inmemory");
  Read();
  EXPECT_EQ(Names(lists_), std::vector<std::string>{"inmemory"});
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"missing " + Path(), "message Velmora | file can't open -> ok"}));
  // Writing still succeeds: the folder moves to the .bad name, and a real file with the users in
  // memory takes its place.
  Select("zoe");
  EXPECT_EQ(NamesInFile(Path()), (std::vector<std::string>{"zoe", "inmemory"}));
  EXPECT_EQ(ReadBytes(Path() + ".bad/inside"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(UserFileTest, AFileWithoutReadPermissionIsNeverTruncated) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::vector<uint8_t> before = kTwo;
  WriteBytes(Path(), before);
  ::chmod(Path().c_str(), 0);
  // Permission is taken away for this call alone and given back before the comparison, which has
  // to read the file itself.
  Read();
  ::chmod(Path().c_str(), 0644);
  EXPECT_EQ(ReadBytes(Path()), before);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"missing " + Path(), "message Velmora | file can't open -> ok"}));
}

TEST_F(UserFileTest, AFolderThatCannotBeMadeReportsCreateFailed) {
  WriteBytes(folder_ / "plain", {1});
  // "plain" is an ordinary file, so no folder can be made below it, not even by root.
  const std::string blocked = folder_ / "plain/sub";
  ReadUserFile(blocked, current_, lists_);
  SelectUser(blocked, "anna", current_, lists_);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"message Velmora | file create failed -> ok",
                                                  "message Velmora | file create failed -> ok"}));
  // The failed write doesn't undo the choice: anna is the current user and in the list, though
  // nothing reached the disk.
  EXPECT_EQ(current_.name, "anna");
  EXPECT_EQ(Names(lists_), std::vector<std::string>{"anna"});
}

// Kills a child process at every step of replacing the file while it adds
// a user; whatever the moment, the file holds every user it held before.
int g_killAtStep = -1;
// SIGKILL can't be caught, so no destructor or flush runs after it and the disk keeps just what
// that step had left.
void KillAtStep(int step) {
  if (step == g_killAtStep) ::raise(SIGKILL);
}

TEST_F(UserFileTest, AKillAtAnyMomentOfAWriteLosesNoUser) {
  for (const bool badBefore : {false, true}) {
    SCOPED_TRACE(badBefore ? "replacing a cut file" : "replacing a good file");
    std::vector<uint8_t> before = FileOf({NewUserRecord("anna"), NewUserRecord("bob"), NewUserRecord("cleo")});
    // One byte less makes cleo's record incomplete, so this pass starts with two users that must
    // survive instead of three.
    if (badBefore) before.resize(before.size() - 1);
    const size_t usersBefore = DecodeUserFile(before).records.size();
    bool finished = false;
    int kills = 0;
    // Each round kills one step later, until the child gets through the whole write. The limit of
    // 100 ends the loop if that never happens.
    for (int step = 0; !finished && step < 100; ++step) {
      WriteBytes(Path(), before);
      std::filesystem::remove(Path() + ".bad");
      // Done before the fork, so the child starts with its own copy of the lists and its selection
      // leaves the parent's state alone.
      Read();
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        g_killAtStep = step;
        plat::SetReplaceStepHookForTesting(KillAtStep);
        // If the hook doesn't fire, the child leaves through _exit, which runs no destructors and
        // so doesn't delete the folder the parent still needs.
        Select("dora");
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      finished = WIFEXITED(status);
      kills += WIFSIGNALED(status) ? 1 : 0;
      const std::vector<std::string> names = NamesInFile(Path());
      // A kill may come before or after the new file takes the old one's place, so both the old
      // users alone and the old users with dora are accepted.
      EXPECT_GE(names.size(), usersBefore) << "killed at step " << step;
      EXPECT_TRUE(finished || WIFSIGNALED(status));
      if (finished) {
        EXPECT_EQ(names.front(), "dora");
      }
      // The next run reads and writes normally over what was left.
      UserLists fresh;
      ReadUserFile(Folder(), current_, fresh);
      EXPECT_GE(fresh.recordList.size(), usersBefore);
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(kills, 7) << "open, header, four records, flush";
  }
}

}  // namespace
