// Walking by the edge zones, the camera and its stop for the middle story,
// the exits at both ends, the avatar's and the guide's queues and clip
// ends, and the walk to a story's stand points.
#include <gtest/gtest.h>

#include "tests/scenes1/scene_fixture.h"

namespace {

// Drives walking and clips one step at a time. A test places the avatar, the guide, the camera and
// the pointer, calls UpdateAvatarWalk, DrawAvatar or DrawGuide, and compares the numbers that come
// out. The avatar's and guide's x are places in the panorama; less m_nScrollX they give the place
// on the screen, which is what the camera's thresholds look at, while the pointer is in screen
// pixels from the start. Clips advance by the time passed to the draw calls, so the tests make up
// their own clock.
class SceneWalkTest : public SceneTest {
 protected:
};

struct ZoneCase {
  int mode;
  int pointerX;
  int avatarStep;  // +6 walks right, -6 left, 0 stands
};

class EdgeZoneTest : public SceneWalkTest, public ::testing::WithParamInterface<ZoneCase> {};

// The zones lie evenly at both sides of the 640 px screen and leave out their limits: 50 px in the
// hawk scene (below 50, above 590), 100 px in the bear and frog scenes (below 100, above 540).
TEST_P(EdgeZoneTest, ThePointerWalksTheAvatarOnlyInsideTheScenesEdgeZones) {
  const ZoneCase& c = GetParam();
  EnterMode(c.mode);
  CStoryScene* scene = &SceneOf(c.mode);
  // A place far from both ends of the panorama, so that neither an exit nor a stop at the edge
  // changes the plain step of 6.
  scene->m_nAvatarX = 400;
  scene->m_nGuideX = 500;
  scene->m_nScrollX = 300;  // the avatar 100 px into the picture
  PointAt(c.pointerX);
  scene->UpdateAvatarWalk();
  EXPECT_EQ(scene->m_nAvatarX, 400 + c.avatarStep);
  const int expectedState = c.avatarStep > 0   ? kAvatarWalkRight
                            : c.avatarStep < 0 ? kAvatarWalkLeft
                                               : kAvatarStandRight;
  EXPECT_EQ(scene->m_avatar.m_nState, expectedState);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, EdgeZoneTest,
                         ::testing::Values(ZoneCase{ModeHawk, 590, 0}, ZoneCase{ModeHawk, 591, 6},
                                           ZoneCase{ModeHawk, 50, 0}, ZoneCase{ModeHawk, 49, -6},
                                           ZoneCase{ModeBear, 540, 0}, ZoneCase{ModeBear, 541, 6},
                                           ZoneCase{ModeBear, 100, 0}, ZoneCase{ModeBear, 99, -6},
                                           ZoneCase{ModeFrog, 540, 0}, ZoneCase{ModeFrog, 541, 6},
                                           ZoneCase{ModeFrog, 100, 0}, ZoneCase{ModeFrog, 99, -6}));

struct ExitCase {
  const char* name;
  int mode;
  int avatarX;
  int guideX;
  int scroll;
  int pointerX;
  int modeAfter;
  int exitMode;
  int avatarXAfter;
  int avatarState;
};

class SceneExitTest : public SceneWalkTest, public ::testing::WithParamInterface<ExitCase> {};

// The right end is tested after the step. From 1740 the hawk's avatar reaches 1746, its frame
// ending at 1876, and leaves; from 1734 it reaches 1740, ending at 1870, and stays. On the left a
// step past 0 is held at 0. The hawk scene has no exit there, and the bear scene waits for the
// guide: at 50 it holds the avatar, at 0 it lets it go.
TEST_P(SceneExitTest, TheEndsOfThePanoramaLeadOnOrHoldTheAvatar) {
  const ExitCase& c = GetParam();
  EnterMode(c.mode);
  CStoryScene* scene = &SceneOf(c.mode);
  // The places are set after EnterMode, which would otherwise overwrite them with the user's saved
  // ones.
  scene->m_nAvatarX = c.avatarX;
  scene->m_nGuideX = c.guideX;
  scene->m_nScrollX = c.scroll;
  PointAt(c.pointerX);
  scene->UpdateAvatarWalk();
  EXPECT_EQ(wnd_->m_nScreenMode, c.modeAfter);
  // Exit mode 1 marks the way out by the left edge; the scene's Leave uses it to save the right
  // end as the place to resume.
  EXPECT_EQ(scene->m_nExitMode, c.exitMode);
  EXPECT_EQ(scene->m_nAvatarX, c.avatarXAfter);
  EXPECT_EQ(scene->m_avatar.m_nState, c.avatarState);
}

// The avatar's frames are 130 px from its place to their right edge.
INSTANTIATE_TEST_SUITE_P(
    Ends, SceneExitTest,
    ::testing::Values(ExitCase{"hawk_right", ModeHawk, 1740, 1800, 1280, 620, ModeMorphToBear, 0, 1746, 1},
                      ExitCase{"hawk_not_yet", ModeHawk, 1734, 1800, 1280, 620, ModeHawk, 0, 1740, 1},
                      ExitCase{"bear_right", ModeBear, 1760, 1800, 1280, 620, ModeMorphToFrog, 0, 1766, 1},
                      ExitCase{"bear_not_yet", ModeBear, 1754, 1800, 1280, 620, ModeBear, 0, 1760, 1},
                      ExitCase{"frog_right", ModeFrog, 1740, 1800, 1280, 620, ModeMorphToFox, 0, 1746, 1},
                      ExitCase{"hawk_left_stops", ModeHawk, 3, 60, 0, 10, ModeHawk, 0, 0, 5},
                      ExitCase{"bear_left", ModeBear, 0, 0, 0, 10, ModeHawk, 1, 0, 5},
                      ExitCase{"bear_left_waits_for_guide", ModeBear, 0, 50, 0, 10, ModeBear, 0, 0, 5},
                      ExitCase{"frog_left", ModeFrog, 4, 6, 0, 10, ModeBear, 1, 0, 5}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SceneWalkTest, TheCameraFollowsBeyondItsThresholdAndCarriesTheAvatarPastScreenX490) {
  EnterMode(ModeHawk);
  auto& s = Hawk();
  Hawk().pointerX = 620;
  s.m_nAvatarX = 45;
  s.m_nScrollX = 0;
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 0) << "at screen x 45 the camera waits";
  EXPECT_EQ(s.m_nAvatarX, 51);
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 6) << "beyond 50 it follows";
  // The limit on the screen is 490, and 1771 - 1280 = 491 is past it. Since the camera cannot
  // scroll further either, nothing moves.
  s.m_nAvatarX = 1771;
  s.m_nScrollX = 1280;  // screen x 491, the camera at the right end
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 1280);
  EXPECT_EQ(s.m_nAvatarX, 1771) << "the avatar goes no further right on the screen";
  // Walking left near the screen's edge the hawk's avatar turns and waits.
  Hawk().pointerX = 10;
  // The avatar is 40 px into the picture. The camera alone goes back by 6, which brings the avatar
  // to screen x 46 without a step of its own.
  s.m_nAvatarX = 140;
  s.m_nScrollX = 100;
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 94);
  EXPECT_EQ(s.m_nAvatarX, 140);
  EXPECT_EQ(s.m_avatar.m_nState, kAvatarStandLeft);
}

