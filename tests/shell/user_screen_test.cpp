// The start screen on a generated tree, headless and on the virtual clock:
// name typing, the list, the buttons' rules, the score page, hover
// narration and the guided tour.
#include "shell/user_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/sound_manager.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/system.h"
#include "shell/main_wnd.h"
#include "shell/user_file_format.h"
#include "tests/shell/main_wnd_fixture.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

// Exercises a start screen by calling its key, click and hover handlers directly, with frames run
// by hand. Tests that need known users write the user file before the screen is entered, then
// enter, usually through a helper that also stops the tour, and act by key or click. Results are
// read from the screen, from the main window's mode, sub-mode and current user, from the decoded
// user file, and from sound and message lines in a captured trace. Typed name, page and tour state
// live in the screen between steps, so the order of calls within a test matters.
constexpr plat::Point Centre(UserScreenControl c) {
  return {(kUserScreenRects[c].left + kUserScreenRects[c].right) / 2,
          (kUserScreenRects[c].top + kUserScreenRects[c].bottom) / 2};
}

// Gives all five scores the same value, so the sum is five times `each`: 40 makes 200.
UserRecord RecordWithScores(const std::string& name, uint16_t each, uint16_t savedMode = ModeHawk) {
  UserRecord r = NewUserRecord(name);
  for (uint16_t& s : r.scores) s = each;
  r.savedMode = savedMode;
  return r;
}

// Holds the steps the tests share: preparing the user file, moving the clock frame by frame, and
// reaching the screen in a known state.
class UserScreenTest : public MainWndOnTree {
 protected:
  // The header carries the record count and the records follow in the order given, so a test can
  // later expect `records[0]` to be the first user it passed.
  void WriteUsers(const std::vector<UserRecord>& users) {
    std::vector<uint8_t> bytes = EncodeUserFileHeader(users.size());
    for (const UserRecord& r : users) {
      const std::vector<uint8_t> one = EncodeUserRecord(r);
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // The folder need not exist yet; when it does, as on the later passes of a test that writes
    // several files, this changes nothing.
    std::filesystem::create_directories(Home());
    shelltest::WriteBytes(UserFile(), bytes);
  }

  std::string UserFile() const { return Home() + "/" + kUserFileName; }
  CUserScreen& Screen() { return *wnd_->m_pUserScreen; }

  // The start screen's frames, each more than 20 ms after the last.
  void Frame() {
    // The clock moves before the update, so the frame already sees the new time.
    plat::clock::AdvanceVirtual(21);
    wnd_->UpdateFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until `done` holds, at most `limitMs` of the clock.
  bool FramesUntil(const std::function<bool()>& done, int limitMs = 60000) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default limit allows 2858 frames of 21 ms.
    for (int t = 0; t < limitMs; t += 21) {
      if (done()) return true;
      Frame();
    }
    // The last frame may have been the one that made it true.
    return done();
  }

  // The start screen entered, with its tour stopped by a key.
  void EnterWithoutTour() {
    // This only asks for the screen; the frame below is what enters it.
    wnd_->m_nScreenMode = ModeStart;
    wnd_->m_nSubMode = SubStory;
    Frame();
    // A fatal assert leaves just the function it stands in, and needs that function to return
    // void.
    ASSERT_TRUE(Screen().Entered());
    // The tour starts by itself on the first visit but not on later ones, so there may be nothing
    // to stop. The running tour swallows the key, so no "x" lands in the typed name.
    if (Screen().TourRunning()) {
      Screen().OnKey('X', 1, 0);
      Frame();
    }
    ASSERT_FALSE(Screen().TourRunning());
  }

  // Goes straight to the screen's handler and runs no frame, so a test sees what the click itself
  // did.
  void Click(UserScreenControl c) {
    const plat::Point p = Centre(c);
    Screen().OnClick(0, p.x, p.y);
  }
  // Keys arrive as key codes, which for letters are the capitals: "ann" is sent as A, N, N, and
  // the screen's typed name comes back in small letters.
  void Type(const std::string& letters) {
    for (char ch : letters) Screen().OnKey(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch, 1, 0);
  }
  void PointAt(int x, int y) { Screen().UpdateHover(x, y); }

  // Reads and decodes the file anew at each call, so the result shows the file as it was at that
  // moment.
  DecodedUserFile FileOnDisk() const { return DecodeUserFile(shelltest::ReadBytes(UserFile())); }
};

TEST_F(UserScreenTest, TheFirstVisitLoadsTheListPageAndStartsTheTourAndTheMusic) {
  WriteUsers({RecordWithScores("bob", 10)});
  wnd_->m_nScreenMode = ModeStart;
  wnd_->m_nSubMode = SubMiniGame;  // the visit resets the sub-mode and the stack
  wnd_->m_nSubModeDepth = 2;
  wnd_->m_bPopSubMode = 1;
  Screen().Enter(wnd_);
  EXPECT_TRUE(Screen().Entered());
  // Entering again during the same visit returns 0, and the checks that follow must still hold
  // after it.
  EXPECT_EQ(Screen().Enter(wnd_), 0);
  EXPECT_TRUE(Screen().OnUserListPage());
  EXPECT_TRUE(Screen().TourRunning());
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 0);
  EXPECT_EQ(wnd_->m_bPopSubMode, 0);
  EXPECT_EQ(Screen().Names(), (std::list<std::string>{"bob"}));
  EXPECT_TRUE(wnd_->m_pSoundManager->IsPlaying("..\\wav\\demouser\\main.wav"));
  // The cursor stays hidden while the tour runs and comes back when it ends.
  EXPECT_FALSE(CDirectCursor::IsShown());
}

