// The frog scene's files, sprite list, clips and walking constants. Data
// only; the scene and the data generator both read it.
#pragma once
#include "scenes1/first_series_layout.h"
#include "shell/screen_modes.h"

// The relative paths are resolved from the process's working directory, so the program has to run
// one level below the folder that holds res, wav and SoundEffect.
inline constexpr char kFrogSceneFolder[] = "..\\res\\frog\\";
inline constexpr char kFrogMusicPath[] = "..\\wav\\frog\\loop03.wav";

// Files of the frog folder: the panorama and the sheets that kFrogSprites marks SceneRes::Own.
// Each Own row there has its name here, and scene03.bmp is the one name here without a sprite row,
// so 23 sheets and one bitmap make 24. Public sheets stay out of this list. Add or rename a scene
// sheet in both tables.
inline constexpr const char* kFrogResFiles[] = {
    "scene03.bmp", "zf.rr",      "fo.rr",      "bug.rr",     "gan.rr", "m.rr",    "hare01.rr", "hare02.rr",
    "food.rr",     "water.rr",   "water0.rr",  "water1.rr",  "s3x.rr", "pang.rr", "cat00.rr",  "cat01.rr",
    "mouse.rr",    "f-lay01.rr", "f-lay02.rr", "f-lay03.rr", "st.rr",  "sf.rr",   "m-fog.rr",  "m-hare.rr",
};
// Taken from the array by the compiler, so a file added above needs no change here.
constexpr int kFrogResCount = int(sizeof kFrogResFiles / sizeof kFrogResFiles[0]);
inline constexpr char kFrogPanorama[] = "scene03.bmp";

// A row's position is the sprite's index, and the clips, guide list and role constants below use
// bare indices. Counting from 0, morph02.rr is 10, s3x.rr is 21 and water1.rr is 37. A row put in
// or taken out in the middle shifts the later sprites without a compile error, and clips would
// then show the wrong sheet. Adding at the end keeps the old indices valid.
inline constexpr SceneSprite kFrogSprites[] = {
    {SceneRes::Own, "zf.rr"},
    {SceneRes::Own, "fo.rr"},
    {SceneRes::Own, "bug.rr"},
    {SceneRes::Own, "gan.rr"},
    {SceneRes::Own, "m.rr"},
    {SceneRes::Own, "hare01.rr"},
    {SceneRes::Own, "hare02.rr"},
    {SceneRes::Own, "food.rr", 100},
    {SceneRes::Own, "water.rr", 50, 39},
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
    {SceneRes::Own, "s3x.rr"},
    {SceneRes::Own, "pang.rr"},
    {SceneRes::Own, "cat00.rr", 80},
    {SceneRes::Own, "cat01.rr", 100},
    {SceneRes::Own, "mouse.rr", 80},
    {SceneRes::Own, "f-lay01.rr"},
    {SceneRes::Own, "f-lay02.rr"},
    {SceneRes::Own, "st.rr"},
    {SceneRes::Own, "sf.rr"},
    {SceneRes::Own, "m-fog.rr"},
    {SceneRes::Own, "m-hare.rr"},
    {SceneRes::Own, "f-lay03.rr"},
    {SceneRes::Public, "xx.rr"},
    {SceneRes::Public, "yw02.rr"},
    {SceneRes::Public, "m-disable.rr"},
    {SceneRes::Own, "water0.rr", 50},
    {SceneRes::Own, "water1.rr", 50},
};
constexpr int kFrogSpriteCount = int(sizeof kFrogSprites / sizeof kFrogSprites[0]);

// morph02.rr, the sheet that states 0 and 1 in kFrogAvatarClips walk with; change it together with
// those two rows.
constexpr int kFrogAvatarWalkSprite = 10;
// yw00.rr, yw01.rr and yw02.rr. The third stands apart from the others in kFrogSprites, hence the
// jump from 13 to 34.
inline constexpr int kFrogGuideSprites[] = {12, 13, 34};
inline constexpr int kFrogAmbientSprites[] = {32};

constexpr int kFrogStartX = 20;
constexpr int kFrogGuideY = 196;

