// The lesson file's reader, one small input per row.
#include "lessons/teach_ini.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Ends in a backslash because folders are appended to it directly. Only the print files are built
// from this root; the other expected paths are relative.
const std::string kRoot = "D:\\";
const std::string kPrint = kRoot + "paperres\\Print\\TchPrn\\";

// Twelve field lines of a plain lesson with three steps.
std::vector<std::string> Fields() {
  return {"T.rr",  "Name", "a.jpg,b.bmp", "L.avi",    "P.rr",          "E.rr",
          "E.bmp", "End",  "3",           "10,20,30", "s1,s2,s3,done", "Th.rr,p1.jpg,p2.jpg"};
}

// Wraps the fields in their keywords. Some rows cut the result by character count, so the keyword
// and line-end lengths matter: "[BEGIN]" and a newline are 8 characters, "[END]" and a newline 6.
std::string Block(const std::vector<std::string>& fields, const std::string& eol = "\n") {
  std::string out = "[BEGIN]" + eol;
  for (const std::string& f : fields) out += f + eol;
  return out + "[END]" + eol;
}

// A plain lesson with one line replaced. The index is not checked and must be 0 to 11.
std::vector<std::string> With(int field, const std::string& value) {
  std::vector<std::string> f = Fields();
  f[size_t(field)] = value;
  return f;
}

// One row of the table: the input text and a check on the result. The check receives the whole
// lesson array, since several rows hold more than one block or expect a lesson at a later index.
struct Case {
  const char* name;
  std::string text;
  std::function<void(const TeachLessons&)> check;
};

// The expected result of an unchanged Fields(); the two have to be edited together. Many rows use
// it to show that their oddity in the text had no effect.
void ExpectPlainLesson(const TeachLesson& l) {
  EXPECT_EQ(l.stepTilesPath, "..\\paperres\\teach\\T.rr");
  EXPECT_EQ(l.nameSoundPath, "..\\wav\\teach\\Name");
  EXPECT_EQ(l.printFile[0], kPrint + "a.jpg");
  EXPECT_EQ(l.printFile[1], kPrint + "b.bmp");
  EXPECT_EQ(l.stepVideoPath, "..\\paperres\\teach\\StepAvi\\L.avi");
  EXPECT_EQ(l.stepPanelPath, "..\\paperres\\teach\\P.rr");
  EXPECT_EQ(l.endPicturesPath, "..\\paperres\\teach\\E.rr");
  EXPECT_EQ(l.endImagePath, "..\\paperres\\teach\\E.bmp");
  EXPECT_EQ(l.endSoundPath, "..\\wav\\teach\\End");
  EXPECT_EQ(l.stepCount, 3);
  EXPECT_EQ(l.stepFrames, (std::vector<int>{10, 20, 30}));
  // Three steps need four sounds, the last being the closing one.
  EXPECT_EQ(l.stepSoundPaths, (std::vector<std::string>{"..\\wav\\teach\\s1", "..\\wav\\teach\\s2",
                                                        "..\\wav\\teach\\s3", "..\\wav\\teach\\done"}));
  EXPECT_EQ(l.thumbnailsPath, "..\\paperres\\teach\\Th.rr");
  // There are five slots whatever the step count, and the unused ones are empty strings.
  EXPECT_EQ(l.stepPrintFiles, (std::vector<std::string>{kPrint + "p1.jpg", kPrint + "p2.jpg", "", "", ""}));
}

// Tells a lesson the reader never filled from one it did. An empty printFile is a usable sign
// because a block that was read marks an absent diagram as "NULL".
bool Untouched(const TeachLesson& l) {
  return l.stepTilesPath.empty() && l.stepCount == 0 && l.printFile[0].empty() && l.stepFrames.empty();
}