TEST_F(UserScreenTest, NameTyping) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"letters then backspace", {'A', 'B', plat::vk::Back}, "a"},
      {"delete removes the last letter too", {'C', 'A', 'T', plat::vk::Delete}, "ca"},
      {"an eleventh letter is ignored", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "abcdefghij"},
      {"digits and other keys are ignored", {'1', '9', ' ', plat::vk::Return, plat::vk::Tab, 'Q'}, "q"},
      {"backspace on an empty name", {plat::vk::Back, plat::vk::Delete, 'Z'}, "z"},
  };
  EnterWithoutTour();
  // The cases share one visit, so the name left by the case before is removed letter by letter
  // first.
  for (const Case& c : cases) {
    while (!Screen().TypedName().empty()) Screen().OnKey(plat::vk::Back, 1, 0);
    for (int k : c.keys) Screen().OnKey(k, 1, 0);
    EXPECT_EQ(Screen().TypedName(), c.name) << c.what;
  }
}

TEST_F(UserScreenTest, KeysDoNothingOnTheScorePage) {
  EnterWithoutTour();
  Type("ab");
  Click(CtlScore);
  ASSERT_FALSE(Screen().OnUserListPage());
  Type("cd");
  // With "ab" typed before, letters getting through would leave "abcd", the backspace alone "a",
  // and both together "abc"; just an untouched "ab" passes.
  Screen().OnKey(plat::vk::Back, 1, 0);
  EXPECT_EQ(Screen().TypedName(), "ab");
}

TEST_F(UserScreenTest, TheTourEndsAtAKeyOrAClickAndThatIsAllTheyDo) {
  wnd_->m_nScreenMode = ModeStart;
  Frame();
  ASSERT_TRUE(Screen().TourRunning());
  Screen().OnKey('A', 1, 0);
  // The key that stops the tour is used up by it and types nothing.
  EXPECT_EQ(Screen().TypedName(), "");
  Frame();
  EXPECT_FALSE(Screen().TourRunning());
  EXPECT_TRUE(CDirectCursor::IsShown());

  // A click in the tour area runs it again; a click on the score button
  // then only stops it.
  Click(CtlTourArea);
  EXPECT_TRUE(Screen().TourRunning());
  Click(CtlScore);
  // Still the list page: the click ended the tour and did not reach the score button.
  EXPECT_TRUE(Screen().OnUserListPage());
  Frame();
  EXPECT_FALSE(Screen().TourRunning());
}

