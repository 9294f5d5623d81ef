// The hawk scene's files, sprite list, clips and walking constants. Data
// only; the scene and the data generator both read it.
#pragma once
#include "platform/types.h"
#include "scenes1/first_series_layout.h"
#include "shell/screen_modes.h"

inline constexpr char kHawkSceneFolder[] = "..\\res\\hawk\\";
// The music of the scene, looped; the main window starts it again on the
// way back from the model and lesson screens.
inline constexpr char kHawkMusicPath[] = "..\\wav\\hawk\\loop01.wav";

// The scene's own path table, in its order ("chick.rr" has a slot per chick).
inline constexpr const char* kHawkResFiles[] = {
    "scene01.bmp", "chick.rr",  "chick.rr", "hawk.rr", "dog.rr",   "cui.rr",      "s1-1y.rr",  "s1-2y.rr",
    "s1-3y.rr",    "s1-4y.rr",  "s1-5y.rr", "h-ji.rr", "h-dog.rr", "h-buffer.rr", "h-kong.rr", "h-co01.rr",
    "h-co02.rr",   "h-co03.rr", "h-yan.rr", "s1x.rr",  "m-dog.rr", "dogwait.rr",  "hawk01.rr", "hawk02.rr",
};
constexpr int kHawkResCount = int(sizeof kHawkResFiles / sizeof kHawkResFiles[0]);
inline constexpr char kHawkPanorama[] = "scene01.bmp";

// The sprite list; an index is the sprite's number everywhere in the scene.
inline constexpr SceneSprite kHawkSprites[] = {
    {SceneRes::Own, "chick.rr"},          {SceneRes::Own, "hawk.rr"},         {SceneRes::Own, "dog.rr"},
    {SceneRes::Own, "chick.rr"},          {SceneRes::Own, "h-ji.rr"},         {SceneRes::Own, "h-dog.rr"},
    {SceneRes::Own, "h-buffer.rr"},       {SceneRes::Own, "h-kong.rr"},       {SceneRes::Own, "cui.rr"},
    {SceneRes::Own, "h-co01.rr"},         {SceneRes::Own, "h-co02.rr"},       {SceneRes::Own, "h-co03.rr"},
    {SceneRes::Own, "h-yan.rr"},          {SceneRes::Public, "menu.rr"},      {SceneRes::Public, "slider.rr"},
    {SceneRes::Public, "yw02.rr"},        {SceneRes::Own, "s1-1y.rr"},        {SceneRes::Own, "s1-2y.rr"},
    {SceneRes::Own, "s1-3y.rr"},          {SceneRes::Own, "s1-4y.rr", 80},    {SceneRes::Own, "s1-5y.rr"},
    {SceneRes::Public, "morph02.rr", 80}, {SceneRes::Public, "yw00.rr"},      {SceneRes::Public, "morph01.rr"},
    {SceneRes::Public, "morph03.rr"},     {SceneRes::Public, "yw01.rr"},      {SceneRes::Public, "want.rr"},
    {SceneRes::Public, "wyes.rr"},        {SceneRes::Public, "wno.rr"},       {SceneRes::Public, "yyes.rr"},
    {SceneRes::Public, "yno.rr"},         {SceneRes::Own, "s1x.rr"},          {SceneRes::Own, "m-dog.rr"},
    {SceneRes::Own, "dogwait.rr"},        {SceneRes::Public, "xx.rr"},        {SceneRes::Own, "hawk01.rr", 100},
    {SceneRes::Own, "hawk02.rr"},         {SceneRes::Public, "m-disable.rr"},
};
constexpr int kHawkSpriteCount = int(sizeof kHawkSprites / sizeof kHawkSprites[0]);

constexpr int kHawkAvatarWalkSprite = 21;
constexpr int kHawkAvatarSprite = 23;
constexpr int kHawkAvatarExtraSprite = 24;
constexpr int kHawkAvatarDogSprite = 32;
inline constexpr int kHawkGuideSprites[] = {22, 25, 15};  // by GuideRole
// Animations that run by themselves in every story frame.
inline constexpr int kHawkAmbientSprites[] = {16, 17, 18, 19, 20};