// A row holds state, sprite index, first and last frame and, for some, a look. State numbers have
// gaps (2 to 4, 7, 32 and 33), so look a row up by its state, not its position. Frames are shared:
// states 5 and 20 both play 65 to 69, and state 34 plays the tail of state 10. Sheets 30 and 31
// hold the turn into an animal in frames 0 to 7 and the turn back in 8 to 15, as states 17 and 18
// for the frog, 30 and 31 for the hare.
inline constexpr ActorClip kFrogAvatarClips[] = {
    {0, 10, 11, 21, LookWalkLeft},
    {1, 10, 0, 10, LookWalkRight},
    {5, 9, 65, 69, LookStandLeft},
    {6, 9, 60, 64, LookStandRight},
    {8, 9, 92, 95, LookWonder},
    {9, 9, 96, 99, LookTalkLeft},
    {10, 9, 70, 76, LookPointRight},
    {11, 9, 77, 83, LookPointLeft},
    {12, 9, 84, 87, LookTalkRight},
    {13, 9, 88, 91, LookTalkLeft},
    {14, 11, 0, 1, LookJump},
    {15, 9, 23, 27, LookWave},
    {16, 9, 6, 10, LookNod},
    {17, 30, 0, 7, LookTurnInto},
    {18, 30, 8, 15, LookTurnBack},
    {19, 9, 91, 91},
    {20, 9, 65, 69, LookStandLeft},
    {21, 9, 88, 88},
    {22, 9, 86, 86},
    {23, 9, 74, 74},
    {24, 9, 60, 64, LookStandRight},
    {25, 9, 87, 87},
    {26, 9, 85, 85},
    {27, 9, 9, 9},
    {28, 9, 90, 90},
    {29, 9, 84, 84},
    {30, 31, 0, 7, LookTurnInto},
    {31, 31, 8, 15, LookTurnBack},
    {34, 9, 73, 76},
    {35, 9, 92, 92},
};

// The values fill WalkRules by position. A member added to that struct, or moved within it,
// changes what the later numbers here mean, and many such shifts still compile because most values
// are integers.
inline constexpr WalkRules kFrogWalk = {
    540, 100, 100, 250, 50, false, 1870, 1870, ModeMorphToFox, ModeBear, 641, 659, 630, 640,
};

// The visit's game decides the middle story: game 1 (the flies) or game 2
// (the hares), each with its own flag.
constexpr int kFrogMiddleStoryGame1 = 29;
// The numbers run against each other: game 1 has story 29 and flag 3, game 2 has story 28 and flag
// 2. Pick them by name and don't work one out from the game number by adding.
constexpr int kFrogMiddleStoryGame2 = 28;
constexpr int kFrogGame1Flag = 3;
constexpr int kFrogGame2Flag = 2;
// One slot for each progress flag: 0 for the crab, 1 for the cat and mouse, 2 for the hare game
// and 3 for the fly game. A new flag needs a higher count, since index 4 lies outside an array of
// this size.
constexpr int kFrogProgressCount = 4;

// The first number is the story's. Stories 23, 24 and 25 carry the same pair of numbers, and so do
// 28 and 29, because they take place round the same figures; when one row of such a group moves,
// the others need the same change.
inline constexpr StandPoint kFrogStandPoints[] = {
    {22, 221, 330, true},          {23, 1563, 1593}, {24, 1563, 1593},
    {25, 1563, 1593, false, true}, {28, 722, 811},   {29, 722, 811},
};

// ---- Sprites by role ------------------------------------------------------

constexpr int kFrogPlayerFrogSprite = 0;  // zf.rr
constexpr int kFrogRivalFrogSprite = 1;   // fo.rr
constexpr int kFrogFlySprite = 2;         // bug.rr
constexpr int kFrogScaleSprite = 3;       // gan.rr
constexpr int kFrogMarkerSprite = 4;      // m.rr
constexpr int kFrogPlayerHareSprite = 5;  // hare01.rr
constexpr int kFrogRivalHareSprite = 6;   // hare02.rr
constexpr int kFrogFoodSprite = 7;        // food.rr
constexpr int kFrogWaterSprite = 8;       // water.rr: only measured
constexpr int kFrogChoiceSpriteIndex = 21;
constexpr int kFrogPangSprite = 22;
constexpr int kFrogCatSprite = 23;
constexpr int kFrogCatTalkSprite = 24;
constexpr int kFrogMouseSprite = 25;
constexpr int kFrogLayerLeftSprite = 26;
constexpr int kFrogLayerRightSprite = 27;
constexpr int kFrogHareFigureSprite = 28;  // st.rr, game 2's figure
constexpr int kFrogFlyFigureSprite = 29;   // sf.rr, game 1's figure
constexpr int kFrogGaugeLowSprite = 36;    // water0.rr
constexpr int kFrogGaugeHighSprite = 37;   // water1.rr

