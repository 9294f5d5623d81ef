// The wood as the template with its own data: what differs from the
// farmyard, the windows in which its figures notice the avatar, the
// retells that end in the lesson question, and the guide's talk around
// the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "scenes1/bear_story_layout.h"
#include "tests/scenes1/scene_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

// Checks the bear scene in two ways. A table of rows reads one value each from the hawk scene's
// and the bear scene's data and compares both with fixed numbers. The other tests put the bear
// scene's members straight into the state they need, then run frames or call a handler, and read
// the outcome from the same members and from the captured sound lines. Because the members are set
// by hand, a test that loops over cases on one scene has to clear what the case before left
// behind.
struct Difference {
  const char* what;
  // Flags, coordinates, modes and model numbers are all read as int, so one function type serves
  // every row.
  std::function<int(const StorySceneData&)> of;
  int hawk;
  int bear;
};

// SceneTest is already the gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BearDifferenceTest : public SceneTest, public ::testing::WithParamInterface<Difference> {};

TEST_P(BearDifferenceTest, TheWoodDiffersFromTheFarmyardOnlyInItsData) {
  const Difference& d = GetParam();
  EXPECT_EQ(d.of(Hawk().Data()), d.hawk) << d.what;
  EXPECT_EQ(d.of(Bear().Data()), d.bear) << d.what;
}

// Tests are named by row index because gtest names can't hold the spaces and apostrophes of
// `what`. The third row, about the guide's question, is row2, and a row put in before it would
// shift that name.
INSTANTIATE_TEST_SUITE_P(
    Data, BearDifferenceTest,
    ::testing::Values(
        Difference{"keeps the saved y", [](const StorySceneData& d) { return int(d.keepsSavedY); }, 0, 1},
        Difference{"saves the slider's left edge", [](const StorySceneData& d) { return int(d.savesSliderLeft); }, 1,
                   0},
        Difference{"guide asks only while a question waits",
                   [](const StorySceneData& d) { return int(d.guideAsksOnlyWhileQuestion); }, 0, 1},
        Difference{"stories run in the game", [](const StorySceneData& d) { return int(d.storiesRunInGame); }, 1, 0},
        Difference{"one-way auto-walk",
                   [](const StorySceneData& d) { return int(d.autoWalk == AutoWalkStyle::OneWay); }, 0, 1},
        Difference{"walks right beyond", [](const StorySceneData& d) { return d.walk.walkRightCursorX; }, 590, 540},
        Difference{"walks left below", [](const StorySceneData& d) { return d.walk.walkLeftCursorX; }, 50, 100},
        Difference{"camera follows right beyond", [](const StorySceneData& d) { return d.walk.cameraRightX; }, 50, 100},
        Difference{"turns while held", [](const StorySceneData& d) { return int(d.walk.turnWhileHeld); }, 1, 0},
        Difference{"avatar's right end", [](const StorySceneData& d) { return d.walk.avatarRightEnd; }, 1870, 1890},
        Difference{"left exit", [](const StorySceneData& d) { return d.walk.leftExitMode; }, 0, ModeHawk},
        Difference{"right exit", [](const StorySceneData& d) { return d.walk.rightExitMode; }, ModeMorphToBear,
                   ModeMorphToFrog},
        Difference{"middle story", [](const StorySceneData& d) { return d.standPoints[d.standPointCount - 1].story; },
                   9, kBearMiddleStory},
        Difference{"start x", [](const StorySceneData& d) { return d.startAvatarX; }, 20, 40},
        Difference{"progress flags", [](const StorySceneData& d) { return d.progressCount; }, 5, 4},
        Difference{"figures", [](const StorySceneData& d) { return d.figureCount; }, 4, 5},
        Difference{"a retell's second press keeps the poses",
                   [](const StorySceneData& d) { return int(d.retellPressKeepsPoses); }, 0, 1},
        Difference{"first choice", [](const StorySceneData& d) { return d.choices[0].model; }, 17, 15},
        Difference{"second choice", [](const StorySceneData& d) { return d.choices[1].model; }, 0, 11}),
    [](const ::testing::TestParamInfo<Difference>& row) { return "row" + std::to_string(row.index); });

class BearStoryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeBear);
    Frame();  // the figures take their first states
  }
  // Proximity checks with the avatar at `x`; true when a story started.
  bool NoticedAt(int x) {
    // The avatar is placed without walking. The result is the story flag itself, so a story still
    // active from before would count as noticed; callers clear it first.
    Bear().m_nAvatarX = x;
    Bear().RunProximityTriggers(std::vector<bool>(kBearFigureCount, false));
    return Bear().m_bStoryActive != 0;
  }
  // Tests `done` before each frame, so a condition that already holds runs no frame at all.
  // Reaching the limit is not reported, so the caller has to check the state afterwards.
  void RunUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
  }
};

// `flag` is the index in m_progress that turns 1 once the story is told. With the bee's 146 and
// 466, the avatar is noticed at 147 and at 465 but not at either end.
struct Window {
  int figure;
  int story;
  int flag;
  int from;  // strictly inside: from + 1 .. to - 1
  int to;
};

TEST_F(BearStoryTest, EachFigureNoticesTheAvatarStrictlyInsideItsWindowOnce) {
  for (const Window& w : {Window{FigBee, 19, 0, 146, 466}, Window{FigBear, 23, 1, 640, 760},
                          Window{FigWu, 22, 2, 1349, 1469}, Window{FigAnt, 20, 3, 1570, 1790}}) {
    CBearScene& bear = Bear();
    // All rows run on one scene, so the story state is reset for each. The bee is set awake
    // because a sleeping one spends its first check on waking, and every other flag is 1 so that
    // no other figure can answer.
    bear.m_bStoryActive = 0;
    bear.m_nStoryId = 0;
    bear.m_bBeeAwake = 1;
    bear.m_progress.fill(1);
    bear.m_progress[size_t(w.flag)] = 0;
    // Both ends are tried before the inside: once the story is noticed its flag is 1, and a
    // refusal at the ends would prove nothing about the window.
    EXPECT_FALSE(NoticedAt(w.from)) << w.story;
    EXPECT_FALSE(NoticedAt(w.to)) << w.story;
    ASSERT_TRUE(NoticedAt(w.from + 1)) << w.story;
    EXPECT_EQ(bear.m_nStoryId, w.story);
    EXPECT_EQ(bear.m_progress[size_t(w.flag)], 1);
    EXPECT_EQ(bear.m_bAutoWalk, 1) << "to its stand point";
    // Clears the story and the walk as if both were over but leaves the flag at 1. The last x
    // inside the window, 465 for the bee, is then refused because of the flag alone.
    bear.m_bStoryActive = 0;
    bear.m_bAutoWalk = 0;
    EXPECT_FALSE(NoticedAt(w.to - 1)) << "told once";
  }
}

TEST_F(BearStoryTest, ASleepingBeeWakesFirstAndTellsItsStoryOnTheNextFrame) {
  TraceCapture trace;
  // 200 lies inside the bee's window of 146 to 466, so only its sleep holds the story back. This
  // check wakes it, and the second call below stands for the next frame.
  EXPECT_FALSE(NoticedAt(200));
  EXPECT_EQ(Bear().m_bBeeAwake, 1);
  EXPECT_TRUE(trace.Has("sound ..\\SoundEffect\\scene2\\B1-1-Asb.wav loop=0 music=0"));
  EXPECT_TRUE(NoticedAt(200));
  EXPECT_EQ(Bear().m_nStoryId, 19);
}

struct RetellCase {
  int figure;
  std::vector<const char*> narrations;
  int model;
};