constexpr int kHawkStartX = 20;
constexpr int kHawkGuideY = 196;

inline constexpr ActorClip kHawkAvatarClips[] = {
    {0, 21, 11, 21, LookWalkLeft},
    {1, 21, 0, 10, LookWalkRight},
    {5, 23, 65, 69, LookStandLeft},
    {20, 23, 65, 69, LookStandLeft},
    {6, 23, 60, 64, LookStandRight},
    {24, 23, 60, 64, LookStandRight},
    {8, 23, 92, 95, LookWonder},
    {9, 23, 96, 99, LookTalkLeft},
    {10, 23, 70, 76, LookPointRight},
    {11, 23, 77, 83, LookPointLeft},
    {12, 23, 84, 87, LookTalkRight},
    {13, 23, 88, 91, LookTalkLeft},
    {14, 24, 0, 1, LookJump},
    {15, 23, 23, 27, LookWave},
    {16, 23, 6, 10, LookNod},
    {17, 32, 0, 7, LookTurnInto},
    {18, 32, 8, 15, LookTurnBack},
    {19, 23, 91, 91},
    {21, 23, 88, 88},
    {22, 23, 86, 86},
    {23, 23, 74, 74},
    {25, 23, 87, 87},
    {26, 23, 85, 85},
    {27, 23, 71, 71},
    {35, 23, 92, 92},
};

inline constexpr WalkRules kHawkWalk = {
    590, 50, 50, 250, 50, true, 1870, 1870, ModeMorphToBear, 0, 640, 660, 630, 640,
};

constexpr int kHawkMiddleStory = 9;
constexpr int kHawkMiddleFlag = 4;  // progress flag: the middle story has started
constexpr int kHawkProgressCount = 5;

inline constexpr StandPoint kHawkStandPoints[] = {
    {4, 218, 187, true, false, true}, {5, 412, 560}, {6, 1162, 1389}, {7, 1586, 1701, false, true}, {9, 817, 973},
};

// ---- Figures, stories and the panels ----------------------------------

inline constexpr char kHawkNarrationFolder[] = "..\\wav\\hawk\\";
inline constexpr char kHawkEffectFolder[] = "..\\SoundEffect\\scene1\\";

// Each figure's clips (state: frames of its sprite) and the states that
// go on with another at the end of their clip, whatever is queued.
inline constexpr ActorClip kHawkCockClips[] = {{0, 4, 0, 8}, {1, 4, 9, 12}, {2, 4, 13, 26}};
inline constexpr ActorClip kHawkDogClips[] = {{0, 5, 0, 12},  {1, 5, 13, 19}, {2, 5, 20, 20},
                                              {3, 5, 21, 27}, {4, 5, 28, 29}, {5, 5, 27, 27}};
inline constexpr ActorClip kHawkButterflyClips[] = {{0, 6, 0, 6},   {1, 6, 7, 8},   {2, 6, 9, 15},  {3, 6, 16, 23},
                                                    {4, 6, 24, 29}, {5, 6, 15, 15}, {6, 6, 16, 29}, {7, 6, 29, 29}};
inline constexpr ActorClip kHawkPeacockClips[] = {{0, 7, 0, 4}, {1, 7, 5, 15}, {2, 7, 16, 24}, {3, 7, 25, 29}};
inline constexpr FigureClipEnd kHawkCockClipEnds[] = {{2, 0}};
inline constexpr FigureClipEnd kHawkDogClipEnds[] = {{2, 3}};
inline constexpr FigureClipEnd kHawkButterflyClipEnds[] = {{1, 2}, {3, 2}, {4, 2}, {6, 7}};
inline constexpr FigureClipEnd kHawkPeacockClipEnds[] = {{1, 2}};

