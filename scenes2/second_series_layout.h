// What the fox and goose scenes share on screen: the world and camera, the
// walker's and the guide's sprites with their named poses, the question
// panels with their answer areas and words, and the menu icon's place.
// The scenes and the data generator both read these tables.
#pragma once
#include <cstddef>

#include "platform/types.h"

namespace scene2 {

constexpr int kWorldWidth = 1920;
constexpr int kWorldHeight = 480;
constexpr int kViewWidth = 640;
constexpr int kCameraMax = kWorldWidth - kViewWidth;  // 1280

inline constexpr char kPublicSpriteFolder[] = "..\\paperres\\public\\";
inline constexpr char kPublicSoundFolder[] = "..\\Wav\\public\\";
inline constexpr char kPublicEffectFolder[] = "..\\SoundEffect\\public\\";
inline constexpr char kHelpFolder[] = "..\\Wav\\demoteach\\";
inline constexpr char kStandingSprite[] = "morph01.rr";
inline constexpr char kWalkingSprite[] = "morph02.rr";
inline constexpr char kQuestionPanelSprite[] = "yw01.rr";
inline constexpr char kSecondGuideSprite[] = "yw02.rr";
inline constexpr char kHelpNarration[] = "sc_30_1.wav";

// A run of frames with what the figure does in it; `first`..`last` inclusive.
struct NamedPose {
  int first;
  int last;
  const char* name;
};

// The walker standing and in the story's poses ("morph01.rr").
constexpr int kStandingFrameCount = 100;
inline constexpr NamedPose kWalkerPoses[] = {
    {0, 5, "stand still"},
    {6, 10, "wave hello"},
    {11, 11, "stand still"},
    {12, 12, "point ahead"},
    {13, 17, "stand still"},
    {18, 18, "look up"},
    {19, 59, "stand still"},
    {60, 64, "breathe facing right"},
    {65, 69, "breathe facing left"},
    {70, 77, "stand still"},
    {78, 78, "listen"},
    {79, 83, "nod"},
    {84, 85, "talk"},
    {86, 86, "smile"},
    {87, 87, "talk"},
    {88, 89, "stand still"},
    {90, 90, "look left"},
    {91, 91, "stand still"},
    {92, 92, "hand on chin"},
    {93, 93, "hands down, waiting"},
    {94, 95, "wonder"},
    {96, 96, "hand on chin facing left"},
    {97, 97, "waiting facing left"},
    {98, 99, "wonder facing left"},
};
// Standing in free walking: facing right 60..64, facing left 65..69.
constexpr int kStandRightFirst = 60;
constexpr int kStandRightLast = 64;
constexpr int kStandLeftFirst = 65;
constexpr int kStandLeftLast = 69;
constexpr int kStandFrameAfterConstruction = 60;

// The walker walking ("morph02.rr"): 0..10 to the right, 11..21 to the left.
constexpr int kWalkingFrameCount = 22;
constexpr int kWalkRightFirst = 0;
constexpr int kWalkRightLast = 10;
constexpr int kWalkLeftFirst = 11;
constexpr int kWalkLeftLast = 21;

// The guide, the shared "yw00.rr".
constexpr int kGuideFrameCount = 37;
inline constexpr NamedPose kGuidePoses[] = {
    {0, 5, "flutter facing right"},
    {6, 11, "flutter facing left"},
    {12, 16, "point"},
    {17, 21, "talk"},
    {22, 26, "ask"},
    {27, 30, "sit on the menu icon"},
    {31, 36, "bow hello"},
};
constexpr int kGuideRightFirst = 0;
constexpr int kGuideRightLast = 5;
constexpr int kGuideLeftFirst = 6;
constexpr int kGuideLeftLast = 11;
constexpr int kGuideOnIconFirst = 27;
constexpr int kGuideOnIconLast = 30;
// Beside the walker, and where it sits on the menu icon.
constexpr int kGuideBesideX = 30;      // walk and free-walk drawing
constexpr int kGuidePoseBesideX = 60;  // story poses and walk-off
constexpr int kGuideAboveY = 60;
constexpr plat::Point kMenuIconPlace = {545, 395};
// The guide's click rectangle, from the walker's screen place.
constexpr int kGuideRectLeft = 60;
constexpr int kGuideRectRight = 120;

// The second guide ("yw02.rr"), drawn at a fixed height.
constexpr int kSecondGuideFrameCount = 6;
inline constexpr NamedPose kSecondGuidePoses[] = {{0, 5, "wave and talk"}};
constexpr int kSecondGuideY = 192;

// The question panel of the play and replay questions ("yw01.rr", frame 4,
// placed by its own offsets); frames 0..3 are the panel opening.
constexpr int kQuestionPanelFrameCount = 5;
constexpr int kQuestionPanelFrame = 4;

// The in-scene menu's volume slider track.
constexpr plat::Rect kVolumeTrack = {395, 260, 470, 285};
constexpr int kVolumeSliderLeft = 400;
constexpr int kVolumeMinX = 400;
constexpr int kVolumeMaxX = 465;
constexpr int kVolumeKnobMaxX = 455;
constexpr int kSliderPosWithoutMusic = 430;
constexpr int kQuietMusicAttenuation = 1500;

// The scene icons and score bars along the top.
constexpr int kScoreIconLeft = 390;
constexpr int kScoreIconPitch = 50;
constexpr int kScoreIconTop = 5;
constexpr int kFirstScoreBarFrame = 5;

// The questions: the play question (12), the replay question (17, 21), the
// lesson question (27) and the final choice (24).
enum QuestionKind { QuestionGame, QuestionReplay, QuestionLesson, QuestionFinal, kQuestionKindCount };

struct YesNoQuestion {
  plat::Rect yes;
  plat::Rect no;
  const char* yesWord;  // in the public sound folder
  const char* noWord;
};
inline constexpr YesNoQuestion kYesNoQuestions[3] = {
    {{55, 225, 174, 334}, {491, 292, 610, 401}, "yes.wav", "no.wav"},
    {{55, 225, 174, 334}, {491, 292, 610, 401}, "yes2.wav", "no2.wav"},
    {{277, 245, 341, 325}, {347, 245, 413, 320}, "yes1.wav", "no1.wav"},
};
// The final choice: three models; any other click walks on.
inline constexpr plat::Rect kFinalAnswerAreas[3] = {{284, 228, 324, 288}, {364, 229, 404, 289}, {318, 295, 368, 345}};
inline constexpr plat::Rect kFinalHoverAreas[3] = {{285, 228, 317, 288}, {365, 228, 397, 288}, {315, 294, 363, 342}};
constexpr plat::Rect kFinalPanelArea = {233, 210, 429, 347};
constexpr plat::Point kFinalPanelPlace = {233, 210};
// The hovered model's part of "s4x.rr" frame 1: source (x, y, w, h), then
// its place on the screen relative to frame 1's offsets.
struct PanelPart {
  plat::Rect source;  // left, top, width in right, height in bottom
  plat::Point place;
};
inline constexpr PanelPart kFinalHighlights[3] = {
    {{28, 18, 70, 64}, {261, 228}}, {{100, 18, 68, 64}, {333, 228}}, {{50, 82, 82, 50}, {283, 292}}};
constexpr int kDwellMs = 500;
inline constexpr char kFinalModelWord[] = "yes1.wav";
inline constexpr char kFinalPanelWord[] = "no1.wav";
inline constexpr char kAnswerClick[] = "E2-8-Dsb.wav";  // before an answer word
inline constexpr char kQuestionOpens[] = "e-1sa.wav";   // lesson and final questions
inline constexpr char kQuestionAnswered[] = "e-1sb.wav";

// Where the yes and no pictures of a question stand: the top-left corner
// of their answer areas.
constexpr int kAnswerPictureFrames = 2;

// A sprite of a scene.
struct SpriteFile {
  const char* folder;
  const char* file;
  int startFrame;
  bool allFrames;   // every frame decoded at load
  bool lentToGame;  // the monkey game draws it too
  int frameCount;   // what the generator writes
};

// A narration and what it says (the generator speaks the text).
struct Narration {
  const char* file;
  const char* text;
};

// A story point: where it is clicked, where the walker walks to and stops,
// which introduction must have been told first, and its lesson's model.
struct StoryPoint {
  plat::Rect clickArea;  // world pixels, in free walking
  int walkTargetX;
  int triggerLeft;  // the trigger window, inclusive
  int triggerRight;
  int introFlag;          // the progress flag (0..3) that allows it
  bool faceRight;         // at arrival
  plat::Rect objectArea;  // a click here during its story opens the lesson
  int model;              // the model number of its lesson
};

// A one-time introduction starts where the walker passes its window.
struct IntroTrigger {
  int left;
  int right;
  int flag;
  int state;
};

}  // namespace scene2
