// What the hawk, bear and frog scenes share: the public sprite files, the
// guide's clips, the walking geometry and the record types their own
// layout headers fill. Data only; the scenes and the data generator both
// read it.
#pragma once
#include <cstddef>

// ---- Files ---------------------------------------------------------------

inline constexpr char kScenePublicFolder[] = "..\\res\\public\\";

// The sprites the three scenes share, in the order of their path table.
inline constexpr const char* kPublicResFiles[] = {
    "yw00.rr", "yw01.rr", "yw02.rr", "morph01.rr", "morph02.rr", "morph03.rr", "menu.rr",      "slider.rr",
    "want.rr", "wyes.rr", "wno.rr",  "yyes.rr",    "yno.rr",     "xx.rr",      "m-disable.rr",
};
constexpr int kPublicResCount = int(sizeof kPublicResFiles / sizeof kPublicResFiles[0]);

// Each path slot holds a buffer of this size: folder and file name.
constexpr size_t kResPathBufferSize = 256;

enum class SceneRes { Public, Own };

// One entry of a scene's sprite list: the file, from the public table or
// the scene's own, and what the scene sets right after loading it (0 and
// -1: the file's own delay and loop).
struct SceneSprite {
  SceneRes table;
  const char* file;
  int delayMs = 0;
  int loopLast = -1;  // a loop of 0..loopLast, current frame 0
};

// ---- How a clip looks (for the art; the scenes never read it) -----------

enum ClipLook {
  LookStill,  // a frame no clip names: standing quietly
  LookWalkLeft,
  LookWalkRight,
  LookStandLeft,  // breathing, blinking
  LookStandRight,
  LookTalkLeft,  // mouth open and shut, a hand moving
  LookTalkRight,
  LookPointLeft,  // an arm out towards something
  LookPointRight,
  LookWonder,  // a hand at the chin, looking up
  LookWave,
  LookNod,
  LookJump,
  LookTurnInto,  // becoming the scene's animal
  LookTurnBack,  // and back again
  LookFlyLeft,   // the guide hovering on its way
  LookFlyRight,
  LookPerch,   // the guide resting, wings folded
  LookComeUp,  // the guide coming close to ask
  LookAsk,     // the guide close up, asking
  LookCheer,
  LookThink,
};

// In `state` an actor shows frames `first` to `last` of `sprite` (a scene
// sprite index, or for the guide a role below).
struct ActorClip {
  int state;
  int sprite;
  int first;
  int last;
  ClipLook look = LookStill;
};

// ---- The guide -----------------------------------------------------------

// The guide's three sprites; each scene says at which index it loads them.
enum GuideRole { GuideMain = 0, GuideAsking = 1, GuideExtra = 2 };
inline constexpr const char* kGuideRoleFiles[] = {"yw00.rr", "yw01.rr", "yw02.rr"};

inline constexpr ActorClip kGuideClips[] = {
    {0, GuideMain, 6, 11, LookFlyLeft}, {1, GuideMain, 0, 5, LookFlyRight},    {2, GuideMain, 22, 26, LookPerch},
    {12, GuideMain, 22, 26, LookPerch}, {3, GuideMain, 12, 16, LookTalkRight}, {4, GuideMain, 31, 36, LookPointRight},
    {5, GuideMain, 17, 21, LookNod},    {6, GuideAsking, 0, 1, LookComeUp},    {7, GuideAsking, 4, 4, LookAsk},
    {8, GuideMain, 27, 30, LookCheer},  {9, GuideAsking, 8, 10, LookThink},    {10, GuideAsking, 11, 15, LookTalkRight},
    {11, GuideExtra, 0, 5, LookWave},   {13, GuideMain, 6, 11, LookFlyLeft},
};
constexpr int kGuideGamePoseState = 8;  // steps at 200 ms; every other state at 100 ms
constexpr int kGuideGameDelayMs = 200;
constexpr int kGuideDelayMs = 100;
constexpr int kGuideAskingState = 7;
// The asking sprite is drawn where its frames say, on the screen, not in
// the panorama: its frames carry this place.
constexpr int kGuideAskingX = 250;
constexpr int kGuideAskingY = 110;
// During a mini game the guide stands at this world place (scroll 640).
constexpr int kGuideGameWorldX = 1180;
constexpr int kGuideGameY = 390;

// ---- The avatar ----------------------------------------------------------

// Held loops: after its first pass state 10 keeps looping from frame 73 and
// state 11 from frame 79.
constexpr int kAvatarPointState = 10;
constexpr int kAvatarPointLoopFrom = 73;
constexpr int kAvatarPointLeftState = 11;
constexpr int kAvatarPointLeftLoopFrom = 79;
// The left-facing states.
inline constexpr int kAvatarFacingLeftStates[] = {0, 3, 5, 9, 11, 13};
constexpr int kAvatarWalkLeft = 0;
constexpr int kAvatarWalkRight = 1;
constexpr int kAvatarStandLeft = 5;
constexpr int kAvatarStandRight = 6;
constexpr int kGuideWalkLeft = 0;
constexpr int kGuideWalkRight = 1;
constexpr int kGuideStand = 2;

// ---- The panorama and walking --------------------------------------------