// The four figures in the order clicks and the avatar meet them.
inline constexpr StoryFigure kHawkFigures[] = {
    {4, 4, 47, 91, -30, 100, 0, 6, 1, 21, 4, -1, kHawkCockClips, 3, kHawkCockClipEnds, 1},  // the cock: Cock
    // the dog: Dog01 (notices by its own rule)
    {5, 5, 419, 209, -100, 140, 1, 3, -1, -1, -1, -1, kHawkDogClips, 6, kHawkDogClipEnds, 1},
    // the butterfly: Butterfly
    {6, 6, 1282, 189, -130, 60, 2, 7, -1, -1, -1, 3, kHawkButterflyClips, 8, kHawkButterflyClipEnds, 4},
    {7, 7, 1532, 85, -40, 60, 3, 18, -1, -1, -1, -1, kHawkPeacockClips, 4, kHawkPeacockClipEnds, 1},  // PeaCock
};
constexpr int kHawkDogFigure = 1;  // repeats its talking clip while told to
constexpr int kHawkDogTalkState = 3;
constexpr int kHawkDogHoldState = 1;   // without a queued state it holds its last frame
constexpr int kHawkPeacockFigure = 3;  // its display starts the rustle
constexpr int kHawkPeacockShowState = 2;

// ---- Sounds ----------------------------------------------------------------

#define HAWK_WAV "..\\wav\\hawk\\"
#define HAWK_FX "..\\SoundEffect\\scene1\\"
#define PUBLIC_FX "..\\SoundEffect\\public\\"
inline constexpr char kHawkCockEffect[] = HAWK_FX "E1-1-BSA.WAV";
inline constexpr char kHawkBirdFlightLoop[] = HAWK_FX "E2-1sa.wav";
inline constexpr char kHawkHitEffect[] = HAWK_FX "E2-7sb.wav";
inline constexpr char kHawkLostEffectA[] = HAWK_FX "E2-7sc.wav";
inline constexpr char kHawkLostEffectB[] = HAWK_FX "E2-7se.wav";
inline constexpr char kHawkCatchEffect[] = HAWK_FX "E2-7sh.wav";
inline constexpr char kHawkDogRunEffect[] = HAWK_FX "E2-7sj.wav";
inline constexpr char kHawkWingsEffect[] = HAWK_FX "E2-7sk.wav";  // repeats while the hawk flies
inline constexpr char kHawkWonEffectA[] = HAWK_FX "E2-8sa.wav";
inline constexpr char kHawkWonEffectC[] = HAWK_FX "E2-8sc.wav";
inline constexpr char kHawkWonEffectD[] = HAWK_FX "E2-8sd.wav";
inline constexpr char kHawkPeacockEffect[] = HAWK_FX "E3-2-Asa.wav";
inline constexpr char kHawkPeacockRustle[] = HAWK_FX "E3-2-Asb.wav";  // looped while the tail is open
inline constexpr char kHawkMorphEffect[] = PUBLIC_FX "E2-5sa.wav";
inline constexpr const char* kHawkSceneEffects[] = {
    kHawkCockEffect,  kHawkBirdFlightLoop, kHawkHitEffect,     kHawkLostEffectA, kHawkLostEffectB,
    kHawkCatchEffect, kHawkDogRunEffect,   kHawkWingsEffect,   kHawkWonEffectA,  kHawkWonEffectC,
    kHawkWonEffectD,  kHawkPeacockEffect,  kHawkPeacockRustle, kHawkMorphEffect,
};

// ---- Stories and retells -----------------------------------------------------

inline constexpr StoryRow kHawkCockStory[] = {
    {"E1_01.wav", false, 13, 4}, {"E1_02.wav", true, 19, 5}, {"E1_03.wav", true, 13, 12},
    {"E1_04.wav", true, 21, 5},  {nullptr, false, 20, 13},
};
inline constexpr StoryRow kHawkDogStory[] = {
    {"E1_08.wav", false, 10, 13}, {"E1_09.wav", true, 22, 3}, {nullptr, false, 24, 12}};
inline constexpr StoryRow kHawkButterflyStory[] = {{"E3_01.wav", false, 12, 13, 0},
                                                   {"E3_02.wav", true, 22, 11},
                                                   {"E3_03.wav", true, 12, 13},
                                                   {nullptr, false, 24, 13}};
