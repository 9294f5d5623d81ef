// The model screen: which model each icon opens and how the lesson is
// pushed and popped, the two halves, the picture page's pages, choice and
// print job, the icons' hover sound and the music rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sound_manager.h"
#include "shell/frame_rules.h"
#include "tests/lessons/model_screen_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

TEST_F(ModelScreenTest, EveryIconRectangleGivesItsModelOnItsOwnHalf) {
  OpenMap();
  for (int k = 0; k < kModelCount; ++k) {
    SCOPED_TRACE(kModelTable[k].name);
    const plat::Rect& r = kModelTable[k].icon;
    const bool second = OnSecondHalf(k);
    if (second != (Screen().MapScroll() != 0)) Click(second ? McMapRight : McMapLeft);
    ASSERT_EQ(Screen().MapScroll(), second ? kHalfWidth : 0);
    EXPECT_EQ(Screen().ModelAt(r.left, r.top), k);  // left and top inside
    EXPECT_EQ(Screen().ModelAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), k);
  }
  // A few fixed points, as a child clicks them.
  Click(McMapLeft);
  EXPECT_EQ(Screen().ModelAt(50, 30), ModelHawk);
  EXPECT_EQ(Screen().ModelAt(480, 220), ModelBear);
  EXPECT_EQ(Screen().ModelAt(320, 20), -1);
  Click(McMapRight);
  EXPECT_EQ(Screen().ModelAt(180, 250), ModelFox);
  EXPECT_EQ(Screen().ModelAt(550, 260), ModelSwan);
  EXPECT_EQ(Screen().ModelAt(50, 30), -1);
}

TEST_F(ModelScreenTest, AnIconOpensItsLessonOneDeeperAndThePopBringsBackTheSameHalf) {
  OpenMap();
  Click(McMapRight);
  ASSERT_EQ(Screen().MapScroll(), kHalfWidth);
  Click(Centre(kModelTable[ModelFrog].icon));
  EXPECT_EQ(wnd_->m_nLessonId, ModelFrog);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 1);
  EXPECT_EQ(wnd_->m_subModeStack[0], SubModels);
  EXPECT_TRUE(Screen().Entered());  // suspended under the lesson, not unloaded

  // The lesson screen's Back: the window pops to the map, which goes on.
  wnd_->m_bPopSubMode = 1;
  ApplyPop(wnd_->m_subModeStack, wnd_->m_nSubModeDepth, wnd_->m_nSubMode, wnd_->m_bPopSubMode, PopVariant::Start);
  EXPECT_EQ(wnd_->m_nSubMode, SubModels);
  EXPECT_EQ(Screen().Enter(wnd_), 0);
  EXPECT_EQ(Screen().MapScroll(), kHalfWidth);

  // A full return stack refuses the push: the map stays.
  wnd_->m_nSubModeDepth = kSubModeStackSize;
  Click(Centre(kModelTable[ModelSwan].icon));
  EXPECT_EQ(wnd_->m_nSubMode, SubModels);
  EXPECT_EQ(wnd_->m_nLessonId, ModelFrog);
  wnd_->m_nSubModeDepth = 0;

  Click(McBack);
  EXPECT_FALSE(Screen().Entered());
  EXPECT_TRUE(wnd_->m_bPopSubMode);
}

TEST_F(ModelScreenTest, TheArrowClickGoesOnToThePrintCaseAndPrintWorksOnBothHalves) {
  OpenMap();
  Click(plat::Point{600, 200});  // the right arrow: the same click then misses the print button
  EXPECT_EQ(Screen().MapScroll(), kHalfWidth);
  EXPECT_TRUE(Screen().ShowsMap());
  Click(McPrint);
  EXPECT_FALSE(Screen().ShowsMap());
  Click(McPictureBack);
  EXPECT_TRUE(Screen().ShowsMap());
  Click(McMapLeft);
  EXPECT_EQ(Screen().MapScroll(), 0);
  Click(McPrint);
  EXPECT_FALSE(Screen().ShowsMap());
}