TEST_F(UserScreenTest, TheTourSpeaksEachControlInTurnAndThenEnds) {
  TraceCapture trace;
  wnd_->m_nScreenMode = ModeStart;
  Frame();
  ASSERT_TRUE(Screen().TourRunning());
  // The virtual clock lets the whole tour play out here without real waiting, within the default
  // limit of 60000 ms.
  ASSERT_TRUE(FramesUntil([&] { return !Screen().TourRunning(); }));
  std::vector<std::string> spoken;
  for (const std::string& l : trace.Lines()) {
    // The prefix keeps the tour's speech and leaves out the music, which is also a sound from the
    // same folder.
    if (l.rfind("sound ..\\wav\\demouser\\sc_", 0) == 0) spoken.push_back(l);
  }
  // The order is that of the tour, not of the file numbers: 05 comes before 04.
  const std::vector<std::string> expected = {
      "sound ..\\wav\\demouser\\sc_03.wav loop=0 music=0", "sound ..\\wav\\demouser\\sc_05.wav loop=0 music=0",
      "sound ..\\wav\\demouser\\sc_04.wav loop=0 music=0", "sound ..\\wav\\demouser\\sc_06.wav loop=0 music=0",
      "sound ..\\wav\\demouser\\sc_07.wav loop=0 music=0", "sound ..\\wav\\demouser\\sc_08.wav loop=0 music=0"};
  EXPECT_EQ(spoken, expected);
  EXPECT_TRUE(CDirectCursor::IsShown());
  // The next visit does not start it again by itself.
  Click(CtlTeach);
  // Undoes by hand the sub-mode and depth the teach button set, without going through the pop
  // rule.
  wnd_->m_nSubMode = SubStory;
  wnd_->m_nSubModeDepth = 0;
  Frame();
  EXPECT_TRUE(Screen().Entered());
  EXPECT_FALSE(Screen().TourRunning());
}

// Six names with four in view leave 2 as the highest top.
TEST_F(UserScreenTest, TheArrowsScrollTheNamesNoFurtherThanTheLastFour) {
  std::vector<UserRecord> six;
  for (const char* n : {"ann", "ben", "cid", "dot", "eve", "fay"}) six.push_back(RecordWithScores(n, 25));
  WriteUsers(six);
  EnterWithoutTour();
  Click(CtlNamesUp);
  EXPECT_EQ(Screen().ListTop(), 0);
  for (int i = 0; i < 4; ++i) Click(CtlNamesDown);
  EXPECT_EQ(Screen().ListTop(), 2);  // top + 4 < 6
  // One click up moves at once from 2 to 1, so the surplus clicks down were dropped and not saved
  // up.
  Click(CtlNamesUp);
  EXPECT_EQ(Screen().ListTop(), 1);
}

TEST_F(UserScreenTest, PickingANameFromTheList) {
  WriteUsers({RecordWithScores("ann", 25), RecordWithScores("ben", 25)});
  EnterWithoutTour();
  struct Case {
    int x, y;
    std::string name;
  };
  // The cases run in order on one visit and build on each other: the same point between rows gives
  // "" at first and "ann" at the end, because a miss leaves the typed name as it was.
  const Case cases[] = {
      {200, 192, ""},     // between rows 0 and 1
      {200, 300, ""},     // row 3: no fourth name
      {200, 200, "ben"},  // row 1
      {140, 150, "ann"},  // row 0
      {200, 192, "ann"},  // between rows again: the name stays
  };
  for (const Case& c : cases) {
    Screen().OnClick(0, c.x, c.y);
    EXPECT_EQ(Screen().TypedName(), c.name) << c.x << "," << c.y;
  }
}

// With nothing typed, neither button may change the mode, leave the screen or ask for the video.
TEST_F(UserScreenTest, GameAndStoryNeedAName) {
  EnterWithoutTour();
  Click(CtlGame);
  Click(CtlStory);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeStart);
  EXPECT_TRUE(Screen().Entered());
  EXPECT_EQ(wnd_->m_bStoryVideoPending, 0);
}