// ---- The two mini games -----------------------------------------------------

constexpr int kFrogFlyGame = 1;
constexpr int kFrogHareGame = 2;
constexpr int kFlyTimerPeriodMs = 3000;
constexpr int kFoodTimerPeriodMs = 800;

// The fly game: the child's frog sits at the bottom, the rival higher up.
constexpr int kPlayerFrogY = 320;
constexpr int kRivalFrogY = 240;
constexpr int kMaxFlies = 4;
// Screen y grows downwards, so the bar rises as its value falls. From 360 to 30 is 330, which
// steps of 6 cover in exactly 55. A step that doesn't divide 330 would not land on kJumpBarHigh.
constexpr int kJumpBarLow = 360;  // no lift
constexpr int kJumpBarHigh = 30;
constexpr int kJumpBarStep = 6;
constexpr int kFrogJumpStep = 18;
constexpr int kFrogWalkStep = 10;
constexpr int kRivalPatrolStep = 8;
constexpr int kFlySpeed = 8;
constexpr int kFlyLeftStartX = 585;
// The array takes its length from its own list, not from kFlyKinds. Both are three now, but a
// height must be picked by this array's length and a kind by kFlyKinds.
inline constexpr int kFlyHeights[] = {50, 90, 150};
constexpr int kFlyKinds = 3;
constexpr int kFrogScaleX = 10;
constexpr int kFrogScaleY = 30;
constexpr int kFrogMarkerX = 15;

// The hare game: the child's row below, the rival's above.
constexpr int kMaxFood = 2;
constexpr int kPlayerHareHomeX = 5;
constexpr int kPlayerHareY = 230;
constexpr int kRivalHareHomeX = 20;
constexpr int kRivalHareY = 110;
// Counted from 0, a limit of 39 gives 40 values, as many as kWaterFrameCount, and kGaugeHalf is
// half of those. Nothing in the code ties the three together, so change them as a set.
constexpr int kChargeMax = 39;
constexpr int kHareRise = 12;
constexpr int kPlayerHareFlight = 18;
constexpr int kRivalHareFlight = 25;
// Three times kPlayerHareFlight (3 x 18 = 54), just as the rival's 75 is three times its 25. The
// products are written out, so a new flight value doesn't carry over to its home step.
constexpr int kPlayerHareHomeStep = 54;
constexpr int kRivalHareHomeStep = 75;
constexpr int kFoodFirstX = 280;
constexpr int kFoodSpreadX = 220;
constexpr int kFoodChildRowY = 320;
constexpr int kFoodRivalRowY = 200;
constexpr int kFoodLastFrame = 28;
// The food's frame limits have to stay in rising order: 16, then 22, then 28. As they stand, six
// frames, 16 to 21, lie from ripeness up to the giving-up frame.
constexpr int kFoodRipeFrame = 16;
constexpr int kFoodGivesUpFrame = 22;
// The reach is not centred: 30 on one side against 80 on the other, 110 in all. Swapping the two
// would move the whole window.
constexpr int kFoodReachBefore = 30;
constexpr int kFoodReachAfter = 80;
constexpr int kGaugeX = 50;
constexpr int kGaugeY = 430;
constexpr int kGaugeHalf = 20;

