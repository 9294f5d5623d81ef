// Smaller faults a person meets early: the menu bar without its pictures
// still works, a user file its owner made read-only is left alone (and
// stderr says which file and why), and a close keeps the current user's
// play in the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/sprite.h"
#include "shell/user_file.h"
#include "shell/user_record.h"
#include "tests/shell/main_wnd_fixture.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/trace_capture.h"
#include "tests/support/user_file_bytes.h"

namespace {

class MenuWithoutItsPictures : public MainWndOnTree {};

TEST_F(MenuWithoutItsPictures, StillOpensGreysItsItemsAndSpeaksThem) {
  wnd_->UpdateFrame();
  TraceCapture trace;
  wnd_->m_pSharedSprite[SpriteMenu] = std::make_unique<CSprite>();  // a sprite that could not be read
  wnd_->m_pMenuDisableSprite = std::make_unique<CSprite>();
  CSprite& menu = *wnd_->m_pSharedSprite[SpriteMenu];
  wnd_->m_nScreenMode = ModeHawk;
  wnd_->m_nSubMode = SubStory;
  for (int expected : {1, 2, 3}) {
    Advance(101);
    wnd_->DrawMenuBar(4);
    EXPECT_EQ(menu.m_nFrame, expected);
  }
  wnd_->m_bMenuItemHover[MenuHelp] = 1;
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 4);
  EXPECT_EQ(wnd_->m_bMenuItemDisabled[MenuStory], 1);
  Advance(600);
  wnd_->DrawMenuBar(4);
  EXPECT_TRUE(trace.Has("sound ..\\wav\\public\\select05.wav loop=0 music=0")) << trace.Text();
}

class UserFileOnClose : public ::testing::Test {
 protected:
  std::string Path() const { return UserFilePath(folder_.Path()); }
  TempDir folder_;
  shelltest::HeadlessHost host_;
};

TEST_F(UserFileOnClose, AReadOnlyFileIsNotReplacedAndStderrSaysWhichAndWhy) {
  const std::vector<uint8_t> before = userbytes::OneNewUserFile("anna", 25);
  shelltest::WriteBytes(Path(), before);
  ASSERT_EQ(::chmod(Path().c_str(), 0444), 0);
  CurrentUser anna = DefaultCurrentUser();
  anna.name = "anna";
  anna.scores[0] = 40;
  UserLists lists;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(KeepCurrentUser(folder_.Path(), anna, lists));
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::chmod(Path().c_str(), 0644);
  EXPECT_EQ(shelltest::ReadBytes(Path()), before);
  EXPECT_NE(said.find(Path()), std::string::npos) << said;
  EXPECT_NE(said.find("read-only"), std::string::npos) << said;
  EXPECT_EQ(host_.TraceLines().back(), "message Velmora | file create failed -> ok");
}

TEST_F(UserFileOnClose, KeepsThePlayOfTheCurrentUserAndOnlyOfAChosenOne) {
  shelltest::WriteBytes(Path(), userbytes::OneNewUserFile("anna", 25));
  CurrentUser nobody = DefaultCurrentUser();
  UserLists lists;
  EXPECT_TRUE(KeepCurrentUser(folder_.Path(), nobody, lists));
  EXPECT_EQ(shelltest::ReadBytes(Path()), userbytes::OneNewUserFile("anna", 25));  // no user chosen: untouched

  CurrentUser anna = DefaultCurrentUser();
  anna.name = "anna";
  CopyRecordToUser(NewUserRecord("anna"), anna);
  anna.scores[0] = 20;
  EXPECT_TRUE(KeepCurrentUser(folder_.Path(), anna, lists));
  EXPECT_EQ(shelltest::ReadBytes(Path()), userbytes::OneNewUserFile("anna", 20));
  // A chosen user the file does not hold (it was replaced meanwhile) goes in at its head.
  shelltest::WriteBytes(Path(), userbytes::OneNewUserFile("bob", 25));
  EXPECT_TRUE(KeepCurrentUser(folder_.Path(), anna, lists));
  ASSERT_EQ(lists.nameList.size(), 2u);
  EXPECT_EQ(lists.nameList.front(), "anna");
}

}  // namespace
