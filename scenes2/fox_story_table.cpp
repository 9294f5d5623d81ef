// The fox scene's story: what each state tells and shows, and where each
// step's end or answer leads.
#include "scenes2/fox_scene.h"
#include "scenes2/fox_scene_layout.h"

using namespace scene2;

namespace fox {
namespace {

// Poses: G the guide, Y the second guide, W the walker (ranges inclusive).
constexpr GuidePose G(int first, int last, int worldX = kKeepPlace) {
  // A worldX left out becomes kKeepPlace. Tables name a place where a guide is put somewhere and
  // mostly leave it out on the lines that follow.
  return {GuideSprite::Guide, first, last, worldX};
}
constexpr GuidePose Y(int first, int last, int worldX = kKeepPlace) {
  return {GuideSprite::SecondGuide, first, last, worldX};
}
constexpr GuidePose NoGuide() { return {}; }
constexpr WalkerPose W(int first, int last) { return {first, last}; }
// The one-argument form gives a range of a single frame: W(90) is {90, 90}.
constexpr WalkerPose W(int frame) { return {frame, frame}; }
constexpr WalkerPose NoWalker() { return {}; }

// Guide places in world x. Each lies 53 or 54 pixels right of the middle of its intro window in
// kIntroTriggers: 191 to 199 has its middle at 195, and 249 is 54 past that.
constexpr int kNest = 249;
constexpr int kHeron = 1292;
constexpr int kDeer = 1628;
constexpr int kSwings = kGuideAtSwingsX;

constexpr StoryLine kPoint1Story[] = {
    {"f1_05.wav", G(6, 11, kNest), W(90)},
    {"f1_06.wav", G(17, 21), W(78), true},
    {"f1_07.wav", G(22, 26), W(78, 83)},
};
// The crane shares the nest's guide place, because kStoryPoints gives both points the same walker
// values, 195 within 191 to 199. A null file means the line has no narration of its own, only
// poses.
constexpr StoryLine kPoint2Story[] = {
    {nullptr, G(0, 5, kNest), W(60, 64)},
    {"f1_08.wav", G(17, 21), W(86)},
    {"f1_09.wav", G(22, 26), W(84, 87)},
};
constexpr StoryLine kPoint3Story[] = {
    {nullptr, G(0, 5, kHeron), W(87)},
    {"f3_06.wav", G(17, 21), W(86)},
    {"f3_07.wav", G(22, 26), W(92, 95)},
};
constexpr StoryLine kPoint4Story[] = {
    {nullptr, G(0, 5, kDeer), W(60, 64)},
    {"f3_13.wav", G(17, 21), W(84, 87)},
    {"f3_14.wav", G(12, 16), W(92)},
};
constexpr StoryLine kPoint1Intro[] = {
    {"f1_01.wav", G(31, 36, kNest), W(6, 10)}, {"f1_02_01.wav", Y(0, 5, kNest), W(18)},
    {"f1_02_02.wav", G(17, 21), W(12)},        {"f1_03.wav", G(17, 21), W(84, 87)},
    {"f1_04.wav", G(12, 16), W(86)},
};
constexpr StoryLine kPoint3Intro[] = {
    {"f3_01.wav", G(0, 5, kHeron), W(84, 87)},
    {"f3_02.wav", G(17, 21), W(86)},
    {"f3_03.wav", G(22, 26), W(84, 87)},
};
// The cue on the third line ties the deer's leap to the words about it. Fields are filled by
// position, so the false before the cue must be written out.
constexpr StoryLine kPoint4Intro[] = {
    {"f3_08.wav", G(17, 21, kDeer), W(86)},
    {"f3_09.wav", G(17, 21), W(84, 87)},
    {"f3_10.wav", G(17, 21), W(60, 64), false, CueDeerLeaps},
    {"f3_11.wav", G(22, 26), W(84, 87)},
};
// The guide flies in to the swings (the figure part) while the first two lines play.
constexpr StoryLine kGameIntro[] = {
    {"f2_01.wav", NoGuide(), W(60, 64)},
    {"f2_02.wav", NoGuide(), W(60, 64), false, CueFoxSwings},
    {nullptr, NoGuide(), W(60, 64)},
    {"f2_03.wav", Y(0, 5, kSwings), W(87), false, CueFoxStill},
    {"f2_04.wav", G(6, 11, kSwings), W(84, 87)},
};
// A question row still needs one line for its poses. Its file is null here, and the row's
// QuestionKind says which question it is.
constexpr StoryLine kAskGame[] = {{nullptr, NoGuide(), W(92)}};
constexpr StoryLine kGameDeclined[] = {
    {"f2_06.wav", G(6, 11, kSwings), W(84, 87)},
    {"f2_07.wav", Y(0, 5, kSwings), W(87)},
    {"f2_08.wav", G(6, 11), W(84, 87)},
    {"f2_09.wav", Y(0, 5), W(87)},
};
// The walker turns into the monkey and leaps onto the swing (the figure part).
constexpr StoryLine kGameAccepted[] = {
    {"f2_10.wav", G(6, 11, kSwings), W(84, 87)},
    {"f2_11.wav", G(22, 26), NoWalker(), false, CueFoxDances},
};
constexpr StoryLine kGameHandOver[] = {
    {"f2_12.wav", G(12, 16, kSwings), NoWalker()},
    {"f2_13.wav", G(12, 16), NoWalker()},
};
// A single line, not an array: state 15's row stores its address as the alternative to the two
// lines of kGameHandOver.
constexpr StoryLine kGameHandOverSkipped = {"f2_14.wav", G(12, 16, kSwings), NoWalker()};
constexpr StoryLine kGameWon[] = {
    {"f2_15.wav", G(12, 16, kSwings), NoWalker()},
    {"f2_16.wav", G(0, 5), NoWalker()},
    {"f2_18.wav", G(0, 5), NoWalker()},
};
// Shared by states 17 (won) and 21 (lost). Only kTransitions tells the two apart, so a change here
// alters both questions.
constexpr StoryLine kAskReplay[] = {{nullptr, NoGuide(), NoWalker()}};
// The first line still has no walker pose, since the child is a monkey until then. The walker
// returns with "f2_21.wav", which tells of turning back.
constexpr StoryLine kWonFarewell[] = {
    {nullptr, G(6, 11, kSwings), NoWalker()},
    {"f2_21.wav", G(6, 11), W(84, 87)},
    {"f2_22.wav", Y(0, 5, kSwings), W(86)},
    {"f2_23.wav", G(6, 11), W(84, 87)},
};
constexpr StoryLine kGameLost[] = {
    {"f2_24.wav", G(6, 11, kSwings), NoWalker()},
    {"f2_25.wav", Y(0, 5, kSwings), NoWalker()},
};
constexpr StoryLine kLostReplay[] = {
    {"f2_26.wav", G(6, 11, kSwings), NoWalker()},
    {"f2_27.wav", Y(0, 5), NoWalker()},
    {"f2_28.wav", G(0, 5), NoWalker(), false, CueFoxDances},
};
constexpr StoryLine kLostFarewell[] = {
    {nullptr, G(6, 11, kSwings), NoWalker()},
    {"f2_29.wav", G(6, 11), W(84, 87)},
    {"f2_22.wav", Y(0, 5, kSwings), W(86)},
    {"f2_23.wav", G(6, 11), W(84, 87)},
};
constexpr StoryLine kAskFinalChoice[] = {{nullptr, G(22, 26, kSwings), W(92, 95)}};
constexpr StoryLine kAskLesson[] = {{nullptr, NoGuide(), NoWalker()}};

// N is deduced from the array, so adding a line to a table needs no change to its row.
// QuestionGame only fills the kind field of a narration row. States 1 to 4 alone pass endStand and
// ask, with endStand inside the ask range, such as 97 within 96 to 99.
template <size_t N>
constexpr StoryStepRow Tell(int state, const StoryLine (&lines)[N], int endStand = -1, WalkerPose ask = NoWalker()) {
  return {state, StepKind::Narration, lines, N, nullptr, QuestionGame, NoWalker(), endStand, ask};
}
// The reference to an array of exactly one line makes a longer question table fail to compile.
constexpr StoryStepRow Ask(int state, const StoryLine (&lines)[1], QuestionKind kind, WalkerPose after = NoWalker()) {
  return {state, StepKind::Question, lines, 1, nullptr, kind, after, -1, NoWalker()};
}

// State numbers have gaps, so a row's index is not its state: state 8 sits at index 4. State 15 is
// written out because Tell cannot pass an alternative line, and its count of 2 must follow
// kGameHandOver by hand. State 18 has no lines at all.
constexpr StoryStepRow kSteps[] = {
    Tell(1, kPoint1Story, 97, W(96, 99)),
    Tell(2, kPoint2Story, 93, W(92, 95)),
    Tell(3, kPoint3Story, 93, W(92, 95)),
    Tell(4, kPoint4Story, 93, W(92, 95)),
    Tell(8, kPoint1Intro),
    Tell(9, kPoint3Intro),
    Tell(10, kPoint4Intro),
    Tell(11, kGameIntro),
    Ask(12, kAskGame, QuestionGame),
    Tell(13, kGameDeclined),
    Tell(14, kGameAccepted),
    {15, StepKind::Narration, kGameHandOver, 2, &kGameHandOverSkipped, QuestionGame, NoWalker(), -1, NoWalker()},
    Tell(16, kGameWon),
    Ask(17, kAskReplay, QuestionReplay),
    {18, StepKind::Narration, nullptr, 0, nullptr, QuestionGame, NoWalker(), -1, NoWalker()},
    Tell(19, kWonFarewell),
    Tell(20, kGameLost),
    Ask(21, kAskReplay, QuestionReplay),
    Tell(22, kLostReplay),
    Tell(23, kLostFarewell),
    Ask(24, kAskFinalChoice, QuestionFinal, W(92)),
    Ask(27, kAskLesson, QuestionLesson),
};

// Every state in kSteps needs its way out here: one kAnyResult row for a narration, one row per
// answer for a question. State 11 sets kGameAvailableFlag before question 12 is answered, so
// declining through 13 still leaves the game available. After a win, a replay goes to StateReplay;
// after a loss it goes through the lines of state 22 first.
constexpr Transition kTransitions[] = {
    {1, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {2, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {3, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {4, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {8, kAnyResult, StateFree, Effect::SetProgress, kIntroPoint1Flag},
    {9, kAnyResult, StateFree, Effect::SetProgress, kIntroPoint3Flag},
    {10, kAnyResult, StateFree, Effect::SetProgress, kIntroPoint4Flag},
    {11, kAnyResult, 12, Effect::SetProgress, kGameAvailableFlag},
    {12, OpFirstAnswer, 14, Effect::None, 0},
    {12, OpSecondAnswer, 13, Effect::None, 0},
    {13, kAnyResult, StateFree, Effect::WalkOff, 0},
    {14, kAnyResult, StateGameHandOver, Effect::None, 0},
    {15, kAnyResult, StateFree, Effect::HandOverToGame, 0},
    {16, kAnyResult, 17, Effect::None, 0},
    {17, OpFirstAnswer, StateReplay, Effect::None, 0},
    {17, OpSecondAnswer, 19, Effect::None, 0},
    {18, kAnyResult, StateFree, Effect::HandOverToGame, 0},
    {19, kAnyResult, StateFinalChoice, Effect::None, 0},
    {20, kAnyResult, 21, Effect::None, 0},
    {21, OpFirstAnswer, 22, Effect::None, 0},
    {21, OpSecondAnswer, 23, Effect::None, 0},
    {22, kAnyResult, StateFree, Effect::HandOverToGame, 0},
    {23, kAnyResult, StateFinalChoice, Effect::None, 0},
    {24, OpFirstAnswer, StateFree, Effect::LessonOfAnswer, 0},
    {24, OpSecondAnswer, StateFree, Effect::LessonOfAnswer, 0},
    {24, OpThirdAnswer, StateFree, Effect::LessonOfAnswer, 0},
    {24, OpOtherAnswer, StateFree, Effect::RestoreOrWalkOff, 0},
    {27, OpFirstAnswer, StateFree, Effect::LessonAsked, 0},
    {27, OpSecondAnswer, StateFree, Effect::None, 0},
};

}  // namespace

// Writes the number of rows, not bytes, through count, which must not be null. The rows are static
// constants, so the caller never frees them.
const StoryStepRow* StorySteps(size_t* count) {
  *count = sizeof kSteps / sizeof kSteps[0];
  return kSteps;
}

const Transition* StoryTransitions(size_t* count) {
  *count = sizeof kTransitions / sizeof kTransitions[0];
  return kTransitions;
}

}  // namespace fox