inline constexpr StoryRow kHawkPeacockStory[] = {
    {"E3_12.wav", false, 10, 4, 1, kHawkPeacockEffect},
    {"E3_13.wav", true, 26, 5},
    {nullptr, false, 24, 12, 0, nullptr, kHawkPeacockRustle},
};
// The middle story; its first row also blocks walking, its last sends the
// goose off (the scene's own rows, kHawkMiddleLastRow).
inline constexpr StoryRow kHawkMiddleStoryRows[] = {
    {"E2_01.wav", false, 23, 4}, {"E2_02.wav"}, {"E2_03.wav"}, {"E2_04.wav"}, {nullptr},
};
constexpr int kHawkMiddleLastRow = 4;

inline constexpr StoryRow kHawkCockRetell[] = {
    {"E1_05.wav", true, 13, 4, 2, kHawkCockEffect},
    {"E1_06.wav", true, 19, 5},
    {"E1_07.wav", true, 9, 12},
    {nullptr},
};
// The dog barks (rows 1 and 2 switch its talking on and off, the scene's rule).
inline constexpr StoryRow kHawkDogRetell[] = {{"E1_10.wav", false, 23, 11},
                                              {"E1_11.wav", false, kKeepPose, kKeepPose, 2},
                                              {"E1_12.wav", false, kKeepPose, 11, 5},
                                              {nullptr}};
inline constexpr StoryRow kHawkButterflyRetell[] = {
    {"E3_04.wav", false, 25, 13, 1},
    {"E3_05.wav", false, kKeepPose, 10, 5},
    {"E3_06.wav", false, 25, 13, 6},
    {"E3_07.wav", false, 25, 11, 0},
    {"E3_08.wav", false, 12, 8},
    {"E3_09.wav", false, 12, 8},
    {nullptr},
};
inline constexpr StoryRow kHawkPeacockRetell[] = {
    {"E3_14.wav", false, 26, 5, 1, kHawkPeacockEffect},
    {"E3_15.wav", false, 8, 12},
    {nullptr, false, kKeepPose, kKeepPose, 0, nullptr, kHawkPeacockRustle},
};
inline constexpr StoryTable kHawkStories[] = {
    MakeStoryTable(4, kHawkNarrationFolder, kHawkCockStory),
    MakeStoryTable(5, kHawkNarrationFolder, kHawkDogStory),
    MakeStoryTable(6, kHawkNarrationFolder, kHawkButterflyStory),
    MakeStoryTable(7, kHawkNarrationFolder, kHawkPeacockStory),
    MakeStoryTable(kHawkMiddleStory, kHawkNarrationFolder, kHawkMiddleStoryRows),
};
inline constexpr StoryTable kHawkRetells[] = {
    MakeStoryTable(4, kHawkNarrationFolder, kHawkCockRetell),
    MakeStoryTable(5, kHawkNarrationFolder, kHawkDogRetell),
    MakeStoryTable(6, kHawkNarrationFolder, kHawkButterflyRetell),
    MakeStoryTable(7, kHawkNarrationFolder, kHawkPeacockRetell),
};

// ---- The middle story's goose, the hawk's glide and talk ----------------------

constexpr int kHawkMarkerSprite = 9;
constexpr int kHawkBirdSprite = 12;
constexpr int kHawkMarkerWindowFrom = -10;  // from the marker's left edge on the screen
constexpr int kHawkMarkerWindowTo = 130;
constexpr int kHawkBirdStepX = 30;
constexpr int kHawkGlideLeftX = 853;  // the glide ends here, the hawk perched
constexpr int kHawkGlideStepX = -77;
constexpr int kHawkGlideDropStep = 40;
constexpr int kHawkStoryFlightStep = 15;
constexpr int kHawkStoryFlightLeft = 640;
constexpr int kHawkStoryFlightRight = 1220;

