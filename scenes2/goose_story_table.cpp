// The goose scene's story: what each state tells and shows, and where each
// step's end or answer leads.
#include "scenes2/goose_scene.h"
#include "scenes2/goose_scene_layout.h"

using namespace scene2;

namespace goose {
namespace {

// Poses: G the guide, Y the second guide, W the walker standing, E the
// gosling (ranges inclusive).
constexpr GuidePose G(int first, int last, int worldX = kKeepPlace) {
  // G(6, 11, kStork) plays frames 6 to 11 at world x 182. With the third argument left out the
  // pose carries kKeepPlace instead, as the later lines of kPoint3Story do.
  return {GuideSprite::Guide, first, last, worldX};
}
// The frames are fixed at 0 to 5, so a line chooses only the place.
constexpr GuidePose Y(int worldX = kKeepPlace) { return {GuideSprite::SecondGuide, 0, 5, worldX}; }
constexpr GuidePose Corner() { return {GuideSprite::Guide, 27, 30, kKeepPlace}; }
constexpr GuidePose NoGuide() { return {}; }
// The last field tells the two figures apart: false for the walker, true for the gosling in E.
// Both use the same frame fields, so a frame number means nothing without it.
constexpr WalkerPose W(int first, int last) { return {first, last, false}; }
// A still pose is a range of one frame: W(86) becomes {86, 86, false}.
constexpr WalkerPose W(int frame) { return {frame, frame, false}; }
constexpr WalkerPose E(int first, int last) { return {first, last, true}; }
constexpr WalkerPose E(int frame) { return {frame, frame, true}; }
constexpr WalkerPose NoWalker() { return {}; }

// World x of the guides at the four story points. The intro and the story of a point share its
// constant, so a change here moves the guides in both.
constexpr int kStork = 182;
constexpr int kTurtle = 442;
constexpr int kDragonfly = 1475;
constexpr int kWhale = 1703;
constexpr int kPond = kPondGuideSpot;

constexpr StoryLine kPoint1Story[] = {
    {"d1_04.wav", G(6, 11, kStork), W(84, 87)},
    {"d1_05.wav", Y(kStork), W(86)},
};
// The turtle dives first; the chain begins once it is down.
constexpr StoryLine kPoint2Story[] = {
    {nullptr, G(31, 36, kTurtle), W(74)},
    {"d1_11.wav", Y(kTurtle), W(86), true},
    {"d1_12.wav", G(6, 11), W(84, 87)},
};
// The first line of each guide sets world x 1475. The three lines after them pass no place and so
// rely on the one already set.
constexpr StoryLine kPoint3Story[] = {
    {"D3_05.wav", G(31, 36, kDragonfly), W(9)}, {"D3_06.wav", Y(kDragonfly), W(86)},
    {"D3_07.wav", G(6, 11), W(84, 87)},         {"D3_08.wav", Y(), W(86)},
    {"D3_09.wav", G(6, 11), W(84, 87)},
};
constexpr StoryLine kPoint4Story[] = {
    {"D3_14.wav", G(31, 36, kWhale), W(74)},
    {"D3_15.wav", Y(kWhale), W(86)},
};
constexpr StoryLine kPoint1Intro[] = {
    {"d1_01.wav", Y(kStork), W(75)},
    {"d1_02.wav", G(6, 11, kStork), W(84, 87)},
};
// The cue is the last field, so the false before it is needed only to reach it; that is the flag
// which kPoint2Story sets on its second line. The third line has no sound file, only poses.
constexpr StoryLine kPoint2Intro[] = {
    {"d1_06.wav", G(6, 11, kTurtle), W(84, 87)},
    {"d1_07.wav", Y(kTurtle), W(86), false, CueTurtlePeeks},
    {nullptr, G(22, 26, kTurtle), W(60, 64)},
};
constexpr StoryLine kPoint3Intro[] = {
    {"D3_01.wav", G(6, 11, kDragonfly), W(84, 87)},
    {"D3_02.wav", Y(kDragonfly), W(86)},
    {"D3_03.wav", G(6, 11, kDragonfly), W(84, 87)},
    {"D3_04.wav", G(12, 16, kDragonfly), W(86)},
};
constexpr StoryLine kPoint4Intro[] = {
    {"D3_10.wav", G(31, 36, kWhale), W(73, 76)},
    {"D3_11.wav", Y(kWhale), W(87)},
    {"D3_12.wav", G(6, 11, kWhale), W(84, 87)},
    {"D3_13.wav", Y(kWhale), W(86)},
};
constexpr StoryLine kGameIntro[] = {
    {"D2_01.wav", G(31, 36, kPond), E(50, 51)}, {"D2_02.wav", Y(kPond), E(51)},
    {"D2_03.wav", G(31, 36, kPond), E(51)},     {"D2_04.wav", Y(kPond), E(51)},
    {"D2_05.wav", G(6, 11, kPond), E(52, 53)},  {"D2_06.wav", Y(kPond), E(51)},
};
// A question has a single line and no voice file; the line only sets what is shown meanwhile.
constexpr StoryLine kAskGame[] = {{nullptr, NoGuide(), E(52)}};
constexpr StoryLine kGameDeclined[] = {
    {"D2_10.wav", G(6, 11, kPond), E(52, 53)},
    {"D2_11.wav", Y(kPond), E(44)},
};
constexpr StoryLine kGameAccepted[] = {
    {"D2_12.wav", G(6, 11, kPond), E(50, 51)},
    {"D2_13.wav", Y(kPond), E(52)},
    {"D2_14.wav", G(31, 36, kPond), E(52)},
};
// Six voice files over one unchanged pose. The guide stands at kHandOverGuideX here, not at the
// pond spot of the lines before.
constexpr StoryLine kGameHandOver[] = {
    {"D2_15.wav", G(12, 16, kHandOverGuideX), E(52)}, {"D2_16.wav", G(12, 16, kHandOverGuideX), E(52)},
    {"D2_17.wav", G(12, 16, kHandOverGuideX), E(52)}, {"D2_18.wav", G(12, 16, kHandOverGuideX), E(52)},
    {"D2_19.wav", G(12, 16, kHandOverGuideX), E(52)}, {"D2_20.wav", G(12, 16, kHandOverGuideX), E(52)},
};
constexpr StoryLine kGameWon[] = {
    {"D2_21.wav", Corner(), E(52, 53)},
    {"D2_22.wav", Corner(), E(51), false, CueRabbitCheers},
};
// Used by both state 17, after a win, and state 21, after a loss. What differs is where
// kTransitions sends the answers.
constexpr StoryLine kAskReplay[] = {{nullptr, NoGuide(), E(52)}};
constexpr StoryLine kReplay[] = {{"D2_23.wav", Corner(), E(23, 26)}};
constexpr StoryLine kWonFarewell[] = {
    {"D2_24.wav", G(6, 11, kPond), E(52, 53)},
    {"D2_25.wav", Y(kPond), E(18, 21)},
    {"D2_26.wav", G(6, 11, kPond), E(52, 53)},
};
constexpr StoryLine kGameLost[] = {{"D2_27.wav", Corner(), E(50, 51)}};
constexpr StoryLine kLostReplay[] = {{"D2_28.wav", Corner(), E(23, 26)}};
// Only the first line differs from kWonFarewell: D2_29 in place of D2_24. The other two use the
// same files and poses, so a change to them usually belongs in both tables.
constexpr StoryLine kLostFarewell[] = {
    {"D2_29.wav", G(6, 11, kPond), E(52, 53)},
    {"D2_25.wav", Y(kPond), E(18, 21)},
    {"D2_26.wav", G(6, 11, kPond), E(52, 53)},
};
// Unlike the other questions, this one keeps the guide in view, with frames 22 to 26.
constexpr StoryLine kAskFinalChoice[] = {{nullptr, G(22, 26, kPond), E(23, 26)}};
constexpr StoryLine kAskLesson[] = {{nullptr, NoGuide(), NoWalker()}};
// The transformations draw themselves.
constexpr StoryLine kTransform[] = {{nullptr, NoGuide(), NoWalker()}};

// N is deduced from the array, so the stored line count follows when lines are added or removed.
template <size_t N>
constexpr StoryStepRow Tell(int state, const StoryLine (&lines)[N], int endStand = -1, WalkerPose ask = NoWalker()) {
  // QuestionGame only fills the field here, since the row's kind is Narration. States 1 to 4 pass
  // an end stand and an asking pose; the others keep -1 and NoWalker().
  return {state, StepKind::Narration, lines, N, nullptr, QuestionGame, NoWalker(), endStand, ask};
}
// The parameter is an array of exactly one line, so a question given two lines does not compile.
constexpr StoryStepRow Ask(int state, const StoryLine (&lines)[1], QuestionKind kind, WalkerPose after = NoWalker()) {
  return {state, StepKind::Question, lines, 1, nullptr, kind, after, -1, NoWalker()};
}

// A state number is not an index into this table: 5 and 6 have no row, so state 7 sits at index 4.
// Find a row by its state field.
constexpr StoryStepRow kSteps[] = {
    Tell(1, kPoint1Story, 92, W(92, 95)),
    Tell(2, kPoint2Story, 92, W(92, 95)),
    Tell(3, kPoint3Story, 60, W(92, 95)),
    Tell(4, kPoint4Story, 92, W(92, 95)),
    Tell(7, kPoint1Intro),
    Tell(8, kPoint2Intro),
    Tell(9, kPoint3Intro),
    Tell(10, kPoint4Intro),
    Tell(11, kGameIntro),
    Ask(12, kAskGame, QuestionGame),
    Tell(13, kGameDeclined),
    Tell(14, kGameAccepted),
    Tell(15, kGameHandOver),
    Tell(16, kGameWon),
    Ask(17, kAskReplay, QuestionReplay),
    Tell(18, kReplay),
    Tell(19, kWonFarewell),
    Tell(20, kGameLost),
    Ask(21, kAskReplay, QuestionReplay),
    Tell(22, kLostReplay),
    Tell(23, kLostFarewell),
    Ask(24, kAskFinalChoice, QuestionFinal),
    Tell(25, kTransform),
    Tell(26, kTransform),
    Ask(27, kAskLesson, QuestionLesson),
};

// A narration has one row with kAnyResult, a question one row for each answer it handles: two for
// 12, 17, 21 and 27, three for 24. After a loss, 20 leads to 21; the first answer goes to 22 and
// hands over to the game, the second to 23 and on to StateFinalChoice. The last number belongs to
// the effect: SetProgress takes 0 to 3 for states 7 to 10 and kGameAvailableFlag for 11.
constexpr Transition kTransitions[] = {
    {1, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {2, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {3, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {4, kAnyResult, StateAskLesson, Effect::AskLesson, 0},
    {7, kAnyResult, StateFree, Effect::SetProgress, 0},
    {8, kAnyResult, StateFree, Effect::SetProgress, 1},
    {9, kAnyResult, StateFree, Effect::SetProgress, 2},
    {10, kAnyResult, StateFree, Effect::SetProgress, 3},
    {11, kAnyResult, 12, Effect::SetProgress, kGameAvailableFlag},
    {12, OpFirstAnswer, 14, Effect::None, 0},
    {12, OpSecondAnswer, 13, Effect::None, 0},
    {13, kAnyResult, StateFree, Effect::None, 0},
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
    {24, OpOtherAnswer, StateFree, Effect::RestoreOrWalkOff, 0},
    {25, kAnyResult, StateFree, Effect::None, 0},
    {26, kAnyResult, StateFree, Effect::None, 0},
    {27, OpFirstAnswer, StateFree, Effect::LessonAsked, 0},
    {27, OpSecondAnswer, StateFree, Effect::None, 0},
};

}  // namespace

// The count is written without a test, so the pointer must not be null.
const StoryStepRow* StorySteps(size_t* count) {
  *count = sizeof kSteps / sizeof kSteps[0];
  // The table and the lines it points to are static, so the pointer stays valid for the whole run
  // and the caller must not free it.
  return kSteps;
}

// Several rows can share a state, so a search has to compare the result as well: state 12 goes to
// 14 or 13 depending on the answer.
const Transition* StoryTransitions(size_t* count) {
  *count = sizeof kTransitions / sizeof kTransitions[0];
  return kTransitions;
}

}  // namespace goose