// The full paths below repeat this folder, because a named array can't be joined to a string
// literal. If the folder moves, each of them has to be edited, including the figures' own sounds
// further down.
inline constexpr char kFrogEffectFolder[] = "..\\SoundEffect\\scene3\\";
inline constexpr char kFrogTakeOffSound[] = "..\\SoundEffect\\scene3\\R2-6sa.wav";
inline constexpr char kHareTakeOffSound[] = "..\\SoundEffect\\scene3\\R2-6sb.wav";
inline constexpr char kFlyCaughtSound[] = "..\\SoundEffect\\scene3\\R2-6sc.wav";
inline constexpr char kFoodEatenSound[] = "..\\SoundEffect\\scene3\\R2-6sd.wav";
inline constexpr char kChargingSound[] = "..\\SoundEffect\\scene3\\R2-6se.wav";
inline constexpr char kFlyGameHelp[] = "..\\wav\\frog\\R2_17.wav";
inline constexpr char kHareGameHelp[] = "..\\wav\\frog\\R2_19.wav";

// The game actors' clips (state, sprite, frames). Take-off plays its sound.
inline constexpr ActorClip kPlayerFrogClips[] = {
    {0, 0, 0, 3, LookStill}, {1, 0, 4, 4, LookJump},   {2, 0, 5, 5, LookJump},        {3, 0, 6, 6, LookJump},
    {4, 0, 7, 7, LookJump},  {5, 0, 8, 11, LookNod},   {6, 0, 12, 16, LookWalkRight}, {7, 0, 17, 21, LookWalkLeft},
    {8, 0, 9, 9, LookStill}, {9, 0, 8, 11, LookCheer},
};
// The rival's sheet has its walking frames the other way round: state 6 still means walking right,
// but plays 17 to 21 here and 12 to 16 for the player's frog. Copying a row between the tables
// would make a frog walk backwards. The rival also has no states 8 and 9.
inline constexpr ActorClip kRivalFrogClips[] = {
    {0, 1, 0, 3, LookStill}, {1, 1, 4, 4, LookJump}, {2, 1, 5, 5, LookJump},        {3, 1, 6, 6, LookJump},
    {4, 1, 7, 7, LookJump},  {5, 1, 8, 11, LookNod}, {6, 1, 17, 21, LookWalkRight}, {7, 1, 12, 16, LookWalkLeft},
};
// States 6 and 10 both hold frame 15, and state 9 moves between 15 and 16. States 8 to 10 exist
// for the child's hare only, so the rival must not be sent to them.
inline constexpr ActorClip kPlayerHareClips[] = {
    {0, 5, 0, 2, LookStill},      {1, 5, 3, 4, LookJump},       {2, 5, 5, 5, LookJump},     {3, 5, 6, 7, LookJump},
    {4, 5, 8, 11, LookTalkRight}, {5, 5, 12, 12, LookWalkLeft}, {6, 5, 15, 15, LookStill},  {7, 5, 17, 17, LookNod},
    {8, 5, 13, 13, LookStill},    {9, 5, 15, 16, LookCheer},    {10, 5, 15, 15, LookStill},
};
// Same frames as the player's hare except in state 6, where the rival runs through 13 to 16 and
// the player's hare holds the single frame 15.
inline constexpr ActorClip kRivalHareClips[] = {
    {0, 6, 0, 2, LookStill},      {1, 6, 3, 4, LookJump},       {2, 6, 5, 5, LookJump},    {3, 6, 6, 7, LookJump},
    {4, 6, 8, 11, LookTalkRight}, {5, 6, 12, 12, LookWalkLeft}, {6, 6, 13, 16, LookStill}, {7, 6, 17, 17, LookNod},
};
// Frames of "bug.rr" by kind: flying right, flying left.
struct FlyFrames {
  // Both ends of each range are included, so 4 to 7 is four frames.
  int rightFirst, rightLast, leftFirst, leftLast;
};
// Each kind takes eight frames in a row, the left flight first: kind k starts at 8k for left and
// 8k + 4 for right. Kind 1 thus flies left with 8 to 11 and right with 12 to 15, and three kinds
// make up kFlyFrameCount. If kFlyKinds grows without a new row here, the compiler fills the row
// with zeros and that fly is stuck on frame 0.
inline constexpr FlyFrames kFlyFrames[kFlyKinds] = {{4, 7, 0, 3}, {12, 15, 8, 11}, {20, 23, 16, 19}};
constexpr int kFlyFrameCount = 24;
constexpr int kMarkerFrameCount = 4;
constexpr int kWaterFrameCount = 40;