TEST_F(UserScreenTest, GameResumesTheChosenUsersSavedScene) {
  WriteUsers({RecordWithScores("ann", 30, ModeFrog)});
  EnterWithoutTour();
  Type("ann");
  Click(CtlGame);
  // No frame runs after the click: the mode, the user's name and the record are all set by the
  // click itself.
  EXPECT_EQ(wnd_->m_nScreenMode, ModeFrog);
  EXPECT_EQ(wnd_->m_strUserName, "ann");
  EXPECT_EQ(wnd_->m_currentUser.name, "ann");
  EXPECT_EQ(wnd_->m_currentUser.scores[0], 30);
  EXPECT_FALSE(Screen().Entered());
}

TEST_F(UserScreenTest, StoryChoosesTheUserAndAsksForTheStoryVideo) {
  EnterWithoutTour();
  // No record was written for this name, so choosing it has to create one, and the file must hold
  // it as soon as the button is clicked.
  Type("kim");
  Click(CtlStory);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeDemo);
  EXPECT_EQ(wnd_->m_bStoryVideoPending, 1);
  EXPECT_EQ(wnd_->m_bVideoOwnsPalette, 1);
  EXPECT_FALSE(CDirectCursor::IsShown());
  EXPECT_EQ(wnd_->m_currentUser.name, "kim");
  const DecodedUserFile file = FileOnDisk();
  ASSERT_EQ(file.records.size(), 1u);
  EXPECT_EQ(file.records[0].Name(), "kim");
}

TEST_F(UserScreenTest, QuitPlaysTheEndingOfTheScoreSum) {
  struct Case {
    uint16_t each;  // every one of the five scores
    int mode;
  };
  // The sums are 200, 195, 125 and 120, so the cases stand on both sides of each change of ending:
  // high to middle between 200 and 195, middle to low between 125 and 120.
  const Case cases[] = {{40, ModeEndingHigh}, {39, ModeEndingMiddle}, {25, ModeEndingMiddle}, {24, ModeEndingLow}};
  for (const Case& c : cases) {
    WriteUsers({RecordWithScores("ann", c.each)});
    wnd_->m_currentUser = DefaultCurrentUser();  // else the last case's play would refresh ann
    wnd_->m_nScreenMode = ModeStart;
    // A typed name outlives its visit, so it is cleared below; otherwise the second pass would
    // type "annann" and choose another user.
    EnterWithoutTour();
    while (!Screen().TypedName().empty()) Screen().OnKey(plat::vk::Back, 1, 0);
    Type("ann");
    Click(CtlQuit);
    EXPECT_EQ(wnd_->m_nScreenMode, c.mode) << 5 * c.each;
    EXPECT_FALSE(Screen().Entered());
  }
}

TEST_F(UserScreenTest, QuitWithANewNameSavesTheNewUserAndPlaysTheMiddleEnding) {
  EnterWithoutTour();
  Type("neo");
  Click(CtlQuit);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeEndingMiddle);  // 5 x 25 = 125
  // An ending takes the palette for its video, unlike the plain quit without a name, which leaves
  // this at 0.
  EXPECT_EQ(wnd_->m_bVideoOwnsPalette, 1);
  const DecodedUserFile file = FileOnDisk();
  ASSERT_EQ(file.records.size(), 1u);
  EXPECT_EQ(file.records[0].Name(), "neo");
}

TEST_F(UserScreenTest, QuitWithoutANameSavesTheListAndCloses) {
  WriteUsers({RecordWithScores("ann", 25), RecordWithScores("ben", 25)});
  EnterWithoutTour();
  Click(CtlQuit);
  // With no name there is no score sum to judge, so no ending plays and the program goes straight
  // to quitting.
  EXPECT_EQ(wnd_->m_nScreenMode, ModeQuit);
  EXPECT_EQ(wnd_->m_bVideoOwnsPalette, 0);
  EXPECT_EQ(FileOnDisk().records.size(), 2u);
}

TEST_F(UserScreenTest, TeachOpensTheModelsAndTheWayBackReloadsWithTheMusicRestarted) {
  EnterWithoutTour();
  Click(CtlTeach);
  EXPECT_EQ(wnd_->m_nSubMode, SubModels);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 1);
  EXPECT_FALSE(Screen().Entered());
  // The way back: the pop rule stops every sound.
  wnd_->m_bPopSubMode = 1;
  // The way back takes two frames: this one pops the sub-mode, the next one enters the screen.
  Frame();
  ASSERT_EQ(wnd_->m_nSubMode, SubStory);
  Frame();
  EXPECT_TRUE(Screen().Entered());
  // The pop has silenced everything, so music heard now was started by the new visit.
  EXPECT_TRUE(wnd_->m_pSoundManager->IsPlaying("..\\wav\\demouser\\main.wav"));
}