TEST_F(BearStoryTest, ARetellPlaysItsNarrationsAndAsksToFoldTheFiguresModel) {
  for (const RetellCase& c :
       {RetellCase{FigBee, {"B1_04", "B1_05", "B1_08"}, 13}, RetellCase{FigWu, {"B3_04", "B3_05"}, 14},
        RetellCase{FigAnt, {"B3_09", "B3_11", "B3_12", "B3_13", "B3_14"}, 21}}) {
    CBearScene& bear = Bear();
    TraceCapture trace;
    const int story = kBearFigures[c.figure].story;
    // The row before ended with the panel open; left at 1, it would end RunUntil before a single
    // frame and no narration would play.
    bear.m_bQuestionPanel = 0;
    bear.m_bRetellPending = 1;
    bear.m_nStoryId = story;
    bear.m_nStoryStep = 0;
    RunUntil([&] { return bear.m_bQuestionPanel != 0; });
    ASSERT_EQ(bear.m_bQuestionPanel, 1) << story;
    EXPECT_EQ(bear.m_nQuestionStory, story);
    EXPECT_EQ(kBearFigures[c.figure].model, c.model);
    size_t from = 0;
    for (const char* n : c.narrations) {
      const std::string line = std::string("sound ..\\wav\\Bear\\") + n + ".wav loop=0 music=0";
      const auto lines = trace.Lines();
      // Each search starts where the last narration was found, so the narrations must come in the
      // listed order, though other lines may stand between them. If B1_04 is at index 7, B1_05 is
      // looked for from 7 on.
      const auto at = std::find(lines.begin() + long(from), lines.end(), line);
      ASSERT_NE(at, lines.end()) << line;
      from = size_t(at - lines.begin());
    }
    EXPECT_EQ(bear.m_bAntHold, 0) << "the ant works on by itself again";
  }
}

TEST_F(BearStoryTest, TheBearsStoryEndsInTheInvitationAndNoLetsTheChildWalkOn) {
  CBearScene& bear = Bear();
  bear.m_bStoryActive = 1;
  bear.m_nStoryId = kBearMiddleStory;
  bear.m_nStoryStep = 0;
  // The story's end leaves the offer pending and walking blocked, so the child stays put until the
  // guide is answered.
  RunUntil([&] { return bear.m_bStoryActive == 0; });
  EXPECT_EQ(bear.m_bGameOfferPending, 1);
  EXPECT_EQ(bear.m_bWalkBlocked, 1);
  // No: the refusal is told, then walking goes on and the game waits in the menu.
  bear.m_bGameOfferPending = 0;
  TraceCapture trace;
  Bear().OnGuideAnswer(false);
  // The refusal plays out over frames, and the block is checked only after it ends. The sound line
  // shows that it really ran, as RunUntil would also return at once had it never started.
  RunUntil([&] { return bear.m_bRefusalRunning == 0; });
  EXPECT_TRUE(trace.Has("sound ..\\wav\\Bear\\B2_16.wav loop=0 music=0"));
  EXPECT_EQ(bear.m_bWalkBlocked, 0);
  EXPECT_EQ(bear.m_nSequenceStep, 0);
  EXPECT_EQ(bear.FigureAnim(FigBear).m_nState, 0);
}