// ---- Figures, stories and the dialogue around the games --------------------

inline constexpr char kFrogNarrationFolder[] = "..\\wav\\frog\\";
constexpr int kFrogPangStory = 22;
constexpr int kFrogCatMouseStory = 23;
constexpr int kFrogCatStory = 24;
constexpr int kFrogMouseStory = 25;
constexpr int kFrogPangFlag = 0;
constexpr int kFrogCatFlag = 1;
// Indices in kFrogFigures.
constexpr int kFrogPangFigure = 0;
constexpr int kFrogCatFigure = 1;
constexpr int kFrogMouseFigure = 2;

// The three figures a click retells, in the order clicks try them. The cat
// is tried with its talking sprite; its first story is the cat and mouse's.
inline constexpr StoryFigure kFrogFigures[] = {
    {kFrogPangStory, kFrogPangSprite, 101, 0, -60, 230, kFrogPangFlag, 2, -1},             // Crab
    {kFrogCatStory, kFrogCatTalkSprite, 1337, 0, 20, 260, kFrogCatFlag, 26, -1},           // Cat
    {kFrogMouseStory, kFrogMouseSprite, 1507, 31, 0, 0, kFrogCatFlag, 27, -1, -1, -1, 4},  // Mouse
};
// The game figures' places and the windows in which the avatar meets them.
struct FigurePlace {
  int x, y;
};
inline constexpr FigurePlace kFrogFlyFigurePlace = {890, 150};
inline constexpr FigurePlace kFrogHareFigurePlace = {679, 117};
constexpr int kFrogGameFigureWindowFrom = -150;
constexpr int kFrogGameFigureWindowTo = 110;
// The resting states are single-frame clips: state 5 holds frame 0 in kFlyFigureClips, and state 7
// holds frame 11 in kHareFigureClips. The two figures don't share state numbers for the same pose.
constexpr int kFrogFlyFigureRest = 5;
constexpr int kFrogHareFigureRest = 7;

// A figure's clip in a state, and what follows at its end: a state, or
// kFigureLoops (the queued state, else the clip again).
constexpr int kFigureLoops = -1;
// Negative like kFigureLoops, so that neither can be taken for a state to go to; the states
// themselves start at 0.
constexpr int kFigureHoldsOnce = -2;  // the last frame once more, then `then`
struct FigureClip {
  int state;
  int sprite;
  int first;
  int last;
  int next = kFigureLoops;
  // Needed only where `next` is kFigureHoldsOnce. State 1 of the cat is the one clip below that
  // sets it.
  int then = kFigureLoops;
};
// State 0 loops, and states 1 and 2 each play once and fall back to it. The three clips divide
// frames 0 to 59 without gaps.
inline constexpr FigureClip kPangClips[] = {
    {0, kFrogPangSprite, 0, 13}, {1, kFrogPangSprite, 14, 39, 0}, {2, kFrogPangSprite, 40, 59, 0}};
// Left alone, the cat goes round 0, 1, 2, 3 and back to 0. State 1 shows 15, 16 and then 16 once
// more before state 2. The talking states 4 and 5 use the other sheet and end in state 6, which
// loops over 7 to 13, the second half of state 4, and so never returns to the first round by
// itself.
inline constexpr FigureClip kCatClips[] = {
    {0, kFrogCatSprite, 0, 14, 1},     {1, kFrogCatSprite, 15, 16, kFigureHoldsOnce, 2},
    {2, kFrogCatSprite, 17, 26, 3},    {3, kFrogCatSprite, 27, 34, 0},
    {4, kFrogCatTalkSprite, 0, 13, 6}, {5, kFrogCatTalkSprite, 14, 35, 6},
    {6, kFrogCatTalkSprite, 7, 13}};
// States 0, 1 and 2 form a ring. State 3 runs 36 to 46 once and goes on to state 5, which repeats
// only 38 to 46, so the two lead-in frames are not shown again. State 4 loops on its own.
inline constexpr FigureClip kMouseClips[] = {{0, kFrogMouseSprite, 0, 16, 1},  {1, kFrogMouseSprite, 17, 22, 2},
                                             {2, kFrogMouseSprite, 23, 35, 0}, {3, kFrogMouseSprite, 36, 46, 5},
                                             {4, kFrogMouseSprite, 47, 54},    {5, kFrogMouseSprite, 38, 46}};