TEST_F(SceneWalkTest, TheCameraStopsOnceForTheMiddleStoryWhoseWalkEndsAt640) {
  EnterMode(ModeHawk);
  auto& s = Hawk();
  ASSERT_TRUE(s.MiddleStopArmed());
  Hawk().pointerX = 620;
  s.m_nAvatarX = 876;
  s.m_nGuideX = 976;
  // A plain step would take the camera from 636 to 642, past the stop. It is held at exactly 640
  // and locked there, and the story is started and marked as told in the same call.
  s.m_nScrollX = 636;
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 640);
  EXPECT_EQ(s.m_bCameraLocked, 1);
  EXPECT_EQ(s.m_nStoryId, kHawkMiddleStory);
  EXPECT_EQ(s.m_progress[kHawkMiddleFlag], 1);
  // The pointer still rests in the right zone, but the walk to the stand points overrules it: the
  // avatar goes left from 876 to 817 while the locked camera stays. The limit of 200 keeps a walk
  // that never ends from hanging the test.
  for (int i = 0; i < 200 && s.m_bAutoWalk; ++i) s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_bAutoWalk, 0);
  EXPECT_EQ(s.m_nAvatarX, 817);
  EXPECT_EQ(s.m_nGuideX, 973);
  EXPECT_EQ(s.m_nScrollX, 640);
  // The lock is released by the story's first run, not by the end of the walk.
  s.RunStory(plat::TimeGetTime());
  EXPECT_EQ(s.m_bCameraLocked, 0);
  EXPECT_EQ(s.m_bWalkBlocked, 1) << "the goose's story holds the child in the middle";
  // Told once: the next visit scrolls past 640 (the rest of the goose's
  // and the hawk's story is another test's).
  s.m_bStoryActive = s.m_nStoryId = s.m_bWalkBlocked = 0;
  LeaveTo(s, ModeFox);
  EnterMode(ModeHawk);
  EXPECT_FALSE(s.MiddleStopArmed());
  s.m_nAvatarX = 876;
  s.m_nScrollX = 636;
  s.UpdateAvatarWalk();
  EXPECT_EQ(s.m_nScrollX, 642);
  EXPECT_EQ(s.m_bCameraLocked, 0);
}