// Rows whose "figure" is the hawk: its state for the row. The folder is
// none: each narration is a whole program path.
inline constexpr StoryRow kHawkTalkRows[] = {
    {HAWK_WAV "E2_05.wav", false, kKeepPose, kKeepPose, 19},
    {HAWK_WAV "E2_06.wav", false, 27, 11, 18},
    {HAWK_WAV "E2_07.wav", false, 12, 13},
    {HAWK_WAV "E2_08.wav"},
    {HAWK_WAV "E2_09.wav", false, 23},
    {nullptr},
};

// ---- The mini game -------------------------------------------------------------

constexpr int kHawkChickASprite = 0;
constexpr int kHawkHawkSprite = 1;
constexpr int kHawkDogSprite = 2;
constexpr int kHawkChickBSprite = 3;
inline constexpr int kHawkCoFigureSprites[] = {10, 11};
constexpr int kHawkDogWaitSprite = 33;
constexpr int kHawkHitSprite = 35;
constexpr int kHawkPerchedSprite = 36;

constexpr int kHawkRestX = 853;
constexpr int kHawkRestDrop = 165;
constexpr int kHawkPerchedFirstState = 18;
constexpr int kHawkCarryState = 16;
constexpr int kHawkFlyLeft = 0;
constexpr int kHawkFlyRight = 2;
inline constexpr int kHawkChickStartX[] = {0, 530};
constexpr int kHawkAttackCounterStart = 111;
constexpr int kHawkAttackCounterWrap = 1111;
constexpr int kHawkDiveSteps = 58;
// A dive that has not reached its chick after this many steps gives up;
// an escape that never reaches the sky's edge stops after as many.
constexpr int kHawkDiveStepLimit = 3 * kHawkDiveSteps;
constexpr int kHawkEscapeSteps = 80;
constexpr int kHawkEscapeStepLimit = 3 * kHawkEscapeSteps;
constexpr int kHawkGuardReach = 50;  // a dog this close to a chick guards it
inline constexpr plat::Point kHawkDogWaitFromMenu = {670, 300};
constexpr int kHawkDogWaitBelowAvatar = 70;
constexpr int kHawkGuideAfterGameLead = 300;
constexpr int kHawkRestoreRightEnd = 1700;  // a saved avatar x from here comes back as:
constexpr int kHawkRestoreAvatarX = 1680;
constexpr int kHawkRestoreGuideX = 1780;
constexpr int kHawkIntroCutPauseMs = 700;

// The hawk ("hawk.rr" unless perched: "hawk02.rr"); states 0 and 2 fly
// left and right, 16 carries a chick off, 18 to 20 sit on the barn.
inline constexpr ActorClip kHawkClips[] = {
    {0, 1, 0, 4, LookFlyLeft},
    {1, 1, 5, 8},
    {2, 1, 9, 13, LookFlyRight},
    {3, 1, 14, 17},
    {4, 1, 18, 19},
    {5, 1, 20, 21},
    {6, 1, 22, 26},
    {7, 1, 27, 28},
    {8, 1, 29, 30},
    {9, 1, 31, 35},
    {10, 1, 36, 37},
    {11, 1, 38, 39},
    {12, 1, 40, 44},
    {13, 1, 45, 49},
    {14, 1, 50, 54},
    {15, 1, 55, 59},
    {16, 1, 60, 62},
    {18, 36, 0, 4, LookPerch},
    {19, 36, 5, 9, LookTalkLeft},
    {20, 36, 10, 14, LookCheer},
};
// The dog: 0 runs left, 2 right, 6 and 7 stand facing left and right.
inline constexpr ActorClip kHawkDogGameClips[] = {
    {0, 2, 0, 3, LookWalkLeft},
    {1, 2, 4, 7},
    {2, 2, 8, 11, LookWalkRight},
    {3, 2, 12, 15},
    {4, 2, 16, 19},
    {5, 2, 20, 23},
    {6, 2, 24, 27, LookStandLeft},
    {7, 2, 28, 31, LookStandRight},
    {8, 2, 32, 35},
    {9, 2, 36, 39},
    {10, 2, 6, 6},
};
inline constexpr ActorClip kHawkChickClips[] = {
    {0, 0, 0, 3, LookWalkLeft},
    {1, 0, 4, 7},
    {2, 0, 8, 11, LookWalkRight},
    {3, 0, 12, 15},
    {4, 0, 16, 17},
    {5, 0, 18, 19},
    {6, 0, 20, 23},
    {7, 0, 24, 27},
    {8, 0, 28, 31},
    {9, 0, 32, 35},
};
inline constexpr ActorClip kHawkCoHenClips[] = {
    {0, 10, 0, 6}, {1, 10, 7, 11}, {2, 10, 12, 15}, {3, 10, 9, 9}, {4, 10, 10, 10}};