// States 2 and 4 show the same frames, 8 to 13, but 2 repeats them while 4 plays them once and
// returns to 0. There is no state 3.
inline constexpr FigureClip kFlyFigureClips[] = {{0, kFrogFlyFigureSprite, 0, 2},
                                                 {1, kFrogFlyFigureSprite, 3, 7},
                                                 {2, kFrogFlyFigureSprite, 8, 13},
                                                 {4, kFrogFlyFigureSprite, 8, 13, 0},
                                                 {5, kFrogFlyFigureSprite, 0, 0}};
// The numbering starts at 3, unlike the fly figure's. State 6 plays the frames of state 5 once and
// then returns to 3, the looping clip over frames 0 to 2.
inline constexpr FigureClip kHareFigureClips[] = {{3, kFrogHareFigureSprite, 0, 2},
                                                  {4, kFrogHareFigureSprite, 3, 7},
                                                  {5, kFrogHareFigureSprite, 8, 13},
                                                  {6, kFrogHareFigureSprite, 8, 13, 3},
                                                  {7, kFrogHareFigureSprite, 11, 11}};

// The first-time stories.
inline constexpr StoryRow kPangStory[] = {
    {"R1_01.wav", false, 16, 4}, {"R1_02.wav", true, 27, 11, 0}, {"R1_03.wav", true, 12, 13}, {nullptr, false, 24, 13}};
// The third value of a row is a state from kFrogAvatarClips: 16 nods, and 27 holds frame 9. A
// state missing from that table has no clip to show.
inline constexpr StoryRow kCatMouseStory[] = {{"R3_01.wav", false, 16, 4},
                                              {"R3_02.wav", true, 27, 4},
                                              {"R3_03.wav", true, 27, 5},
                                              {"R3_04.wav", true, 16, 5},
                                              {nullptr, false, 27, 4}};
// Seven rows to match the seven columns of kMiddleFigureStates, column by column: R2_02.wav goes
// with figure state 4, R2_03.wav with 5, R2_04_a.wav with 1. A row added here needs a column
// there, and a column left unfilled becomes 0, which is a real state of the fly figure.
inline constexpr StoryRow kFlyMiddleStory[] = {
    {"R2_02.wav", false, 23, 4},  {"R2_03.wav", true, 34, 4}, {"R2_04_a.wav", true, 23, 4}, {"R2_05.wav", true, 23, 4},
    {"R2_06_a.wav", true, 23, 4}, {"R2_07.wav", true, 25, 5}, {nullptr, false, 23, 12}};
// R2_03.wav, R2_05.wav and R2_07.wav are spoken in both middle stories, so their texts must name
// neither flies nor carrots. The other narrated lines have a version for each game.
inline constexpr StoryRow kHareMiddleStory[] = {
    {"R2_01.wav", false, 23, 4}, {"R2_03.wav", true, 34, 4}, {"R2_04.wav", true, 23, 4}, {"R2_05.wav", true, 23, 4},
    {"R2_06.wav", true, 23, 4},  {"R2_07.wav", true, 25, 5}, {nullptr, false, 23, 12}};
// The game figure's state as each row of the middle story runs (game 1, game 2).
inline constexpr int kMiddleFigureStates[2][7] = {{4, 5, 1, 5, 2, 5, -1}, {6, 7, 4, 7, 5, 7, -1}};
// The literals 29 and 28 are kFrogMiddleStoryGame1 and kFrogMiddleStoryGame2; change them together
// with those constants.
inline constexpr StoryTable kFrogStories[] = {
    MakeStoryTable(kFrogPangStory, kFrogNarrationFolder, kPangStory),
    MakeStoryTable(kFrogCatMouseStory, kFrogNarrationFolder, kCatMouseStory),
    MakeStoryTable(29, kFrogNarrationFolder, kFlyMiddleStory),
    MakeStoryTable(28, kFrogNarrationFolder, kHareMiddleStory),
};

