// A visit of a first-series scene: what Enter takes from the current user
// and loads once, and what Leave writes back for each way of leaving.
#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "tests/scenes1/scene_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

// Follows the user's record into a scene and back out again. Tests fill User() before EnterMode,
// because the scene copies its values when a visit begins and then works on its own members. A
// visit ends when the scene's frame finds that the screen mode or the sub mode has moved on; that
// is when the members are written back. Entered() tells whether a visit is running.
class SceneVisitTest : public SceneTest {};

TEST_F(SceneVisitTest, EnterLoadsOnceAVisitAndAgainOnTheNextVisit) {
  // Set up before the scene is entered, so that the first start of the music is in the trace too.
  TraceCapture trace;
  EnterMode(ModeHawk);
  ASSERT_TRUE(Hawk().Entered());
  const CSprite* avatarSprite = Hawk().Sprite(Hawk().m_nAvatarSprite);
  ASSERT_NE(avatarSprite, nullptr);
  EXPECT_FALSE(avatarSprite->IsEmpty());
  ASSERT_NE(Hawk().m_pBackground, nullptr);
  Frames(20);
  // The same pointer after 20 frames shows that the sprite was not built again.
  EXPECT_EQ(Hawk().Sprite(Hawk().m_nAvatarSprite), avatarSprite) << "a later Enter of the visit loads nothing";
  // Leaving and coming back is a new visit that loads again.
  LeaveTo(Hawk(), ModeFox);
  EXPECT_FALSE(Hawk().Entered());
  EXPECT_EQ(Hawk().Sprite(Hawk().m_nAvatarSprite), nullptr);
  EnterMode(ModeHawk);
  EXPECT_TRUE(Hawk().Entered());
  EXPECT_NE(Hawk().Sprite(Hawk().m_nAvatarSprite), nullptr);
  int musicStarts = 0;
  for (const std::string& line : trace.Lines()) musicStarts += line == "sound ..\\wav\\hawk\\loop01.wav loop=1 music=1";
  // One start for each of the two visits; the 20 frames in between add none.
  EXPECT_EQ(musicStarts, 2);
  EXPECT_EQ(trace.Text().find("missing "), std::string::npos) << trace.Text();
}

TEST_F(SceneVisitTest, EnterTakesTheUsersPlaceProgressScoresAndSlider) {
  User().resumeX = 300;
  User().resumeY = 250;
  User().scores[0] = 40;
  User().scores[3] = 60;  // a damaged file: read as at most 50
  User().hawkProgress[1] = 1;
  User().bearProgress[2] = 1;
  User().musicSliderX = 430;
  EnterMode(ModeHawk);
  EXPECT_EQ(Hawk().m_nAvatarX, 300);
  EXPECT_EQ(Hawk().m_nAvatarY, 260) << "the hawk's avatar always stands at 260";
  // The guide has no saved place of its own here: it is put 100 px right of the avatar, 300 + 100.
  EXPECT_EQ(Hawk().m_nGuideX, 400);
  EXPECT_EQ(Hawk().m_scores[0], 40);
  EXPECT_EQ(Hawk().m_scores[3], 50);
  EXPECT_EQ(Hawk().m_progress[1], 1);
  EXPECT_EQ(Hawk().m_ptKnob.x, 430);
  EXPECT_EQ(wnd_->m_pSoundManager->GetMusicVolumePos(kSliderLeft), 429) << "the slider reads back a pixel left";

  EnterMode(ModeBear);
  EXPECT_EQ(Bear().m_nAvatarY, 250) << "the bear keeps the saved height";
  // The scenes share the member m_progress but fill it from different arrays of the user, here
  // bearProgress and above hawkProgress.
  EXPECT_EQ(Bear().m_progress[2], 1);
}

struct LeaveCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* cause;
  int sceneMode;
  int avatarX;
  int nextMode;  // the mode the main window moves to; -1: a lesson is pushed
  int exitMode;  // what the scene's own exit set before leaving
  uint32_t resumeX;
};

class SceneLeaveTest : public SceneTest, public ::testing::WithParamInterface<LeaveCase> {};