TEST_F(BearStoryTest, ASecondPressOnARetellingFigureOpensItsLessonAsEverybodyStands) {
  CBearScene& bear = Bear();
  bear.m_bBeeAwake = 1;
  bear.m_bRetellPending = 1;
  bear.m_nStoryId = kBearBeeStory;
  // State 22 is set by hand so that the check after the press can tell whether the avatar's pose
  // was kept.
  bear.AvatarTo(22);
  RECT frame;
  bear.GetFrameScreenRect(&frame, bear.m_figures[FigBee].hotSpot, bear.FigureSprite(FigBee));
  // The press goes to the middle of the bee's frame as placed on screen, so it follows the art. An
  // empty frame would have no inside to hit, hence the check first.
  ASSERT_LT(frame.left, frame.right);
  bear.HandlePress((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  EXPECT_EQ(bear.m_bRetellPending, 0);
  EXPECT_EQ(bear.m_nQuestionStory, kBearBeeStory);
  EXPECT_EQ(bear.m_avatar.m_nState, 22);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
}

TEST_F(BearStoryTest, TheLessonQuestionChimesAsThePointerComesOntoAnAnswer) {
  CBearScene& bear = Bear();
  bear.m_bRetellPending = 1;
  bear.m_nStoryId = kBearWuStory;
  bear.m_nStoryStep = 0;
  RunUntil([&] { return bear.m_bQuestionPanel != 0; });
  TraceCapture trace;
  // The pointer is put in the middle of the Yes rectangle, and the frames that follow have to
  // notice it there.
  Bear().pointerX = (kAnswerYesRect.left + kAnswerYesRect.right) / 2;
  Bear().pointerY = (kAnswerYesRect.top + kAnswerYesRect.bottom) / 2;
  RunUntil([&] { return bear.m_bYesHover != 0; });
  const auto lines = trace.Lines();
  const auto yes = std::find(lines.begin(), lines.end(), std::string("sound ") + kQuestionYes + " loop=0 music=0");
  ASSERT_NE(yes, lines.end());
  // The search starts from the kQuestionYes line, so a chime heard only before it doesn't count.
  EXPECT_NE(std::find(yes, lines.end(), std::string("sound ") + kChoiceEnterEffect + " loop=0 music=0"), lines.end());
}

struct RestoreCase {
  int savedX;
  int avatarX;
  int guideX;
};

// A saved x up to 1699 is restored as it is, while 1700 and 1850 both become 1680. The guide
// stands 100 to the right of the result, so 1699 gives 1799 and 1850 gives 1780.
TEST_F(BearStoryTest, NoToPlayingAgainPutsTheChildBackWhereItStoodButNotAtTheRightEnd) {
  for (const RestoreCase& c : {RestoreCase{1650, 1650, 1750}, RestoreCase{1699, 1699, 1799},
                               RestoreCase{1700, 1680, 1780}, RestoreCase{1850, 1680, 1780}}) {
    CBearScene& bear = Bear();
    bear.m_nSavedAvatarX = c.savedX;
    bear.m_nSavedScrollX = 1100;
    // The scroll starts away from the saved 1100, so the check below can see it being restored.
    bear.m_nScrollX = 640;
    // This flag makes the No an answer to playing again; without it the same call refuses the
    // first offer, as in the invitation test.
    bear.m_bReplayAsked = 1;
    bear.OnGuideAnswer(false);
    EXPECT_EQ(bear.m_bStopChosen, 1);
    EXPECT_EQ(bear.m_nAvatarX, c.avatarX) << c.savedX;
    EXPECT_EQ(bear.m_nGuideX, c.guideX) << c.savedX;
    EXPECT_EQ(bear.m_nScrollX, 1100);
    // -1 marks that no place is saved, so each row has to store its own again.
    EXPECT_EQ(bear.m_nSavedAvatarX, -1);
    EXPECT_EQ(bear.m_nSavedScrollX, -1);
    bear.m_bStopChosen = 0;
  }
}

TEST_F(BearStoryTest, AVisitLeftInTheMiddleOfTheTalkStartsTheNextOneFreeToWalk) {
  CBearScene& bear = Bear();
  // Stands for a talk broken off at step 3. The members are read only after coming back, so the
  // test holds whether leaving or entering clears them.
  bear.m_bIntroRunning = 1;
  bear.m_nSequenceStep = 3;
  bear.m_bWalkBlocked = 1;
  LeaveTo(bear, ModeHawk);
  EnterMode(ModeBear);
  EXPECT_EQ(bear.m_bIntroRunning, 0);
  EXPECT_EQ(bear.m_nSequenceStep, 0);
  EXPECT_EQ(bear.m_bWalkBlocked, 0);
}

}  // namespace