struct QueueCase {
  int state;
  int request;
  int stateAfter;
  int queuedAfter;
};

class AvatarQueueTest : public SceneWalkTest, public ::testing::WithParamInterface<QueueCase> {};
class GuideQueueTest : public SceneWalkTest, public ::testing::WithParamInterface<QueueCase> {};

// A request of -1 names no clip and asks the avatar to come to rest: states 0, 3 and 5 queue 5,
// states 1, 4 and 6 queue 6, and state 10 queues nothing. A named clip starts at once from -1 or
// from the resting states 5 and 6; otherwise it is queued, as is a request for the state already
// shown.
TEST_P(AvatarQueueTest, ARequestChangesTheAvatarAtOnceOrWaitsForTheClipsEnd) {
  const QueueCase& c = GetParam();
  EnterMode(ModeHawk);
  Hawk().m_avatar.m_nState = c.state;
  Hawk().m_avatar.m_nQueuedState = -1;
  Hawk().QueueAvatarAnim(c.request);
  EXPECT_EQ(Hawk().m_avatar.m_nState, c.stateAfter);
  EXPECT_EQ(Hawk().m_avatar.m_nQueuedState, c.queuedAfter);
}

INSTANTIATE_TEST_SUITE_P(Rules, AvatarQueueTest,
                         ::testing::Values(QueueCase{-1, -1, 6, -1}, QueueCase{0, -1, 0, 5}, QueueCase{3, -1, 3, 5},
                                           QueueCase{5, -1, 5, 5}, QueueCase{1, -1, 1, 6}, QueueCase{4, -1, 4, 6},
                                           QueueCase{6, -1, 6, 6}, QueueCase{10, -1, 10, -1}, QueueCase{-1, 1, 1, -1},
                                           QueueCase{5, 1, 1, -1}, QueueCase{6, 0, 0, -1}, QueueCase{6, 6, 6, 6},
                                           QueueCase{0, 1, 0, 1}, QueueCase{10, 12, 10, 12}));

// The guide has one resting state, 2. It changes at once from there or from -1, and queues a
// request made during another clip. Asked to rest with -1, states 0 and 1 queue 2, while state 3
// queues nothing.
TEST_P(GuideQueueTest, ARequestChangesTheGuideAtOnceOrWaitsForTheClipsEnd) {
  const QueueCase& c = GetParam();
  EnterMode(ModeHawk);
  Hawk().m_guide.m_nState = c.state;
  Hawk().m_guide.m_nQueuedState = -1;
  Hawk().QueueGuideAnim(c.request);
  EXPECT_EQ(Hawk().m_guide.m_nState, c.stateAfter);
  EXPECT_EQ(Hawk().m_guide.m_nQueuedState, c.queuedAfter);
}

INSTANTIATE_TEST_SUITE_P(Rules, GuideQueueTest,
                         ::testing::Values(QueueCase{-1, -1, 2, -1}, QueueCase{0, -1, 0, 2}, QueueCase{1, -1, 1, 2},
                                           QueueCase{3, -1, 3, -1}, QueueCase{-1, 4, 4, -1}, QueueCase{2, 4, 4, -1},
                                           QueueCase{2, 2, 2, 2}, QueueCase{1, 0, 1, 0}, QueueCase{7, 1, 7, 1}));

// Steps an actor through `steps` frame steps and gives the frames shown.
template <class Draw>
std::vector<int> FramesShown(CStoryScene& s, const CActorAnim& actor, int steps, Draw draw) {
  std::vector<int> frames;
  uint32_t now = plat::TimeGetTime();
  for (int i = 0; i < steps; ++i) {
    // Taken before the draw, so the list begins with the frame already showing and leaves out the
    // one the last draw moves to. The actor is a reference into the scene and follows what the
    // draws change.
    frames.push_back(actor.m_nFrame);
    // Each draw is 250 later than the one before, enough for the clip to move by one frame.
    now += 250;
    draw(now);
  }
  return frames;
}