// What is saved as the place depends on the way out. A lesson or the way home keeps the avatar's x
// (700, 910), moving on to another scene saves 0, and the left edge, marked by exit mode 1, saves
// kResumeAtRightEnd so that the scene before opens at its right end.
TEST_P(SceneLeaveTest, LeaveWritesTheUserByTheCauseOfLeaving) {
  const LeaveCase& c = GetParam();
  User().resumeY = 260;
  User().scores[1] = 30;
  EnterMode(c.sceneMode);
  CStoryScene& scene = SceneOf(c.sceneMode);
  scene.m_nAvatarX = c.avatarX;
  scene.m_progress[0] = 1;
  scene.m_scores[1] = 35;
  scene.m_nExitMode = c.exitMode;
  if (c.nextMode == -1) {
    wnd_->m_nLessonId = 6;
    ASSERT_TRUE(wnd_->PushSubMode(SubLesson));
  } else {
    wnd_->m_nScreenMode = c.nextMode;
  }
  // The scene's own frame is run, not the window's, so no other screen touches the user before the
  // checks.
  scene.Frame(plat::TimeGetTime());
  EXPECT_FALSE(scene.Entered());
  EXPECT_EQ(User().resumeX, c.resumeX);
  EXPECT_EQ(User().resumeY, 260);
  // The mode saved is the one being left, not the one coming next.
  EXPECT_EQ(User().savedMode, c.sceneMode);
  EXPECT_EQ(User().scores[1], 35);
  const uint32_t* progress = c.sceneMode == ModeHawk   ? User().hawkProgress
                             : c.sceneMode == ModeBear ? User().bearProgress
                                                       : User().frogProgress;
  EXPECT_EQ(progress[0], 1u);
  // The music volume was never set in this visit: no position is kept.
  EXPECT_EQ(User().musicSliderX, DefaultCurrentUser().musicSliderX);
  // A second Leave does nothing.
  User().resumeX = 12345;
  scene.Leave();
  EXPECT_EQ(User().resumeX, 12345u);
}

INSTANTIATE_TEST_SUITE_P(ByCause, SceneLeaveTest,
                         ::testing::Values(LeaveCase{"hawk_right_edge", ModeHawk, 1790, ModeMorphToBear, 0, 0},
                                           LeaveCase{"hawk_scene_button", ModeHawk, 700, ModeFrog, 0, 0},
                                           LeaveCase{"hawk_lesson", ModeHawk, 700, -1, 0, 700},
                                           LeaveCase{"hawk_home", ModeHawk, 910, ModeStart, 2, 910},
                                           LeaveCase{"bear_left_edge", ModeBear, 0, ModeHawk, 1, kResumeAtRightEnd},
                                           LeaveCase{"bear_models", ModeBear, 512, -1, 0, 512},
                                           LeaveCase{"frog_left_edge", ModeFrog, 0, ModeBear, 1, kResumeAtRightEnd},
                                           LeaveCase{"frog_right_edge", ModeFrog, 1800, ModeMorphToFox, 0, 0}),
                         [](const auto& c) { return std::string(c.param.cause); });

TEST_F(SceneVisitTest, ASetMusicVolumeIsKeptAndOnlyTheBearLeavesTheSlidersLeftEdgeAlone) {
  for (int mode : {ModeHawk, ModeBear}) {
    // Set anew on both turns, because the visit before has written its own values into the user.
    // The set position 440 comes back as 439, one pixel left, as it does on entering.
    User().musicSliderX = 0;
    User().musicSliderLeft = 7;
    EnterMode(mode);
    wnd_->m_pSoundManager->SetMusicVolumePos(440, kSliderLeft);
    LeaveTo(SceneOf(mode), ModeFox);
    EXPECT_EQ(User().musicSliderX, 439u) << mode;
    EXPECT_EQ(User().musicSliderLeft, mode == ModeBear ? 7u : uint32_t(kSliderLeft)) << mode;
  }
}

// The option is written from the scene's present state, so a bear that left during the visit is
// still gone in the next one.
TEST_F(SceneVisitTest, TheBearKeepsTheUsersBearOption) {
  User().options[1] = 1;
  EnterMode(ModeBear);
  EXPECT_EQ(Bear().m_bBearPresent, 1);
  Bear().m_bBearPresent = 0;  // the bear has left for good
  LeaveTo(Bear(), ModeFox);
  EXPECT_EQ(User().options[1], 0u);
}

TEST_F(SceneVisitTest, TheFrogKeepsItsGameForALessonAndDrawsAgainAfterAnyOtherWayOut) {
  EnterMode(ModeFrog);
  const int kind = Frog().GameKind();
  ASSERT_TRUE(wnd_->PushSubMode(SubLesson));
  Frog().Frame(plat::TimeGetTime());
  EXPECT_FALSE(Frog().Entered());
  // Checked beside the kind, since two equal kinds alone would not show that no new pick was made.
  EXPECT_EQ(Frog().m_bRepickGame, 0);
  // Takes the lesson off the return stack by hand, so the next frame enters the story again.
  wnd_->m_nSubModeDepth = 0;
  wnd_->m_nSubMode = SubStory;
  Frame();
  EXPECT_EQ(Frog().GameKind(), kind);
  LeaveTo(Frog(), ModeFox);
  EXPECT_EQ(Frog().m_bRepickGame, 1);
}

