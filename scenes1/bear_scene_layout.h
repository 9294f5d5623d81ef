// The bear scene's files, sprite list, clips and walking constants. Data
// only; the scene and the data generator both read it.
#pragma once
#include "scenes1/first_series_layout.h"
#include "shell/screen_modes.h"

inline constexpr char kBearSceneFolder[] = "..\\res\\bear\\";
inline constexpr char kBearMusicPath[] = "..\\wav\\Bear\\loop02.wav";

// "story.rr" has a slot but is never loaded.
inline constexpr const char* kBearResFiles[] = {
    "scene02.bmp", "w.rr",       "m.rr",       "h.rr",     "dong.rr", "gai.rr",     "dg.rr",      "s2x.rr",
    "h-bee.rr",    "h-ant01.rr", "h-ant02.rr", "h-wu.rr",  "bear.rr", "story.rr",   "mi01.rr",    "mi02.rr",
    "mi03.rr",     "s2-1y.rr",   "s2-2y.rr",   "s2-3y.rr", "m-wu.rr", "b-lay01.rr", "b-lay02.rr", "hm.rr",
};
constexpr int kBearResCount = int(sizeof kBearResFiles / sizeof kBearResFiles[0]);
inline constexpr char kBearPanorama[] = "scene02.bmp";

inline constexpr SceneSprite kBearSprites[] = {
    {SceneRes::Own, "w.rr"},
    {SceneRes::Own, "m.rr"},
    {SceneRes::Own, "h.rr"},
    {SceneRes::Own, "dong.rr"},
    {SceneRes::Own, "gai.rr"},
    {SceneRes::Own, "dg.rr"},
    {SceneRes::Public, "morph01.rr"},
    {SceneRes::Public, "morph02.rr", 80},
    {SceneRes::Public, "morph03.rr"},
    {SceneRes::Public, "yw00.rr"},
    {SceneRes::Public, "yw01.rr"},
    {SceneRes::Public, "menu.rr"},
    {SceneRes::Public, "slider.rr"},
    {SceneRes::Public, "want.rr"},
    {SceneRes::Public, "wyes.rr"},
    {SceneRes::Public, "wno.rr"},
    {SceneRes::Public, "yyes.rr"},
    {SceneRes::Public, "yno.rr"},
    {SceneRes::Own, "s2x.rr"},
    {SceneRes::Own, "h-bee.rr"},
    {SceneRes::Own, "h-ant01.rr"},
    {SceneRes::Own, "h-ant02.rr"},
    {SceneRes::Own, "h-wu.rr"},
    {SceneRes::Own, "bear.rr", 160},
    {SceneRes::Own, "mi01.rr"},
    {SceneRes::Own, "mi02.rr"},
    {SceneRes::Own, "mi03.rr"},
    {SceneRes::Own, "s2-1y.rr"},
    {SceneRes::Own, "s2-2y.rr"},
    {SceneRes::Own, "s2-3y.rr"},
    {SceneRes::Own, "m-wu.rr"},
    {SceneRes::Public, "xx.rr"},
    {SceneRes::Own, "b-lay01.rr"},
    {SceneRes::Own, "b-lay02.rr"},
    {SceneRes::Own, "hm.rr"},
    {SceneRes::Public, "yw02.rr"},
    {SceneRes::Public, "m-disable.rr"},
};
constexpr int kBearSpriteCount = int(sizeof kBearSprites / sizeof kBearSprites[0]);

constexpr int kBearAvatarWalkSprite = 7;
inline constexpr int kBearGuideSprites[] = {9, 10, 35};
inline constexpr int kBearAmbientSprites[] = {27, 28};

constexpr int kBearStartX = 40;
constexpr int kBearGuideY = 200;

inline constexpr ActorClip kBearAvatarClips[] = {
    {0, 7, 11, 21, LookWalkLeft},
    {1, 7, 0, 10, LookWalkRight},
    {5, 6, 65, 69, LookStandLeft},
    {20, 6, 65, 69, LookStandLeft},
    {6, 6, 60, 64, LookStandRight},
    {24, 6, 60, 64, LookStandRight},
    {8, 6, 92, 95, LookWonder},
    {9, 6, 96, 99, LookTalkLeft},
    {10, 6, 70, 76, LookPointRight},
    {11, 6, 77, 83, LookPointLeft},
    {12, 6, 84, 87, LookTalkRight},
    {13, 6, 88, 91, LookTalkLeft},
    {14, 8, 0, 1, LookJump},
    {15, 6, 23, 27, LookWave},
    {16, 6, 6, 10, LookNod},
    {17, 30, 0, 7, LookTurnInto},
    {18, 30, 8, 15, LookTurnBack},
    {19, 6, 91, 91},
    {21, 6, 88, 88},
    {22, 6, 86, 86},
    {23, 6, 74, 74},
    {25, 6, 87, 87},
    {26, 6, 85, 85},
    {27, 6, 94, 94},
    {29, 6, 75, 75},
    {30, 6, 76, 76},
    {34, 6, 73, 76},
    {35, 6, 92, 92},
};