constexpr int kPanoramaWidth = 1920;
constexpr int kPanoramaHeight = 480;
constexpr int kMaxScroll = kPanoramaWidth - 640;  // 1280
constexpr int kWalkStep = 6;
constexpr int kAvatarStandY = 260;
constexpr int kSceneGuideLeadX = 100;  // the guide starts this far right of the avatar
constexpr int kResumeAtRightEnd = 1750;
constexpr int kMiddleStopScroll = 640;
// The camera of a resumed visit: the right end when the avatar stands near
// it, else 240 px left of the avatar.
constexpr int kResumeRightEndTest = 1892;  // avatar x + 400 beyond this
constexpr int kResumeCameraLead = 240;
// The walk to the middle story's stand points stops the camera at 640 when
// it comes within these.
constexpr int kMiddleWalkRightFirst = 640;
constexpr int kMiddleWalkRightLast = 650;
constexpr int kMiddleWalkLeftFirst = 630;
constexpr int kMiddleWalkLeftLast = 640;
constexpr int kRightEndSnapFrom = 1270;
// Walking right, the avatar never gets further than this on the screen.
constexpr int kAvatarMaxScreenX = 490;

struct WalkRules {
  int walkRightCursorX;  // cursor x greater than this walks right
  int walkLeftCursorX;   // cursor x less than this walks left
  int cameraRightX;      // avatar screen x beyond which the camera follows right
  int cameraLeftX;       // avatar screen x below which the camera follows left
  int holdLeftX;         // walking left, the avatar waits for the camera below this screen x
  bool turnWhileHeld;    // and meanwhile turns to stand facing left
  int avatarRightEnd;    // x + dx + width of the avatar's frame beyond this leaves right
  int guideRightEnd;     // the guide's frame goes no further
  int rightExitMode;     // the mode written at the right end (a transition)
  int leftExitMode;      // the previous scene; 0: the avatar stops at x 0
  int middleRightFirst;  // walking right, a new scroll within these bounds stops the camera
  int middleRightLast;
  int middleLeftFirst;  // walking left the same
  int middleLeftLast;
};

// Where avatar and guide walk by themselves when a story starts.
struct StandPoint {
  int story;
  int avatarX;
  int guideX;
  bool cameraStaysRight = false;     // the camera does not follow a walk to the right
  bool cameraStaysLeft = false;      // nor one to the left
  bool keepsStandingPose = false;    // an avatar standing (5 or 21) keeps its pose on arrival
  bool leftSnapsToRightEnd = false;  // walking left, a scroll of 1270 or more goes to 1280
};

enum class AutoWalkStyle {
  // Avatar and guide each walk their own way; the camera follows while the
  // guide walks.
  EachOwnWay,
  // Both walk the avatar's way; the camera follows while neither has arrived.
  OneWay,
};

// The volume slider's track and the knob's row.
constexpr int kSliderLeft = 396;
constexpr int kSliderRight = 463;
constexpr int kKnobY = 260;

// The question the help and stories ask; walking waits while it plays.
inline constexpr char kQuestionSound[] = "..\\wav\\public\\Q1.wav";

// ---- Figures and their stories -------------------------------------------

// At the end of `state`'s clip a figure goes on with `next`, whatever is
// queued; a state without a row takes its queued state or loops.
struct FigureClipEnd {
  int state;
  int next;
};

// A figure standing in the panorama: its story starts the first time the
// avatar comes strictly inside its window; once told, a click retells it
// and asks whether to fold its model.
struct StoryFigure {
  int story;
  int sprite;
  int worldX;  // the hot spot's top-left in the panorama
  int worldY;
  int windowFrom;  // the proximity window, relative to the hot spot's left
  int windowTo;
  int progressFlag;
  int model;              // the lesson its question opens
  int noticingState;      // taken while the avatar is in the window; -1 none
  int retellAvatar = -1;  // the poses a retell click starts with; -1 none
  int retellGuide = -1;
  int retellFigure = -1;
  // Its clips by state, their sprites among the scene's (none: the whole
  // sprite of `sprite` loops in every state), and the ends of its clips.
  const ActorClip* clips = nullptr;
  int clipCount = 0;
  const FigureClipEnd* clipEnds = nullptr;
  int clipEndCount = 0;
  int idleState = 0;  // queued while the avatar is outside the window
};

// A figure that only lives in the panorama: no story, no click.
constexpr int kNoStory = -1;

// One of the choice panel's models.
struct ModelChoice {
  int left, top, right, bottom;  // its area on the screen
  int model;
};

// ---- Story steps as rows ---------------------------------------------------
// A story, a retell or a game dialogue is a table of these rows; one
// interpreter (story_rows.h) runs them all.

// A pose left as it is.
constexpr int kKeepPose = -1;

struct StoryRow {
  const char* narration = nullptr;  // a file of the table's folder, or none
  bool pause = false;               // wait out the pause between narrations first
  int avatar = kKeepPose;
  int guide = kKeepPose;
  int figureState = kKeepPose;       // of the story's own figure
  const char* effect = nullptr;      // a program path, started once with the row
  const char* stopEffect = nullptr;  // a program path, removed when it plays
  unsigned actions = 0;              // the scene's own steps with the row, as its flags
};

// One table: the story (or retell) of `story`, its narrations in `folder`.
struct StoryTable {
  int story;
  const char* folder;
  const StoryRow* rows;
  int rowCount;  // the last row is the closing one
};

template <int N>
constexpr StoryTable MakeStoryTable(int story, const char* folder, const StoryRow (&rows)[N]) {
  return {story, folder, rows, N};
}