TEST_F(SceneWalkTest, AvatarClipsEndByTheirRules) {
  EnterMode(ModeHawk);
  auto& s = Hawk();
  s.m_bStoryActive = 1;  // a story holds the walk, so only the clips move
  const auto draw = [&s](uint32_t now) { s.DrawAvatar(now); };
  s.AvatarTo(kAvatarPointState);
  // The first three frames are a lead-in shown once: after 76 the clip goes back to 73, not 70.
  // The left-hand clip likewise returns to 79 and not 77, while state 12 repeats from its first
  // frame, 84.
  EXPECT_EQ(FramesShown(s, s.m_avatar, 12, draw), (std::vector<int>{70, 71, 72, 73, 74, 75, 76, 73, 74, 75, 76, 73}));
  s.AvatarTo(kAvatarPointLeftState);
  EXPECT_EQ(FramesShown(s, s.m_avatar, 10, draw), (std::vector<int>{77, 78, 79, 80, 81, 82, 83, 79, 80, 81}));
  s.AvatarTo(12);
  EXPECT_EQ(FramesShown(s, s.m_avatar, 6, draw), (std::vector<int>{84, 85, 86, 87, 84, 85}));
  // The list ended on 85; the sixth draw then moved on to 86.
  EXPECT_EQ(s.Sprite(s.m_nAvatarSprite)->m_nFrame, 86) << "the sprite shows the record's frame";
}

TEST_F(SceneWalkTest, AWalkingAvatarTakesItsQueuedWalkAtTheClipsEndAndStandsWhenThePointerLeaves) {
  EnterMode(ModeHawk);
  auto& s = Hawk();
  Hawk().pointerX = 620;
  const auto draw = [&s](uint32_t now) { s.DrawAvatar(now); };
  const auto frames = FramesShown(s, s.m_avatar, 14, draw);
  EXPECT_EQ(s.m_avatar.m_nState, kAvatarWalkRight);
  // The first entry is left out because it was taken before any draw had set the avatar walking.
  // The walk has eleven frames, 0 to 10, and starts over after the last.
  EXPECT_EQ(std::vector<int>(frames.begin() + 1, frames.end()),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2}));
  Hawk().pointerX = 320;
  // One draw is enough: the avatar stands as soon as the pointer is out of the zone and does not
  // finish its clip.
  FramesShown(s, s.m_avatar, 1, draw);
  EXPECT_EQ(s.m_avatar.m_nState, kAvatarStandRight);
}

struct GuideEndCase {
  const char* name;
  int mode;
  int state;
  int queued;
  bool questionWaits;
  int stateAfter;
};

class GuideClipEndTest : public SceneWalkTest, public ::testing::WithParamInterface<GuideEndCase> {};

// At the end of its clip the guide takes the queued state, repeats, or moves on to asking, state
// 7, from states 6 and 9. While asking, the hawk scene's guide ignores a queued 2; the bear
// scene's takes it, unless a game offer is pending.
TEST_P(GuideClipEndTest, TheGuidesClipEndsByItsRules) {
  const GuideEndCase& c = GetParam();
  EnterMode(c.mode);
  CStoryScene& s = SceneOf(c.mode);
  s.m_guide.m_nState = c.state;
  // Sets the loop's ends for the new state, so it must come before the length is worked out from
  // them.
  s.SetGuideAnim();
  s.m_bGameOfferPending = c.questionWaits;
  const int length = s.m_guide.m_nLoopLast - s.m_guide.m_nLoopFirst + 1;
  uint32_t now = plat::TimeGetTime();
  for (int i = 0; i < length; ++i) {
    // Put back before every draw, so the request is sure to be there at the last frame, whatever
    // the draws before did with it.
    s.m_guide.m_nQueuedState = c.queued;
    now += 250;
    s.DrawGuide(now);
  }
  EXPECT_EQ(s.m_guide.m_nState, c.stateAfter);
  // The queue is emptied even when the request was not followed, as with the hawk scene's asking
  // guide.
  EXPECT_EQ(s.m_guide.m_nQueuedState, -1);
  EXPECT_EQ(s.m_guide.m_nFrame, s.m_guide.m_nLoopFirst);
}