inline constexpr WalkRules kBearWalk = {
    540, 100, 100, 250, 50, false, 1890, 1870, ModeMorphToFrog, ModeHawk, 641, 659, 630, 640,
};

constexpr int kBearMiddleStory = 23;
constexpr int kBearMiddleFlag = 1;
constexpr int kBearProgressCount = 4;

inline constexpr StandPoint kBearStandPoints[] = {
    {19, 187, 399},
    {22, 1356, 1517},
    {20, 1647, 1778, false, false, false, true},
    {23, 641, 814},
};

// ---- The mini game: catch what falls into the stack, drop it in its hole ----

// Sprites of the game, in the list above.
constexpr int kBearWalkerSprite = 0;     // the child's walker ("w.rr")
constexpr int kBearItemSprite = 1;       // falling and caught items
constexpr int kBearDroppedSprite = 2;    // dropped items, frame = kind
constexpr int kBearHoleSprite = 3;       // frame = hole
constexpr int kBearLidSprite = 4;        // lids 0 and 1 frames 0-9, lids 2 and 3 frames 10-19
constexpr int kBearHoleFrontSprite = 5;  // frame = hole

inline constexpr char kBearEffectFolder[] = "..\\SoundEffect\\scene2\\";
inline constexpr char kPublicEffectFolder[] = "..\\SoundEffect\\public\\";
inline constexpr char kBearGameLoopSound[] = "..\\SoundEffect\\scene2\\B2-8sa.wav";
inline constexpr char kBearFlyingSound[] = "..\\SoundEffect\\scene2\\B1-1-Asa.wav";
inline constexpr char kBearLidsSound[] = "..\\SoundEffect\\scene2\\B2-8sc.wav";
inline constexpr char kBearWrongDropSound[] = "..\\SoundEffect\\scene2\\B2-8SD.WAV";
inline constexpr char kBearGameHelpSound[] = "..\\wav\\Bear\\B2_22.wav";

constexpr int kBearGameScroll = 640;
constexpr int kBearGameMs = 90000;
// The timer adds an item this often, the first one after as long.
constexpr int kBearItemPeriodMs = 3000;
constexpr int kBearItemKinds = 4;  // kinds 0 to 3, one hole each
constexpr int kBearCaughtKind = 4;
constexpr int kBearItemFramesPerKind = 4;  // kind t: frames 4t to 4t + 3 of the item sprite
constexpr int kBearCaughtFirstFrame = 16;
constexpr int kBearCaughtLastFrame = 22;
constexpr int kBearCaughtLoopBack = 3;  // past its last frame a caught item goes back this far
constexpr int kBearItemFrameCount = 23;
constexpr int kBearStackPlaces = 5;
constexpr int kBearStackOverlap = 20;  // each place lies this far into the one below
constexpr int kBearStackExtraWidth = 30;
inline constexpr int kBearThrowFromX = 60;  // new items fly in from here
inline constexpr int kBearThrowFromY = 0;
inline constexpr int kBearCaughtExitX = 530;  // caught items fly off towards here
inline constexpr int kBearCaughtExitY = 0;
constexpr int kBearNewItemSteps = 5;
constexpr int kBearCaughtSteps = 10;
// Art whose sizes would keep an item flying still lands it after this many steps.
constexpr int kBearMaxFlightSteps = 40;

struct BearPlace {
  int x;
  int y;
};
constexpr int kBearHoles = 4;
inline constexpr BearPlace kBearHolePlaces[kBearHoles] = {{690, 440}, {830, 440}, {1025, 440}, {1165, 440}};
inline constexpr BearPlace kBearLidPlaces[kBearHoles] = {{673, 363}, {813, 363}, {1007, 363}, {1147, 363}};
constexpr int kBearHoleClickMargin = 10;  // the click area reaches this far right and below the hole
constexpr int kBearLidDrawDy = 12;
constexpr int kBearLidFrameCount = 20;
constexpr int kBearHoleFrameCount = 4;

// A lid swings between its first and last frame; its state follows the frame.
struct BearLidStart {
  int state;
  int frame;
  int first;
  int last;
};
inline constexpr BearLidStart kBearLidStarts[kBearHoles] = {
    {2, 0, 0, 9}, {1, 3, 0, 9}, {0, 19, 10, 19}, {2, 10, 10, 19}};