inline constexpr ActorClip kHawkCoChicksClips[] = {
    {0, 11, 0, 6}, {1, 11, 7, 11}, {3, 11, 12, 15}, {4, 11, 6, 6}, {5, 11, 8, 8}};
// A co-figure ending this clip hides both.
constexpr int kHawkCoHenLeaves = 2;
constexpr int kHawkCoChicksLeave = 3;

// Frame counts of the game's sprites (the generator's, from the clips).
constexpr int kHawkFrames = 63;
constexpr int kHawkPerchedFrames = 15;
constexpr int kHawkDogFrames = 40;
constexpr int kHawkChickFrames = 36;
constexpr int kHawkCoFrames = 16;

// ---- The game's dialogues, as rows whose "figure" is the hawk --------------------

// The guide's offer, Yes: the introduction (rows 2 to 5 queue the poses,
// row 1 turns the child into the dog: the scene's rules).
inline constexpr StoryRow kHawkIntroRows[] = {
    {HAWK_WAV "E2_13.wav", false, 12, 12},
    {HAWK_WAV "E2_14.wav", false, 17, 13, 19, kHawkMorphEffect},
    {HAWK_WAV "E2_15.wav", false, kKeepPose, kKeepPose, 18},
    {HAWK_WAV "E2_16.wav", false, kKeepPose, kKeepPose, 18},
    {HAWK_WAV "E2_17.wav", false, kKeepPose, kKeepPose, 18},
    {HAWK_WAV "E2_18.wav", false, kKeepPose, kKeepPose, 18},
    {nullptr},
};
constexpr int kHawkIntroMorphRow = 1;
constexpr int kHawkIntroQueueFirstRow = 2;
constexpr int kHawkIntroCutFromStep = 3;  // a click from this step on cuts the introduction short
constexpr int kHawkIntroCutLastStep = 100;
constexpr int kHawkIntroCutStep = 101;
inline constexpr StoryRow kHawkIntroCutRows[] = {{HAWK_WAV "E2_18_a.wav", true}, {nullptr}};
// The offer, No.
inline constexpr StoryRow kHawkDeclineRows[] = {
    {HAWK_WAV "E2_10.wav", false, 12, 13},
    {HAWK_WAV "E2_11.wav", false, 25, 11},
    {HAWK_WAV "E2_12.wav", false, 12, 13},
    {nullptr, false, 24, 12},
};
// After a game.
inline constexpr StoryRow kHawkLostRows[] = {
    {HAWK_WAV "E2_40.wav", true, kKeepPose, kKeepPose, 19, kHawkLostEffectA},
    {"..\\wav\\public\\Q2.wav", true, kKeepPose, 3, 18},
    {nullptr, false, kKeepPose, 9},
};
inline constexpr StoryRow kHawkWonRows[] = {
    {HAWK_WAV "E2_24.wav", false, kKeepPose, kKeepPose, 20, kHawkWonEffectD},
    {HAWK_WAV "E2_25.wav", false, kKeepPose, kKeepPose, 18, kHawkWonEffectC},
    {"..\\wav\\public\\Q2.wav", false, kKeepPose, 3, 18},
    {nullptr, false, kKeepPose, 9},
};
// The replay question, Yes.
inline constexpr StoryRow kHawkReplayAfterWinRows[] = {
    {HAWK_WAV "E2_26.wav", false, kKeepPose, kKeepPose, 19},
    {HAWK_WAV "E2_27.wav", false, kKeepPose, kKeepPose, 18},
    {nullptr},
};
inline constexpr StoryRow kHawkReplayAfterLossRows[] = {
    {HAWK_WAV "E2_41.wav"},
    {HAWK_WAV "E2_42.wav", false, kKeepPose, kKeepPose, 19},
    {nullptr, false, kKeepPose, kKeepPose, 18},
};
// The replay question, No: the closing narrations, then the choice panel.
// The avatar's poses wait while it still turns back (state 18).
inline constexpr StoryRow kHawkClosingAfterLossRows[] = {
    {HAWK_WAV "E2_10.wav", false, kKeepPose, 13},
    {HAWK_WAV "E2_11.wav", false, 35, 11},
    {HAWK_WAV "E2_12.wav", false, 12, 13},
    {HAWK_WAV "E2_38.wav", false, 22, 11},
    {HAWK_WAV "E2_39.wav", false, 12, 13},
    {"..\\wav\\public\\Q1.wav", false, 8, 12},
    {nullptr},
};
// Rows 0 to 9 are the thanks of the hen and her chicks (only after the
// game the story offered); row 10 goes on for every won game. The
// co-figures' states by row are the scene's (kHawkCoFigureStates).
inline constexpr StoryRow kHawkClosingAfterWinRows[] = {
    {HAWK_WAV "E2_28.wav", false, kKeepPose, 12, kKeepPose, kHawkMorphEffect},
    {HAWK_WAV "E2_29.wav"},
    {HAWK_WAV "E2_30.wav"},
    {HAWK_WAV "E2_31.wav"},
    {HAWK_WAV "E2_32.wav", false, 8, 12},
    {HAWK_WAV "E2_33.wav", false, 35, 1},
    {HAWK_WAV "E2_34.wav", false, 35, 12},
    {HAWK_WAV "E2_35.wav"},
    {HAWK_WAV "E2_36.wav", false, 35, 1},
    {HAWK_WAV "E2_37.wav", false, 35, 12},
    {HAWK_WAV "E2_38.wav", false, 22, 11},
    {HAWK_WAV "E2_39.wav", false, 12, 13},
    {"..\\wav\\public\\Q1.wav", false, 8, 12},
    {nullptr},
};
constexpr int kHawkThanksLastRow = 9;
constexpr int kHawkClosingGoesOnRow = 10;
// The hen's and the chicks' states by row of the thanks; -1 keeps them.
inline constexpr int kHawkCoFigureStates[][2] = {
    {0, 4}, {-1, -1}, {1, 1}, {-1, -1}, {1, 5}, {-1, -1}, {4, 1}, {-1, -1}, {1, 5}, {2, 1},
};
inline constexpr const char* kHawkCheers[] = {HAWK_WAV "E2_37.wav", HAWK_WAV "E2_37_a.wav", HAWK_WAV "E2_37_b.wav",
                                              HAWK_WAV "E2_37_c.wav"};

