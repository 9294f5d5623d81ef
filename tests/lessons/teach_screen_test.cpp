// The lesson screen on a generated tree: the list at the last lessons, the
// pages and their arrows, the print-size page and the print jobs, the
// chart page, hover narration and the way back.
#include "lessons/teach_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "demodata/lesson_recipes.h"
#include "engine/sound_manager.h"
#include "lessons/lessons_state.h"
#include "lessons/print_files_layout.h"
#include "platform/video.h"
#include "tests/shell/main_wnd_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

plat::Point Centre(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
// The control's number is the index into the rectangle table, so the enum and the table must keep
// the same order.
plat::Point Centre(TeachControl c) { return Centre(kTeachRects[c]); }

// The screen on a main window of its own, driven as the window drives it:
// Enter and Update every frame, clicks and hover in between.
class TeachScreenTest : public MainWndOnTree {
 protected:
  // The lessons state is reset first because it outlives a single test. The mode has to be set
  // before the window's first frame, and the screen is created last, when the tree it reads from
  // is in place.
  void SetUp() override {
    ResetLessonsState();
    MainWndOnTree::SetUp();
    wnd_->m_nScreenMode = ModeStart;
    wnd_->m_nSubMode = SubLesson;
    wnd_->UpdateFrame();                         // the first frame sets up the shared sprites and the video player
    screen_ = std::make_unique<CTeachScreen>();  // reads "Teach.ini" of the tree
  }
  void TearDown() override {
    // The screen goes before the window it was entered with.
    screen_.reset();
    MainWndOnTree::TearDown();
  }
  CTeachScreen& Screen() { return *screen_; }
  // Moves the clock on by 21 ms and runs one pass. Enter is called each time, as the window does
  // it, so a screen that was left enters again on the next Frame.
  void Frame() {
    Advance(21);
    screen_->Enter(wnd_);
    screen_->Update();
  }
  // Brings the screen to the lesson with no tour running. A failed ASSERT in here ends only this
  // helper; the test that called it goes on.
  void Open(int lesson) {
    wnd_->m_nLessonId = lesson;
    Frame();
    ASSERT_TRUE(Screen().Entered());
    // The first visit's narrated tour: a key ends it on the next frame.
    if (Screen().DemoActive()) {
      Screen().OnKeyDown(0, 0, 0);
      Frame();
    }
    ASSERT_FALSE(Screen().DemoActive());
  }
  void Click(plat::Point p) { Screen().OnClick(0, p.x, p.y); }
  void Click(TeachControl c) { Click(Centre(c)); }
  // Counts the steps in the recipe and not in the lesson the screen read, so that expectations do
  // not depend on the reader under test.
  int Steps(int lesson) const { return int(LessonRecipes()[size_t(lesson)].steps.size()); }

  // Held by pointer because the constructor already reads the lesson file, which must wait until
  // SetUp has prepared the tree.
  std::unique_ptr<CTeachScreen> screen_;
};

TEST_F(TeachScreenTest, TheListOpenedAtTheLastLessonsShowsLessons26To30) {
  for (int lesson : {27, 28, 29, 30}) {
    SCOPED_TRACE(lesson);
    Open(lesson);
    // The last top row is 26, so five rows reach lesson 30. Lessons 27 to 30 cannot stand in the
    // first row and the top is held back at 26.
    EXPECT_EQ(Screen().ListTop(), kLastListTop);
    Click(CtlMenu);
    EXPECT_EQ(Screen().Page(), PageList);
    Click(CtlListDown);
    EXPECT_EQ(Screen().ListTop(), kLastListTop);
    // Row 4 under top 26 is lesson 30, whichever lesson was open before.
    Click(plat::Point{kListRowRects[4].left + 2, kListRowRects[4].top + 2});
    EXPECT_EQ(wnd_->m_nLessonId, 30);
    EXPECT_EQ(Screen().Page(), PageLesson);
    // Without leaving, the next round would not test entering with a new lesson number.
    Screen().Leave();
  }
}

TEST_F(TeachScreenTest, TheListScrollsWithinItsRowsAndARowSelectsItsLesson) {
  Open(0);
  Click(CtlMenu);
  Click(CtlListUp);
  EXPECT_EQ(Screen().ListTop(), 0);
  // More clicks than there are positions, so the last ones test the stop at the end.
  for (int i = 0; i < 40; ++i) Click(CtlListDown);
  EXPECT_EQ(Screen().ListTop(), kLastListTop);
  Click(CtlListUp);
  EXPECT_EQ(Screen().ListTop(), kLastListTop - 1);
  Click(Centre(kListRowRects[1]));
  // The top is one less than kLastListTop, and row 1 adds that one back: 25 + 1 = 26.
  EXPECT_EQ(wnd_->m_nLessonId, kLastListTop);
  // Compares addresses: the player refers to the screen's own lesson and holds no copy.
  EXPECT_EQ(Screen().Player().Lesson(), &Screen().Lessons()[size_t(kLastListTop)]);
  // A click outside the open list closes it and lands on the lesson page.
  Click(CtlMenu);
  Click(CtlChart);
  EXPECT_EQ(Screen().Page(), PageChart);
  Click(CtlChartBack);
  Click(CtlMenu);
  EXPECT_TRUE(Screen().Player().m_bVideoPaused);
  // One click does two things here: it closes the list, which lets the video go on, and it starts
  // the step under the pointer.
  Click(Centre(kStepTileRects[2]));
  EXPECT_EQ(Screen().Page(), PageLesson);
  EXPECT_EQ(Screen().Player().m_nPlayState, PlayOneStep);
  EXPECT_EQ(Screen().Player().m_nHighlightStep, 2);
  EXPECT_FALSE(Screen().Player().m_bVideoPaused);
}

TEST_F(TeachScreenTest, PageArrowsWalkThePagesAndTheEndPage) {
  const int crab = 2;  // 9 steps and an end page
  ASSERT_EQ(Steps(crab), 9);
  Open(crab);
  Frame();
  Click(CtlPrevPage);
  EXPECT_EQ(Screen().Player().m_nFirstStep, 0);
  Click(CtlNextPage);
  Click(CtlNextPage);
  // Pages begin at multiples of four, so nine steps give pages at 0, 4 and 8.
  EXPECT_EQ(Screen().Player().m_nFirstStep, 8);
  Click(CtlNextPage);
  // The end page is stored as one more page start, 8 + 4 = 12, although no step has that number.
  EXPECT_EQ(Screen().Player().m_nFirstStep, 12);  // the end page
  Click(CtlNextPage);
  EXPECT_EQ(Screen().Player().m_nFirstStep, 12);
  Click(CtlStepPanel);  // on the end page: the end sound
  EXPECT_TRUE(wnd_->m_pSoundManager->IsPlaying(WavOf(Screen().Lessons()[crab].endSoundPath)));
  Click(CtlPrevPage);
  EXPECT_EQ(Screen().Player().m_nFirstStep, 8);
  // Turning back from the end page also silences its sound.
  EXPECT_FALSE(wnd_->m_pSoundManager->IsPlaying(WavOf(Screen().Lessons()[crab].endSoundPath)));
  Screen().Leave();

  const int bigCrane = 25;  // 11 steps, no end page
  // More than eight steps guarantee a third page, so two clicks reach 8 and the third has nowhere
  // to go without an end page.
  ASSERT_GT(Steps(bigCrane), 8);
  Open(bigCrane);
  Click(CtlNextPage);
  Click(CtlNextPage);
  Click(CtlNextPage);
  EXPECT_EQ(Screen().Player().m_nFirstStep, 8);
}

TEST_F(TeachScreenTest, TheFifthThumbnailAtSizeTwoPrintsItsStepPictureAt65Percent) {
  const int lesson = 2;
  ASSERT_EQ(print_files::StepPictureCount(lesson), 5);
  Open(lesson);
  const plat::Point fifth = Centre(kThumbnailRects[4]);
  // Resting the pointer on a thumbnail already makes it the current one, before any click.
  Screen().UpdateHover(0, fifth.x, fifth.y);
  EXPECT_EQ(Screen().Thumbnail(), 4);
  Click(fifth);
  EXPECT_EQ(Screen().Page(), PagePrintSize);
  EXPECT_TRUE(Screen().Player().m_bVideoPaused);
  Click(Centre(kSizeTileRects[2]));
  EXPECT_EQ(Screen().PrintSize(), 2);
  Click(CtlSizePrint);
  EXPECT_EQ(Screen().Page(), PageLesson);
  const PrintJob& job = Screen().Job();
  // The size chosen on the tile reaches the job as a percentage; tile 2 stands for 65.
  EXPECT_EQ(job.nScalePercent, 65);
  ASSERT_EQ(job.nFileCount, 1);
  // The full path is the media root, the print folder and the picture's name, with thumbnail 4
  // giving step picture 4.
  EXPECT_EQ(job.pFiles[0], Screen().MediaRoot() + kTeachPrintFolder + print_files::LessonStepPicture(lesson, 4));
  EXPECT_EQ(job.nCopies, 1);
}

TEST_F(TeachScreenTest, CancellingThePrintSizePageResumesTheVideo) {
  Open(0);
  Click(Centre(kThumbnailRects[0]));
  Click(Centre(kSizeTileRects[3]));
  Click(CtlSizeCancel);
  EXPECT_EQ(Screen().Page(), PageLesson);
  EXPECT_FALSE(Screen().Player().m_bVideoPaused);
  // Cancelling keeps the tile that was chosen; only the page and the pause are undone.
  EXPECT_EQ(Screen().PrintSize(), 3);
}

TEST_F(TeachScreenTest, ThePrintButtonPrintsBothDiagramsAndTheChartPrintsTheChart) {
  Open(5);
  Click(CtlPrint);
  const PrintJob& job = Screen().Job();
  ASSERT_EQ(job.nFileCount, 2);
  EXPECT_EQ(job.pFiles[0], Screen().MediaRoot() + kTeachPrintFolder + print_files::LessonDiagram(5, 0));
  EXPECT_EQ(job.pFiles[1], Screen().MediaRoot() + kTeachPrintFolder + print_files::LessonDiagram(5, 1));
  EXPECT_EQ(job.nScalePercent, 100);
  // The printer dialog is open now and takes every click: cancel it.
  EXPECT_EQ(Screen().Dialog().m_nDialogState, DialogOpen);
  // The dialog has rectangles of its own, outside the screen's control table.
  Click(Centre(printer_dialog::kCancel));
  EXPECT_EQ(Screen().Dialog().m_nDialogState, DialogClosed);
  Click(CtlChart);
  EXPECT_EQ(Screen().Page(), PageChart);
  Click(CtlChartPrint);
  // The new job replaces the earlier one, so the two diagrams are gone from it.
  ASSERT_EQ(Screen().Job().nFileCount, 1);
  EXPECT_EQ(Screen().Job().pFiles[0], Screen().MediaRoot() + kChartPrintFile);
  // The dialog has to be closed again first, or it would take the click meant for the chart's back
  // button.
  Click(Centre(printer_dialog::kCancel));
  Click(CtlChartBack);
  EXPECT_EQ(Screen().Page(), PageLesson);
  EXPECT_FALSE(Screen().Player().m_bVideoPaused);
}

TEST_F(TeachScreenTest, TheBackButtonSpeaksOnlyAfterARestOfMoreThanHalfASecond) {
  TraceCapture trace;
  Open(0);
  const std::string back = std::string(kTeachHoverSoundFolder) + "Back.wav";
  const plat::Point p = Centre(CtlBack);
  // Hovers for the given time in steps of 20 ms, then moves the pointer to a corner away from the
  // button. That ends the stay, so the two rests below are timed separately.
  auto rest = [&](int ms) {
    for (int t = 0; t < ms; t += 20) {
      Advance(20);
      Screen().UpdateHover(0, p.x, p.y);
    }
    Screen().UpdateHover(0, 0, 479);
  };
  rest(400);
  EXPECT_FALSE(trace.Has("sound " + back + " loop=0 music=0"));
  rest(600);
  const std::vector<std::string> lines = trace.Lines();
  // Exactly one line, although the hover calls go on after the half second has passed.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "sound " + back + " loop=0 music=0"), 1);
}

TEST_F(TeachScreenTest, ARowRestedOnSpeaksItsLessonsNameOncePerStay) {
  TraceCapture trace;
  Open(4);
  Click(CtlMenu);
  // Unlike the helper in the previous test, this one leaves the pointer on the row, so two calls
  // in a row for the same one make a single stay.
  auto rest = [&](const plat::Rect& row, int ms) {
    const plat::Point p = Centre(row);
    for (int t = 0; t < ms; t += 20) {
      Advance(20);
      Screen().UpdateHover(0, p.x, p.y);
    }
  };
  // Counts how often the lesson's name was started, by matching the whole trace line.
  auto spoken = [&](int lesson) {
    const std::vector<std::string> lines = trace.Lines();
    return std::count(lines.begin(), lines.end(),
                      "sound " + WavOf(Screen().Lessons()[size_t(lesson)].nameSoundPath) + " loop=0 music=0");
  };
  rest(kListRowRects[1], 400);
  // The list opened with lesson 4 on top, so row 1 is lesson 5. After 400 ms the row is already
  // the hovered one but has not spoken yet.
  EXPECT_EQ(spoken(5), 0);
  EXPECT_EQ(Screen().HoverRow(), 1);
  rest(kListRowRects[1], 4000);  // long after the name ended: still once
  EXPECT_EQ(spoken(5), 1);
  // Moving to another row starts a new stay with its own wait.
  rest(kListRowRects[2], 600);
  EXPECT_EQ(spoken(6), 1);
}

TEST_F(TeachScreenTest, TheBackButtonLeavesAndAsksForThePop) {
  Open(3);
  // Starts playing first, so that the button is tested on a screen that is busy.
  Click(CtlPlay);
  EXPECT_TRUE(Screen().Player().Playing());
  Click(CtlBack);
  EXPECT_FALSE(Screen().Entered());
  // The screen only raises the flag; taking the mode off is left to the window.
  EXPECT_TRUE(wnd_->m_bPopSubMode);
  // Leaving releases the lesson's pictures, while its entry in the array remains.
  EXPECT_FALSE(Screen().Lessons()[3].stepTiles);
}

TEST_F(TeachScreenTest, ALessonNumberOutOfRangeOpensTheFirstLesson) {
  // The first number past the last lesson, 30. The fallback is also written back to the window, so
  // both agree on lesson 0.
  Open(31);
  EXPECT_EQ(wnd_->m_nLessonId, 0);
  EXPECT_EQ(Screen().Player().Lesson(), &Screen().Lessons()[0]);
}

TEST_F(TeachScreenTest, EveryGeneratedLessonOpensWithoutAMissingFile) {
  // Captures from before the screen opens, so that files loaded for the first lesson are covered
  // too.
  TraceCapture trace;
  Open(0);
  for (int k = 0; k < kLessonCount; ++k) {
    // Selects directly, without the list, and so loads each lesson in turn within one visit.
    Screen().SelectLesson(k);
    const TeachLesson& l = Screen().Lessons()[size_t(k)];
    EXPECT_EQ(l.TileCount(), l.stepCount) << k;
    EXPECT_EQ(l.HasEndPage(), LessonHasEndPage(k)) << k;
    Frame();
  }
  // rfind with position 0 can match only at the start of the line, so this rejects lines that
  // begin with "missing " and no others.
  for (const std::string& line : trace.Lines()) EXPECT_NE(line.rfind("missing ", 0), 0u) << line;
}

// Never opens the screen: it checks what the constructor read from the file against the recipes
// the tree was generated from.
TEST_F(TeachScreenTest, TheGeneratedLessonsMatchTheirRecipes) {
  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  for (int k = 0; k < kLessonCount; ++k) {
    SCOPED_TRACE(k);
    const TeachLesson& l = Screen().Lessons()[size_t(k)];
    // Has to stop the test on a mismatch, because the loop below uses the lesson's step count to
    // index the recipe's steps.
    ASSERT_EQ(l.stepCount, int(recipes[size_t(k)].steps.size()));
    for (int s = 0; s < l.stepCount; ++s) {
      EXPECT_EQ(l.stepFrames[size_t(s)], StepFrameCount(k, s, recipes[size_t(k)].steps[size_t(s)]));
    }
    EXPECT_EQ(BeginsWithNull(l.endPicturesPath), !LessonHasEndPage(k));
    int prints = 0;
    // Unused slots are empty strings, so counting the others gives the number of step pictures.
    for (const std::string& p : l.stepPrintFiles) prints += p.empty() ? 0 : 1;
    EXPECT_EQ(prints, print_files::StepPictureCount(k));
    // The step video has exactly the frames its steps name.
    auto video = plat::VideoFrameReader::Open(l.stepVideoPath, 640, 480);
    ASSERT_TRUE(video);
    // Steps of 10, 20 and 30 frames, for instance, call for a video of 60. A shorter or longer one
    // would put the later steps out of line with their pictures.
    EXPECT_EQ(video->Info().length, l.FramesThrough(l.stepCount - 1));
    EXPECT_EQ(video->Info().width, kVideoWidth);
    EXPECT_EQ(video->Info().height, kVideoHeight);
  }
}

}  // namespace