constexpr int kBearLidClosed = 2;
constexpr int kBearLidHalf = 1;
constexpr int kBearLidOpen = 0;
// Frames that set a lid's state: closed, half open and open, for both pairs of lids.
inline constexpr int kBearLidClosedFrames[] = {0, 10};
inline constexpr int kBearLidHalfFrames[] = {3, 13};
inline constexpr int kBearLidOpenFrames[] = {9, 19};

// A dropped item falls from here by 5 px every 80 ms; it is lost on a
// closed lid in the last 30 px above its hole.
constexpr int kBearWalkerMaxY = 380;
constexpr int kBearDropStartY = kBearWalkerMaxY + 20;
constexpr int kBearDropStepY = 5;
constexpr int kBearDropDelayMs = 80;
constexpr int kBearLidReach = 30;

// The walker follows the pointer in steps, keeping beside and below it.
constexpr int kBearWalkerStepX = 20;
constexpr int kBearWalkerStepY = 15;
constexpr int kBearWalkerLeadX = 50;
constexpr int kBearWalkerLeadY = 50;

inline constexpr ActorClip kBearWalkerClips[] = {
    {0, kBearWalkerSprite, 0, 3, LookWalkLeft},     {10, kBearWalkerSprite, 0, 3, LookWalkLeft},
    {1, kBearWalkerSprite, 4, 7, LookWalkRight},    {9, kBearWalkerSprite, 4, 7, LookWalkRight},
    {2, kBearWalkerSprite, 8, 11, LookPointLeft},   {11, kBearWalkerSprite, 8, 11, LookPointLeft},
    {3, kBearWalkerSprite, 12, 15, LookPointRight}, {8, kBearWalkerSprite, 12, 15, LookPointRight},
    {4, kBearWalkerSprite, 16, 19, LookTalkLeft},   {5, kBearWalkerSprite, 20, 23, LookTalkRight},
    {6, kBearWalkerSprite, 24, 27, LookWalkLeft},   {7, kBearWalkerSprite, 28, 31, LookWalkRight},
};
constexpr int kBearWalkerFrameCount = 32;
enum BearWalkerState {
  WalkerLeft = 0,
  WalkerRight = 1,
  WalkerCatchFromLeft = 2,
  WalkerCatch = 3,
  WalkerDropFromLeft = 4,
  WalkerDrop = 5,
  WalkerCarryLeft = 6,
  WalkerCarryRight = 7,
  // The walker form in the avatar's place while the guide talks.
  WalkerShowRight = 8,
  WalkerStepRight = 9,
  WalkerStepLeft = 10,
  WalkerShowLeft = 11,
};
// After the games the avatar stands where it stood before them, but never
// this near the right end.
constexpr int kBearRestoreRightLimit = 1700;
constexpr int kBearRestoreRightAvatarX = 1680;

constexpr int kBearWinDrops = 80;  // a full stack still wins after this many good drops
constexpr int kBearScoreStep = 5;
constexpr int kBearOption = 1;  // the user's option that shows the bear
constexpr int kBearGameGuideState = 8;
constexpr int kBearAfterGameGuideX = 814;

// ---- The figures, the ambient life and the foreground layers ----

inline constexpr ActorClip kBeeClips[] = {
    {0, 19, 0, 27, LookWave},  {1, 19, 28, 33, LookStill}, {2, 19, 34, 35, LookStill},
    {3, 19, 36, 41, LookWave}, {4, 19, 42, 49, LookWave},
};
inline constexpr FigureClipEnd kBeeClipEnds[] = {{0, 1}, {2, 3}, {4, 0}};
inline constexpr ActorClip kBearClips[] = {
    {0, 23, 0, 10, LookStandRight}, {1, 23, 7, 16, LookTalkRight},  {2, 23, 17, 21, LookTalkRight},
    {3, 23, 22, 22, LookStill},     {4, 23, 25, 34, LookWalkRight}, {6, 23, 11, 11, LookStill},
    {7, 23, 16, 16, LookStill},     {8, 23, 23, 24, LookCheer},
};
inline constexpr FigureClipEnd kBearClipEnds[] = {{3, 8}, {6, 7}};
inline constexpr ActorClip kWuClips[] = {
    {0, 22, 0, 10, LookStandLeft}, {1, 22, 11, 11, LookStill}, {2, 22, 12, 19, LookTalkLeft},
    {3, 22, 20, 20, LookStill},    {4, 22, 21, 24, LookWave},  {5, 22, 25, 33, LookTalkLeft},
};
inline constexpr FigureClipEnd kWuClipEnds[] = {{1, 2}, {3, 4}, {4, 5}};
inline constexpr ActorClip kAntClips[] = {
    {0, 20, 0, 19, LookWalkLeft},
    {1, 21, 0, 7, LookWave},
    {2, 21, 8, 14, LookTalkLeft},
    {3, 21, 15, 16, LookStill},
};
inline constexpr FigureClipEnd kAntClipEnds[] = {{1, 2}, {2, 3}, {3, 0}};
inline constexpr ActorClip kMi02Clips[] = {{0, 25, 0, 9, LookTalkLeft}, {1, 25, 15, 15, LookStill}};