TEST_F(ModelScreenTest, ThePicturePageChoosesAcrossItsPagesAndPrintsTheChosenPicture) {
  OpenMap();
  Click(McPrint);
  ASSERT_FALSE(Screen().ShowsMap());
  EXPECT_TRUE(Screen().FirstPicturePage());
  // Every place of the first page chooses its picture.
  for (int k = 0; k < kPicturesOnPageOne; ++k) {
    Click(Centre(kPicturePlaces[k]));
    EXPECT_EQ(Screen().Picture(), k);
  }
  // The second page: places 0 to 5 hold pictures 9 to 14, places 9 and 10
  // pictures 15 and 16; the unused bottom-row places choose nothing new.
  Click(McPageTwo);
  EXPECT_FALSE(Screen().FirstPicturePage());
  const std::pair<int, int> secondPage[] = {{0, 9}, {5, 14}, {9, 15}, {10, 16}};
  for (const auto& [place, picture] : secondPage) {
    Click(Centre(kPicturePlaces[place]));
    EXPECT_EQ(Screen().Picture(), picture) << place;
  }
  Click(Centre(kPicturePlaces[3]));
  EXPECT_EQ(Screen().Picture(), 12);
  // On the first page picture 12 has no frame, but it is still the one printed.
  Click(McPageOne);
  EXPECT_TRUE(Screen().FirstPicturePage());
  Frame();
  Click(McPicturePrint);
  const PrintJob& job = Screen().Job();
  ASSERT_EQ(job.nFileCount, 1);
  EXPECT_EQ(job.pFiles[0], Screen().PicturePath(12));
  EXPECT_NE(job.pFiles[0].find(std::string(print_pictures::kStoryFolder) + "scene05_1.jpg"), std::string::npos);
  EXPECT_EQ(job.nScalePercent, 100);
  EXPECT_EQ(job.nCopies, 1);
  // Back to the map: picture 0 and the first page again.
  Screen().Unload();
  OpenMap();
  Click(McPrint);
  Click(McPageTwo);
  Click(Centre(kPicturePlaces[10]));
  Click(McPictureBack);
  EXPECT_TRUE(Screen().ShowsMap());
  EXPECT_EQ(Screen().Picture(), 0);
  EXPECT_TRUE(Screen().FirstPicturePage());
}

TEST_F(ModelScreenTest, AnIconsHoverSoundPlaysOncePerVisitToTheIcons) {
  TraceCapture trace;
  OpenMap();
  const std::string sound = std::string(kModelHoverEffectFolder) + "E2-8-Dsb.wav";
  auto plays = [&] {
    const std::vector<std::string> lines = trace.Lines();
    return std::count(lines.begin(), lines.end(), "sound " + sound + " loop=0 music=0");
  };
  const plat::Point crocodile = Centre(kModelTable[ModelCrocodile].icon);
  for (int i = 0; i < 50; ++i) {
    Advance(20);
    Hover(crocodile);
  }
  EXPECT_TRUE(Screen().IconHover(ModelCrocodile));
  EXPECT_EQ(plays(), 1);
  Advance(1000);
  Hover({320, 20});  // empty map
  EXPECT_FALSE(Screen().IconHover(ModelCrocodile));
  Hover(crocodile);
  EXPECT_EQ(plays(), 2);
}

TEST_F(ModelScreenTest, MusicThatStoppedDuringAVisitStartsAgainOnTheNextFrame) {
  OpenMap();
  CSoundManager& sound = *wnd_->m_pSoundManager;
  ASSERT_TRUE(sound.IsPlaying(kTeachMusicPath));
  sound.StopAll();
  ASSERT_FALSE(sound.IsPlaying(kTeachMusicPath));
  Frame();
  EXPECT_TRUE(sound.IsPlaying(kTeachMusicPath));
}

}  // namespace