INSTANTIATE_TEST_SUITE_P(Rules, GuideClipEndTest,
                         ::testing::Values(GuideEndCase{"comes_up_then_asks", ModeHawk, 6, -1, false, 7},
                                           GuideEndCase{"thinks_then_asks", ModeHawk, 9, -1, false, 7},
                                           GuideEndCase{"asks_while_waiting", ModeHawk, 7, -1, true, 7},
                                           GuideEndCase{"hawk_asking_keeps_asking", ModeHawk, 7, 2, false, 7},
                                           GuideEndCase{"bear_asking_takes_the_queue", ModeBear, 7, 2, false, 2},
                                           GuideEndCase{"bear_asking_while_waiting", ModeBear, 7, 2, true, 7},
                                           GuideEndCase{"walking_takes_the_queue", ModeHawk, 1, 2, false, 2},
                                           GuideEndCase{"talking_repeats", ModeHawk, 3, -1, false, 3}),
                         [](const auto& c) { return std::string(c.param.name); });

struct StandCase {
  const char* name;
  int mode;
  int story;
  int avatarX;
  int guideX;
  int standX;
  int guideStandX;
  int avatarState;
};

class AutoWalkTest : public SceneWalkTest, public ::testing::WithParamInterface<StandCase> {};

// Avatar and guide walk independently, even in opposite directions: for hawk story 4 the avatar
// goes left from 600 to 218 while the guide goes right from 100 to 187. Both must end exactly on
// their points, although 412 - 120 = 292, for one, is not a multiple of the 6 px step used for the
// pointer.
TEST_P(AutoWalkTest, AvatarAndGuideWalkToTheStorysStandPoints) {
  const StandCase& c = GetParam();
  EnterMode(c.mode);
  CStoryScene& s = SceneOf(c.mode);
  s.m_nAvatarX = c.avatarX;
  s.m_nGuideX = c.guideX;
  // Puts the camera where a new visit at this x would have it, so that the walk starts with the
  // avatar in the picture.
  s.m_nScrollX = CStoryScene::ResumeScroll(c.avatarX);
  // The story must be known before AutoWalkStart, which takes the stand points from it. Numbers
  // belong to their scene: story 22 sends the avatar to 1356 in the bear scene and to 221 in the
  // frog scene.
  s.m_nStoryId = c.story;
  s.m_bStoryActive = 1;
  s.AutoWalkStart();
  int steps = 0;
  while (s.m_bAutoWalk && steps < 1000) {
    s.UpdateAvatarWalk();  // a running story walks by itself
    ++steps;
  }
  EXPECT_EQ(s.m_bAutoWalk, 0);
  EXPECT_EQ(s.m_nAvatarX, c.standX);
  EXPECT_EQ(s.m_nGuideX, c.guideStandX);
  EXPECT_EQ(s.m_avatar.m_nState, c.avatarState);
  EXPECT_GE(s.m_nScrollX, 0);
  EXPECT_LE(s.m_nScrollX, kMaxScroll);
}

INSTANTIATE_TEST_SUITE_P(
    StandPoints, AutoWalkTest,
    ::testing::Values(StandCase{"hawk_right", ModeHawk, 5, 20, 120, 412, 560, kAvatarStandRight},
                      StandCase{"hawk_left_guide_right", ModeHawk, 4, 600, 100, 218, 187, kAvatarStandLeft},
                      StandCase{"hawk_peacock", ModeHawk, 7, 1750, 1850, 1586, 1701, kAvatarStandLeft},
                      StandCase{"bear_left", ModeBear, 19, 600, 700, 187, 399, kAvatarStandLeft},
                      StandCase{"bear_right", ModeBear, 22, 900, 1000, 1356, 1517, kAvatarStandRight},
                      StandCase{"frog_right", ModeFrog, 23, 1000, 1100, 1563, 1593, kAvatarStandRight},
                      StandCase{"frog_left", ModeFrog, 22, 700, 800, 221, 330, kAvatarStandLeft}),
    [](const auto& c) { return std::string(c.param.name); });

// Story 77 has no stand points, so there is nowhere to walk to. The first step must then end the
// walk, or the story would wait for an arrival that never comes.
TEST_F(SceneWalkTest, AStoryWithoutStandPointsStartsWhereTheAvatarStands) {
  EnterMode(ModeHawk);
  Hawk().m_nStoryId = 77;
  Hawk().m_bStoryActive = 1;
  Hawk().AutoWalkStart();
  Hawk().AutoWalkStep();
  EXPECT_EQ(Hawk().m_bAutoWalk, 0);
}

}  // namespace