// The wood's figures in the order the avatar's triggers and the clicks
// meet them; a story's id is its figure's sprite.
enum BearFigure { FigBee = 0, FigBear, FigWu, FigAnt, FigMi02, kBearFigureCount };

template <int N, int M>
constexpr StoryFigure MakeBearFigure(int story, int x, int y, int from, int to, int flag, int model,
                                     const ActorClip (&clips)[N], const FigureClipEnd (&ends)[M], int idle = 0) {
  return {story, clips[0].sprite, x, y, from, to, flag, model, -1, -1, -1, -1, clips, N, ends, M, idle};
}

inline constexpr StoryFigure kBearFigures[kBearFigureCount] = {
    MakeBearFigure(19, 306, 59, -160, 160, 0, 13, kBeeClips, kBeeClipEnds, 1),  // Wasp
    MakeBearFigure(23, 640, 0, 0, 120, 1, -1, kBearClips, kBearClipEnds),       // the game
    MakeBearFigure(22, 1459, 73, -110, 10, 2, 14, kWuClips, kWuClipEnds),       // Crow00
    MakeBearFigure(20, 1590, 33, -20, 200, 3, 21, kAntClips, kAntClipEnds),     // Ants
    {kNoStory, 25, 1097, 131, 0, 0, -1, -1, -1, -1, -1, -1, kMi02Clips, 2, nullptr, 0, 0},
};

constexpr int kBeeFrontFirstState = 3;  // states 3 and 4 fly in front of the avatar
constexpr int kBeeSleepState = 4;       // its clip's end puts the bee to sleep
constexpr int kBearLeavesState = 4;     // its clip's end: the bear leaves for good
constexpr int kAntHoldState = 2;        // restarts while the ant is held
constexpr int kBuzzScrollLimit = 450;   // the bee's buzz is heard at this scroll or less
inline constexpr char kBeeBuzzSound[] = "..\\SoundEffect\\scene2\\B1-1-Asc.wav";
inline constexpr char kBeeWakeSound[] = "..\\SoundEffect\\scene2\\B1-1-Asb.wav";

// The wu's and the ant's sounds are heard only near them.
constexpr int kWuSoundScroll = 950;
constexpr int kAntSoundScroll = 1200;
inline constexpr char kWuIdleSound[] = "..\\SoundEffect\\scene2\\B3-1-Asa.wav";
inline constexpr char kWuCallSound[] = "..\\SoundEffect\\scene2\\B3-1-Asb.wav";
inline constexpr char kWuDanceSound[] = "..\\SoundEffect\\scene2\\B3-1-Bsa.wav";
inline constexpr char kAntWalkSound[] = "..\\SoundEffect\\scene2\\B3-2-Asa.wav";
inline constexpr char kAntWorkSound[] = "..\\SoundEffect\\scene2\\B3-2-Bsa.wav";

// "mi01.rr" and "mi03.rr" show on one pass in 1227, the second 140 px right.
inline constexpr int kBearRandomAmbient[] = {24, 26};
constexpr int kRandomAmbientChance = 1227;
constexpr int kRandomAmbientOffsetX = 140;

// Three copies of "s2-3y.rr", each a frame further on.
constexpr int kAmbientRowSprite = 29;
constexpr int kAmbientRowDelayMs = 100;
inline constexpr BearPlace kAmbientRowPlaces[] = {{844, 15}, {967, 12}, {1069, 17}};

constexpr int kHmSprite = 34;
constexpr int kHmX = 751;
constexpr int kHmFirstShowingCycles = 5;  // later showings in the same run last one cycle

// Two layers in front of everything that pass 3 px a step faster than the panorama.
constexpr int kForegroundLeftSprite = 32;
constexpr int kForegroundRightSprite = 33;
constexpr int kForegroundRightX = 1680;
constexpr int kForegroundRightFirstScroll = 1040;
constexpr int kForegroundStep = 3;

constexpr int kWalkerFormX = 274;  // on the screen
constexpr int kWalkerFormY = 149;
constexpr int kWalkerFormFirstState = 8;
constexpr int kAvatarTurnBackState = 18;
constexpr int kAvatarAfterTurnBack = 12;