TEST_F(SceneVisitTest, ALessonEndsTheVisitAndThePopBackResumesWhereTheAvatarStood) {
  EnterMode(ModeHawk);
  Hawk().m_nAvatarX = 700;
  Hawk().m_progress[2] = 1;
  // Opening a lesson only moves the window's sub mode; the visit itself goes on until the scene's
  // next frame.
  ASSERT_TRUE(Hawk().OpenLesson(7));
  EXPECT_EQ(wnd_->m_nLessonId, 7);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  Hawk().Frame(plat::TimeGetTime());
  EXPECT_FALSE(Hawk().Entered());
  EXPECT_EQ(User().resumeX, 700u);
  Frame();  // the lesson screen's frame
  wnd_->m_bPopSubMode = 1;
  Frame();  // the pop back into the story, whose Enter starts a new visit
  ASSERT_TRUE(Hawk().Entered());
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  EXPECT_EQ(Hawk().m_nAvatarX, 700);
  // The camera puts the avatar 240 px into the picture: 700 - 240 = 460.
  EXPECT_EQ(Hawk().m_nScrollX, 460);
  EXPECT_EQ(Hawk().m_progress[2], 1);
  // The models the same way; a full return stack keeps the scene where it is.
  ASSERT_TRUE(Hawk().OpenModels());
  EXPECT_EQ(wnd_->m_nSubMode, SubModels);
  wnd_->m_nSubMode = SubStory;
  // A depth equal to the stack's size leaves no room for the way back, so the request is refused
  // and the sub mode stays.
  wnd_->m_nSubModeDepth = kSubModeStackSize;
  EXPECT_FALSE(Hawk().OpenLesson(3));
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
}

struct ResumeCase {
  uint32_t resumeX;
  int scroll;
  int avatarState;
};

class ResumeCameraTest : public SceneTest, public ::testing::WithParamInterface<ResumeCase> {};

// The scroll is x - 240, never below 0: 300 gives 60, 240 and 100 give 0. From 1493 on it jumps to
// the right end, so 1492 gives 1252 but 1493 gives 1280 and not 1253. Facing is decided apart from
// this: at 1493 the avatar still looks right, at 1750 left.
TEST_P(ResumeCameraTest, TheResumedPlaceGivesTheCameraAndTheWayTheAvatarFaces) {
  const ResumeCase& c = GetParam();
  User().resumeX = c.resumeX;
  EnterMode(ModeHawk);
  EXPECT_EQ(Hawk().m_nScrollX, c.scroll);
  EXPECT_EQ(Hawk().m_avatar.m_nState, c.avatarState);
  EXPECT_EQ(CStoryScene::ResumeScroll(Hawk().m_nAvatarX), c.scroll);
}

INSTANTIATE_TEST_SUITE_P(Places, ResumeCameraTest,
                         ::testing::Values(ResumeCase{1800, 1280, kAvatarStandLeft},
                                           ResumeCase{1750, 1280, kAvatarStandLeft},
                                           ResumeCase{1493, 1280, kAvatarStandRight},
                                           ResumeCase{1492, 1252, kAvatarStandRight},
                                           ResumeCase{300, 60, kAvatarStandRight},
                                           ResumeCase{240, 0, kAvatarStandRight}, ResumeCase{100, 0, kAvatarStandRight},
                                           // A damaged place starts at the panorama's right edge.
                                           ResumeCase{4000000000u, 1280, kAvatarStandLeft}));

TEST_F(SceneVisitTest, BuildingAnotherSceneKeepsTheSharedPathsAndEachIsFreedOnce) {
  const char* guidePath = PublicResPaths().PathOf("yw00.rr");
  ASSERT_NE(guidePath, nullptr);
  EXPECT_STREQ(guidePath, "..\\res\\public\\yw00.rr");
  EXPECT_STREQ(HawkResPaths().Path(0), "..\\res\\hawk\\scene01.bmp");
  {
    // Built while the path table is already filled. The unchanged pointer shows that its
    // constructor did not load the paths again.
    CBearScene another;
    EXPECT_EQ(PublicResPaths().PathOf("yw00.rr"), guidePath) << "a later scene finds the table filled";
  }
  // The scene destroyed freed the shared table; a second free finds nothing.
  EXPECT_EQ(PublicResPaths().FilledCount(), 0);
  FreePublicResPaths();
  EXPECT_EQ(PublicResPaths().FilledCount(), 0);
  // The table is shared by the whole process, so it is filled again and not left empty for
  // whatever runs next.
  LoadPublicResPaths();
  LoadBearResPaths();
  EXPECT_EQ(PublicResPaths().FilledCount(), kPublicResCount);
}

}  // namespace