inline constexpr ModelChoice kHawkChoices[] = {{268, 206, 335, 271, 17}, {344, 207, 426, 271, 0}};  // Dog00, Hawk
inline constexpr char kHawkChoiceSprite[] = "s1x.rr";
inline constexpr const char* kHawkGameHelp[] = {HAWK_WAV "E2_16.wav", HAWK_WAV "E2_17.wav"};
inline constexpr char kHawkGameOffer[] = HAWK_WAV "E2_09.wav";
#undef HAWK_WAV
#undef HAWK_FX
#undef PUBLIC_FX

// ---- What the generated narrations say -------------------------------------------

struct NarrationText {
  const char* file;  // in kHawkNarrationFolder
  const char* text;
};
inline constexpr NarrationText kHawkNarrationTexts[] = {
    {"E1_01.wav", "Look, a cock! He wakes the whole farm every morning."},
    {"E1_02.wav", "Cock-a-doodle-doo! he crows from the roof."},
    {"E1_03.wav", "His red comb shines in the sun."},
    {"E1_04.wav", "Shall we fold a cock of our own one day?"},
    {"E1_05.wav", "Here is the cock again, proud as ever."},
    {"E1_06.wav", "He flaps his wings and crows."},
    {"E1_07.wav", "You can fold him out of one square of paper."},
    {"E1_08.wav", "This is Rex, the farm dog. He keeps watch over the yard."},
    {"E1_09.wav", "Woof! He wags his tail when he sees us."},
    {"E1_10.wav", "Rex again! Hello, Rex."},
    {"E1_11.wav", "Listen, he barks hello."},
    {"E1_12.wav", "Good dog! You can fold a dog out of paper too."},
    {"E3_01.wav", "A butterfly dances over the flowers."},
    {"E3_02.wav", "Its wings are as light as paper."},
    {"E3_03.wav", "Let's watch it flutter."},
    {"E3_04.wav", "The butterfly is back."},
    {"E3_05.wav", "It rests on a flower."},
    {"E3_06.wav", "Now it opens its wings wide."},
    {"E3_07.wav", "Blue and yellow, like a painting."},
    {"E3_08.wav", "A paper butterfly can fly too, if you throw it gently."},
    {"E3_09.wav", "It is easy to fold."},
    {"E3_12.wav", "What a beautiful peacock!"},
    {"E3_13.wav", "He opens his tail like a great fan."},
    {"E3_14.wav", "The peacock shows us his tail once more."},
    {"E3_15.wav", "So many eyes on his feathers!"},
    {"E2_01.wav", "Look, a wild goose has landed in the middle of the yard."},
    {"E2_02.wav", "It rests on its long journey south."},
    {"E2_03.wav", "The little chicks peep at the visitor."},
    {"E2_04.wav", "Now it spreads its wings and flies on. Goodbye, goose!"},
    {"E2_05.wav", "Oh no! A hawk glides down and sits on the barn."},
    {"E2_06.wav", "The hawk is watching the little chicks."},
    {"E2_07.wav", "The mother hen is worried."},
    {"E2_08.wav", "Only a brave dog can chase the hawk away."},
    {"E2_09.wav", "Would you like to help the dog guard the chicks?"},
    {"E2_10.wav", "All right, maybe another time."},
    {"E2_11.wav", "The hawk flies off for now."},
    {"E2_12.wav", "You can play the game later: click me for the menu."},
    {"E2_13.wav", "Great! Let's help the chicks!"},
    {"E2_14.wav", "Watch: you turn into the farm dog!"},
    {"E2_15.wav", "Move the mouse left and right; the dog runs to the pointer."},
    {"E2_16.wav", "Move the dog to the chick the hawk is diving at."},
    {"E2_17.wav", "Keep the chicks safe until the time is up!"},
    {"E2_18.wav", "Ready? Here comes the hawk!"},
    {"E2_18_a.wav", "Let's go!"},
    {"E2_24.wav", "Hooray! The chicks are safe!"},
    {"E2_25.wav", "The hawk gives up and flies away."},
    {"E2_26.wav", "Here we go again!"},
    {"E2_27.wav", "Watch out, the hawk is back!"},
    {"E2_28.wav", "The mother hen and her chicks come to say thank you."},
    {"E2_29.wav", "Thank you, brave dog!"},
    {"E2_30.wav", "The chicks peep happily."},
    {"E2_31.wav", "You chased the hawk away."},
    {"E2_32.wav", "You were a wonderful guard."},
    {"E2_33.wav", "The dog is very proud."},
    {"E2_34.wav", "The chicks want to play with you."},
    {"E2_35.wav", "Everyone in the farmyard is happy."},
    {"E2_36.wav", "Let's give three cheers!"},
    {"E2_37.wav", "Hooray for the farm dog!"},
    {"E2_37_a.wav", "Peep peep!"},
    {"E2_37_b.wav", "Cluck!"},
    {"E2_37_c.wav", "Woof!"},
    {"E2_38.wav", "You can fold a dog or a hawk out of paper."},
    {"E2_39.wav", "Which one would you like to fold?"},
    {"E2_40.wav", "Oh dear, the hawk has taken the chicks."},
    {"E2_41.wav", "Let's try again."},
    {"E2_42.wav", "This time keep the dog close to the chicks!"},
};