// The retells a click starts; each ends in the lesson question.
inline constexpr StoryRow kPangRetell[] = {{"R1_04.wav", false, 23, 4, 2},
                                           {"R1_05.wav", false, 23, 10},
                                           {"R1_06.wav", false, 8, 12},
                                           {nullptr},
                                           {"R1_08.wav", false, 22, 11},
                                           {"R1_09.wav", false, 8, 12},
                                           {nullptr}};
// The 5 in the first row is the cat's state: it plays 14 to 35 of the talking sheet and then stays
// in the loop of state 6 for the rest of the retell.
inline constexpr StoryRow kCatRetell[] = {
    {"R3_06.wav", false, 13, 4, 5}, {"R3_07.wav", false, 28, 5}, {nullptr, false, 8, 12}};
// The last row has no narration but still sets the mouse to state 3, which leads into the loop of
// state 5.
inline constexpr StoryRow kMouseRetell[] = {{"R3_08.wav", false, 25, 4},
                                            {"R3_09.wav", false, 12, 4},
                                            {"R3_10.wav", false, 22, 5},
                                            {"R3_11.wav", false, 8, 12},
                                            {nullptr, false, 8, 12, 3}};
// Cat and mouse have one retell each, so 24 and 25 are found here and not in kFrogStories, while
// 23 is found only there. A null file name doesn't end a table: kPangRetell has one in its fourth
// row and goes on with R1_08.wav.
inline constexpr StoryTable kFrogRetells[] = {
    MakeStoryTable(kFrogPangStory, kFrogNarrationFolder, kPangRetell),
    MakeStoryTable(kFrogCatStory, kFrogNarrationFolder, kCatRetell),
    MakeStoryTable(kFrogMouseStory, kFrogNarrationFolder, kMouseRetell),
};

inline constexpr char kFrogChoiceSprite[] = "s3x.rr";
// The first four numbers of a row are a box: left, top, right, bottom. The third box overlaps both
// others in x (315 to 368) and is kept apart from them only by starting at y 271, where they end.
inline constexpr ModelChoice kFrogChoices[] = {
    {268, 206, 335, 271, 20}, {344, 207, 426, 271, 23}, {315, 271, 368, 327, 9}};  // Frog, Rabbit, Rabbit01

// Where avatar, guide and animal stand around a round.
constexpr int kFrogMenuAnimalX = 690;
// The guide's place is 100 to the right of the avatar's, here (730 and 830) as well as in the
// restore pair below (1680 and 1780). Move both numbers of a pair.
constexpr int kFrogAfterGameAvatarX = 730;
constexpr int kFrogAfterGameGuideX = 830;
constexpr int kFrogRestoreRightLimit = 1700;
constexpr int kFrogRestoreAvatarX = 1680;
constexpr int kFrogRestoreGuideX = 1780;
inline constexpr char kFrogTurnSound[] = "..\\SoundEffect\\public\\E2-5sa.wav";

// The figures' own sounds.
inline constexpr char kPangRestSound[] = "..\\SoundEffect\\scene3\\R1-1-Asa.wav";
inline constexpr char kPangWaveSound[] = "..\\SoundEffect\\scene3\\R1-1-Asb.wav";
inline constexpr char kPangClickSound[] = "..\\SoundEffect\\scene3\\R1-1-Bsa.wav";
inline constexpr char kCatRestSound[] = "..\\SoundEffect\\scene3\\R3-1sa.wav";
inline constexpr char kCatTalkSound[] = "..\\SoundEffect\\scene3\\R3-1-Asa.wav";
inline constexpr char kCatPurrSound[] = "..\\SoundEffect\\scene3\\R3-1sc.wav";
inline constexpr char kMouseRunSound[] = "..\\SoundEffect\\scene3\\R3-1sb.wav";
inline constexpr char kMouseSitSound[] = "..\\SoundEffect\\scene3\\R3-1sd.wav";
inline constexpr char kMouseTalkSound[] = "..\\SoundEffect\\scene3\\R3-2-Asa.wav";
constexpr int kPangSoundScrollBelow = 350;
// The two scroll limits leave a gap: a scroll from 350 to 869 is neither below the crab's limit
// nor at the cat's.
constexpr int kCatSoundScrollFrom = 870;
constexpr int kLayerLeftX = 200;
constexpr int kLayerRightX = 1680;
constexpr int kLayerRightFrom = 1040;
constexpr int kLayerStep = 3;