TEST_F(UserScreenTest, ATypedNameThatWasNeverChosenKeepsItsRecordAcrossTheTeachScreen) {
  WriteUsers({RecordWithScores("bob", 10, ModeBear)});
  // Kept as raw bytes, so a change to any field, to the order or to the count would show in the
  // comparison at the end.
  const std::vector<uint8_t> before = shelltest::ReadBytes(UserFile());
  EnterWithoutTour();
  Type("bob");
  Click(CtlTeach);
  wnd_->m_bPopSubMode = 1;
  // One frame for the pop and one for entering again. The current user is not bob, since neither
  // game nor story was clicked, so nothing of that user may be written over bob's record on
  // return.
  Frames(2);
  ASSERT_TRUE(Screen().Entered());
  Screen().WriteUserFile();
  EXPECT_EQ(shelltest::ReadBytes(UserFile()), before);
  EXPECT_EQ(Screen().TypedName(), "bob");  // the typed name outlives the visit
}

TEST_F(UserScreenTest, ReturningFromPlayRefreshesTheChosenUsersRecord) {
  WriteUsers({RecordWithScores("bob", 10, ModeHawk), RecordWithScores("amy", 20)});
  EnterWithoutTour();
  Type("bob");
  Click(CtlGame);
  // Changes the current user in the window, not the screen's list; the values reach the file in
  // two steps, taken over when the screen is entered again and written when quit is clicked.
  wnd_->m_currentUser.scores[2] = 44;  // play
  wnd_->m_currentUser.savedMode = ModeFrog;
  wnd_->m_nScreenMode = ModeStart;
  Frame();
  Click(CtlQuit);
  const DecodedUserFile file = FileOnDisk();
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].scores[2], 44);
  EXPECT_EQ(file.records[0].savedMode, ModeFrog);
  // Amy's record must stay as it was: the refresh touches the chosen user alone. Bob also keeps
  // his first place in the file.
  EXPECT_EQ(file.records[1].scores[2], 20);
}

TEST_F(UserScreenTest, TheScorePageListsUsersByScoreAndScrolls) {
  std::vector<UserRecord> users;
  const uint16_t each[] = {5, 30, 10, 50, 20, 40};
  // Makes the users "a" to "f", so "d" for example has 50 for every score.
  for (int i = 0; i < 6; ++i) users.push_back(RecordWithScores(std::string(1, char('a' + i)), each[i]));
  WriteUsers(users);
  EnterWithoutTour();
  Click(CtlScore);
  EXPECT_FALSE(Screen().OnUserListPage());
  Click(CtlScoreUp);
  EXPECT_EQ(Screen().ScoreTop(), 0);
  // Six users stop the page at 2, just as in the list of names, and the other two clicks do
  // nothing.
  for (int i = 0; i < 4; ++i) Click(CtlScoreDown);
  EXPECT_EQ(Screen().ScoreTop(), 2);
  Click(CtlScoreBack);
  EXPECT_TRUE(Screen().OnUserListPage());
  // Opening the page again starts from the top, whatever it was scrolled to before.
  Click(CtlScore);
  EXPECT_EQ(Screen().ScoreTop(), 0);
}