std::vector<Case> Cases() {
  std::vector<std::string> commented = Fields();
  // The later position is inserted first, so that the blank line added at 2 does not shift it. The
  // comment ends up just before the panel line and the blank line before the diagrams.
  commented.insert(commented.begin() + 4, "-- the panel comes next");
  commented.insert(commented.begin() + 2, "");
  std::vector<std::string> extra = Fields();
  extra.push_back("one line too many");
  std::vector<std::string> missing = Fields();
  missing.resize(8);
  const std::string longValue(600, 'x');
  std::string thirtyThree;
  // Two blocks more than the 31 lessons the reader takes, to show that the surplus is dropped
  // without harm to lesson 30.
  for (int i = 0; i < 33; ++i) thirtyThree += Block(Fields());

  // Some rows trim a block by length. substr(11) removes "[BEGIN]" with its four-character line
  // end, substr(8) removes it with a plain newline, and the unclosed block loses the 6 characters
  // of its "[END]" line. The last row gives its literal's length explicitly, because the zero byte
  // inside would otherwise end the string early.
  return {
      {"a plain block", Block(Fields()), [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"CR LF lines, blanks and tabs round the values", "  [BEGIN]  \r\n" + Block(Fields(), " \t\r\n").substr(11),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"comments and blank lines inside the block do not shift the fields", "-- lessons\n\n" + Block(commented),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"keywords in any case with text after them", "[begin] hawk\n" + Block(Fields()).substr(8, std::string::npos),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"six characters of the keyword are an ordinary line", "[BEGIN\n" + Block(With(0, "U.rr")),
       [](const TeachLessons& ls) {
         // The broken keyword stands before the real "[BEGIN]", outside a block, so it does not
         // take the place of field 0.
         EXPECT_EQ(ls[0].stepTilesPath, "..\\paperres\\teach\\U.rr");
         EXPECT_EQ(ls[0].nameSoundPath, "..\\wav\\teach\\Name");
       }},
      {"a line of 600 characters is one of 511 and one of 89", Block(With(0, longValue)),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].stepTilesPath, "..\\paperres\\teach\\" + std::string(511, 'x'));
         // The remaining 600 - 511 = 89 characters count as a line of their own and become field
         // 1, which pushes each later field down by one.
         EXPECT_EQ(ls[0].nameSoundPath, "..\\wav\\teach\\" + std::string(89, 'x'));
       }},
      {"lines after field 11 are ignored", Block(extra), [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"a block missing its last lines keeps arrays matching its step count", Block(missing),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].stepCount, 0);
         EXPECT_TRUE(ls[0].stepFrames.empty());
         // With 0 steps only the closing sound's slot is left; the sounds always number one more
         // than the steps.
         EXPECT_EQ(ls[0].stepSoundPaths.size(), 1u);
         EXPECT_EQ(ls[0].stepPrintFiles.size(), 5u);
         EXPECT_TRUE(ls[0].thumbnailsPath.empty());
       }},
      {"a non-numeric step count is 0", Block(With(8, "three")),
       [](const TeachLessons& ls) {
         // The frame line still lists three values, but the arrays follow the step count and not
         // the values found.
         EXPECT_EQ(ls[0].stepCount, 0);
         EXPECT_TRUE(ls[0].stepFrames.empty());
       }},
      {"non-numeric frame tokens count 0, missing ones too, conversion stops at a letter", Block(With(9, "x, 7,12b")),
       [](const TeachLessons& ls) {
         // "x" gives 0, the blank before 7 is skipped, and "12b" gives 12.
         EXPECT_EQ(ls[0].stepFrames, (std::vector<int>{0, 7, 12}));
       }},
      {"fewer frame values than steps", Block(With(9, "5")),
       [](const TeachLessons& ls) {
         // Steps without a value of their own are filled up with 0.
         EXPECT_EQ(ls[0].stepFrames, (std::vector<int>{5, 0, 0}));
       }},
      {"counts are bounded", Block(With(8, "100000")) + Block(With(8, "-4")) + Block(With(9, "-5,99999999999999,7")),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].stepCount, kMaxLessonSteps);
         EXPECT_EQ(ls[0].stepFrames.size(), size_t(kMaxLessonSteps));
         // The bound applies before the arrays are sized, so they follow the limited count and not
         // 100000.
         EXPECT_EQ(ls[0].stepSoundPaths.size(), size_t(kMaxLessonSteps) + 1);
         EXPECT_EQ(ls[1].stepCount, 0);
         EXPECT_EQ(ls[2].stepFrames[0], 0);
         // The value too large for an int has to come out positive and no higher than 100000; the
         // test leaves the exact result open.
         EXPECT_GT(ls[2].stepFrames[1], 0);
         EXPECT_LE(ls[2].stepFrames[1], 100000);
         // A bad value must not spoil the one after it.
         EXPECT_EQ(ls[2].stepFrames[2], 7);
       }},
      {"more values than the model holds are ignored",
       Block(With(2, "a.jpg,b.bmp,c.bmp")) + Block(With(11, "Th.rr,1,2,3,4,5,6,7")) + Block(With(10, "a,b,c,d,e,f")),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].printFile[1], kPrint + "b.bmp");
         EXPECT_EQ(ls[1].stepPrintFiles.size(), 5u);
         // The first token is the thumbnails file, so 1 to 5 fill the five slots and 6 and 7 are
         // dropped.
         EXPECT_EQ(ls[1].stepPrintFiles[4], kPrint + "5");
         // Three steps take four sounds, a to d; e and f are dropped.
         EXPECT_EQ(ls[2].stepSoundPaths.size(), 4u);
         EXPECT_EQ(ls[2].stepSoundPaths[3], "..\\wav\\teach\\d");
       }},
      {"blocks past the 31st are ignored", thirtyThree, [](const TeachLessons& ls) { ExpectPlainLesson(ls[30]); }},
      {"a stray [END] outside a block skips a lesson", "[END]\n" + Block(Fields()),
       [](const TeachLessons& ls) {
         // Each "[END]" moves on to the next lesson even when no block was open, so the real block
         // lands in lesson 1.
         EXPECT_TRUE(Untouched(ls[0]));
         ExpectPlainLesson(ls[1]);
       }},
      {"as many lessons as [END] lines, with a newline after the last", Block(Fields()) + Block(Fields()) + "\n",
       [](const TeachLessons& ls) {
         ExpectPlainLesson(ls[1]);
         EXPECT_TRUE(Untouched(ls[2]));
       }},
      {"a second [BEGIN] restarts the fields", "[BEGIN]\nfirst.rr\n" + Block(Fields()),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"fields outside a block are ignored", "T2.rr\nName2\n" + Block(Fields()),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"one diagram leaves the second slot NULL", Block(With(2, "a.jpg")),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].printFile[0], kPrint + "a.jpg");
         // An absent diagram is the text "NULL", not an empty string.
         EXPECT_EQ(ls[0].printFile[1], "NULL");
       }},
      {"two diagrams and a trailing comma", Block(With(2, "a.jpg,b.bmp,")),
       [](const TeachLessons& ls) { EXPECT_EQ(ls[0].printFile[1], kPrint + "b.bmp"); }},
      {"a blank after a comma stays part of the name", Block(With(2, "a.jpg, b.bmp")),
       [](const TeachLessons& ls) { EXPECT_EQ(ls[0].printFile[1], kPrint + " b.bmp"); }},
      {"empty comma tokens name nothing and keep the others in place",
       Block(With(2, ",b.bmp")) + Block(With(9, "5,,6")) + Block(With(10, "a,,c,d")) + Block(With(11, ",,p2.jpg")),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].printFile[0], "NULL");
         EXPECT_EQ(ls[0].printFile[1], kPrint + "b.bmp");
         // The empty token counts as 0 and keeps its place, so 6 stays with step 2.
         EXPECT_EQ(ls[1].stepFrames, (std::vector<int>{5, 0, 6}));
         EXPECT_EQ(ls[2].stepSoundPaths[1], "NULL");
         EXPECT_EQ(ls[2].stepSoundPaths[2], "..\\wav\\teach\\c");
         // An empty token gives an empty path, not the bare folder.
         EXPECT_TRUE(ls[3].thumbnailsPath.empty());
         // Absent step pictures are empty strings, unlike diagrams and sounds, which become
         // "NULL".
         EXPECT_EQ(ls[3].stepPrintFiles[0], "");
         EXPECT_EQ(ls[3].stepPrintFiles[1], kPrint + "p2.jpg");
       }},
      {"an end page named null in any case is absent and kept as written",
       Block(With(5, "nullpage")) + Block(With(7, "Null")),
       [](const TeachLessons& ls) {
         // Only the first four letters are compared, so "nullpage" counts as absent too. Such a
         // value gets no folder in front.
         EXPECT_EQ(ls[0].endPicturesPath, "nullpage");
         EXPECT_EQ(ls[1].endSoundPath, "Null");
       }},
      {"a step sound null in lower case is stored as NULL, others keep their case", Block(With(10, "null,Fold,NuLL,x")),
       [](const TeachLessons& ls) {
         // Unlike the end page's values, step sounds are normalised to upper-case "NULL".
         EXPECT_EQ(ls[0].stepSoundPaths[0], "NULL");
         EXPECT_EQ(ls[0].stepSoundPaths[1], "..\\wav\\teach\\Fold");
         EXPECT_EQ(ls[0].stepSoundPaths[2], "NULL");
       }},
      {"a single thumbnail token without a comma", Block(With(11, "Th.rr")),
       [](const TeachLessons& ls) {
         EXPECT_EQ(ls[0].thumbnailsPath, "..\\paperres\\teach\\Th.rr");
         EXPECT_EQ(ls[0].stepPrintFiles, std::vector<std::string>(5));
       }},
      {"an unclosed last block still counts", Block(Fields()).substr(0, Block(Fields()).size() - 6),
       [](const TeachLessons& ls) { ExpectPlainLesson(ls[0]); }},
      {"bytes that are not text do not crash the reader", std::string("[BEGIN]\n\xff\xfe\x00\x01\n", 12) + "\n[END]\n",
       [](const TeachLessons& ls) { EXPECT_EQ(ls[0].stepCount, 0); }},
  };
}

TEST(TeachIniReader, ReadsEachSmallInputAsItsRowSays) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new array for each row, so that no lesson read by an earlier one can satisfy a check.
    TeachLessons lessons;
    ParseTeachIni(c.text, kRoot, lessons);
    c.check(lessons);
  }
}

TEST(TeachIniReader, AMissingFileLeavesTheLessonsEmpty) {
  TeachLessons lessons;
  // Failure is reported by the return value, and the lessons passed in stay as they were
  // constructed.
  EXPECT_FALSE(ReadTeachIniFile("/nonexistent/Teach.ini", kRoot, lessons));
  for (const TeachLesson& l : lessons) EXPECT_TRUE(Untouched(l));
}

}  // namespace