// What the generated narrations say.
struct FrogNarrationText {
  const char* file;
  const char* text;
};
// The names carry no folder and must match the story rows letter for letter. Each file named in
// the first-time stories and the retells has its text here, and so do the two help files,
// R2_17.wav and R2_19.wav.
inline constexpr FrogNarrationText kFrogNarrationTexts[] = {
    {"R1_01.wav", "Look, a crab is sunning itself by the pond."},
    {"R1_02.wav", "It waves its big claws at us. Hello, crab!"},
    {"R1_03.wav", "Crabs walk sideways, did you know?"},
    {"R1_04.wav", "Here is the crab again, clicking its claws."},
    {"R1_05.wav", "It likes the warm stones best."},
    {"R1_06.wav", "Its shell is hard like armour."},
    {"R1_08.wav", "A crab can be folded from paper too."},
    {"R1_09.wav", "Two claws, eight little legs."},
    {"R2_01.wav", "The hares are looking for something to eat."},
    {"R2_02.wav", "The frogs are hungry for flies."},
    {"R2_03.wav", "They are waiting for a friend to play with."},
    {"R2_04.wav", "The hares hop from one carrot to the next."},
    {"R2_04_a.wav", "The frogs jump high to snap the flies."},
    {"R2_05.wav", "But there is another one who wants them too."},
    {"R2_06.wav", "Who will eat more carrots?"},
    {"R2_06_a.wav", "Who will catch more flies?"},
    {"R2_07.wav", "Let's see!"},
    {"R2_08.wav", "Would you like to be a frog and catch flies?"},
    {"R2_09.wav", "Would you like to be a hare and eat carrots?"},
    {"R2_10.wav", "All right, maybe later."},
    {"R2_11.wav", "The hares will wait for you. Click me when you want to play."},
    {"R2_12.wav", "The frogs will wait for you. Click me when you want to play."},
    {"R2_13.wav", "Hooray! Let's catch flies."},
    {"R2_14.wav", "Hooray! Let's go and eat."},
    {"R2_15.wav", "First, let me turn you into an animal."},
    {"R2_16.wav", "There! Now you are a frog."},
    {"R2_17.wav", "Hold the button down to jump higher, then let go. Catch more flies than the other frog!"},
    {"R2_18.wav", "There! Now you are a hare."},
    {"R2_19.wav", "Hold the button down to jump further, then let go. Eat the carrots when they are ripe!"},
    {"R2_20.wav", "Ready? Go!"},
    {"R2_22.wav", "You won!"},
    {"R2_23.wav", "You are the best!"},
    {"R2_24.wav", "The hares clap their paws for you."},
    {"R2_25.wav", "The frogs croak for you."},
    {"R2_26.wav", "Again? The frogs are ready."},
    {"R2_27.wav", "Again? The hares are ready."},
    {"R2_28.wav", "Here we go!"},
    {"R2_30.wav", "That was fun."},
    {"R2_31.wav", "Now you can fold one of them."},
    {"R2_32.wav", "Oh, the other frog caught more flies this time."},
    {"R2_33.wav", "Oh, the other hare ate more this time."},
    {"R2_34.wav", "Never mind, try again!"},
    {"R2_35.wav", "The frogs are waiting."},
    {"R2_36.wav", "The hares are waiting."},
    {"R2_37.wav", "Maybe next time. Would you like to fold an animal?"},
    {"R3_01.wav", "A cat is watching a little mouse."},
    {"R3_02.wav", "The mouse runs, the cat jumps!"},
    {"R3_03.wav", "But they are friends really."},
    {"R3_04.wav", "They play tag all day long."},
    {"R3_06.wav", "Meow! The cat stretches and yawns."},
    {"R3_07.wav", "You can fold a cat with pointed ears."},
    {"R3_08.wav", "The little mouse peeks out."},
    {"R3_09.wav", "It has a long tail and round ears."},
    {"R3_10.wav", "Squeak! It likes cheese."},
    {"R3_11.wav", "You can fold a mouse too."},
};