TEST_F(UserScreenTest, AScoreBarIsAsLongAsItsScore) {
  UserRecord r = RecordWithScores("ann", 0);
  r.scores[0] = 20;
  r.scores[1] = 50;
  WriteUsers({r});
  EnterWithoutTour();
  Click(CtlScore);
  // The bars are read from the back buffer, so a frame has to draw the page first.
  Frame();
  plat::Surface* back = wnd_->m_pBackBuffer.get();
  auto at = [back](int x, int y) {
    // The lock covers a single pixel read; the value is returned by copy, so nothing points into
    // the buffer afterwards.
    std::lock_guard<std::recursive_mutex> lock(back->Mutex());
    return back->Row(y)[x];
  };
  // One row of pixels crosses all three cells, so they are compared at the same height.
  const int y = kScoreCellTop + 4;
  // Hawk: filled up to column 20 of its cell; bear: the whole cell; frog: empty.
  EXPECT_NE(at(kScoreCellLeft + 10, y), at(kScoreCellLeft + 35, y));
  // Columns 10 and 35 match in a full bar, while in the bar of 20 they differ.
  EXPECT_EQ(at(kScoreCellLeft + kScoreCellWidth + 35, y), at(kScoreCellLeft + kScoreCellWidth + 10, y));
  // Past its end the hawk's bar shows the same colour as the empty frog cell.
  EXPECT_EQ(at(kScoreCellLeft + 35, y), at(kScoreCellLeft + 2 * kScoreCellWidth + 35, y));
}

TEST_F(UserScreenTest, RestingOnAButtonSpeaksItsNameOnceAndTheNextWaitsForIt) {
  TraceCapture trace;
  EnterWithoutTour();
  const plat::Point story = Centre(CtlStory);
  const plat::Point quit = Centre(CtlQuit);
  // Counts trace lines by the start of the line, since loop and music values follow the file name.
  // The names end in "c", so the tour's own "sc_04.wav" is not counted.
  auto count = [&](const char* file) {
    int n = 0;
    for (const std::string& l : trace.Lines()) n += l.rfind(std::string("sound ..\\wav\\demouser\\") + file, 0) == 0;
    return n;
  };
  CSoundManager& sound = *wnd_->m_pSoundManager;
  // 480 ms of rest: not yet.
  for (int t = 0; t <= 480; t += 20) {
    PointAt(story.x, story.y);
    plat::clock::AdvanceVirtual(20);
  }
  EXPECT_EQ(count("sc_04c.wav"), 0);
  // Three more calls, at 500, 520 and 540 ms. The name must start within them and not be repeated
  // by the later ones.
  for (int t = 0; t < 60; t += 20) {
    PointAt(story.x, story.y);
    plat::clock::AdvanceVirtual(20);
  }
  EXPECT_EQ(count("sc_04c.wav"), 1);
  EXPECT_TRUE(Screen().Hovered(CtlStory));
  // On to quit while the story's name still plays: quit waits for it.
  PointAt(quit.x, quit.y);
  ASSERT_TRUE(sound.IsPlaying("..\\wav\\demouser\\sc_04c.wav"));
  // The pointer rests on quit all through the story's speech; the limit keeps the loop from
  // running on if the sound never ends.
  for (int t = 0; t < 60000 && sound.IsPlaying("..\\wav\\demouser\\sc_04c.wav"); t += 20) {
    PointAt(quit.x, quit.y);
    plat::clock::AdvanceVirtual(20);
  }
  EXPECT_EQ(count("sc_08c.wav"), 0);
  // With the story's name over, quit gets its own rest of up to 520 ms and is then spoken once.
  for (int t = 0; t <= 520; t += 20) {
    PointAt(quit.x, quit.y);
    plat::clock::AdvanceVirtual(20);
  }
  EXPECT_EQ(count("sc_08c.wav"), 1);
  EXPECT_EQ(count("sc_04c.wav"), 1);
}

TEST_F(UserScreenTest, AUserFileThatCannotBeMadeShowsItsMessageAndThePageStillWorks) {
  TraceCapture trace;
  // A plain file stands where the user folder's parent would be, so the folder below it cannot be
  // made.
  shelltest::WriteText(Home() + "-file", "not a folder");
  // Set before entering, because it is on entering that the screen tries to make the file.
  Screen().SetUserFolder(Home() + "-file/users");
  EnterWithoutTour();
  EXPECT_TRUE(trace.Contains("message Velmora | file create failed -> ok"));
  Type("ann");
  Click(CtlGame);
  // The new user lives in memory even so, and a new name begins in the hawk's scene.
  EXPECT_EQ(wnd_->m_nScreenMode, ModeHawk);
  EXPECT_EQ(wnd_->m_currentUser.name, "ann");
}

}  // namespace
