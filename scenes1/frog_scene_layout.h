// The frog scene's files, sprite list, clips and walking constants. Data
// only; the scene and the data generator both read it.
#pragma once
#include "scenes1/first_series_layout.h"
#include "shell/screen_modes.h"

inline constexpr char kFrogSceneFolder[] = "..\\res\\frog\\";
inline constexpr char kFrogMusicPath[] = "..\\wav\\frog\\loop03.wav";

inline constexpr const char* kFrogResFiles[] = {
    "scene03.bmp", "zf.rr",      "fo.rr",      "bug.rr",     "gan.rr", "m.rr",    "hare01.rr", "hare02.rr",
    "food.rr",     "water.rr",   "water0.rr",  "water1.rr",  "s3x.rr", "pang.rr", "cat00.rr",  "cat01.rr",
    "mouse.rr",    "f-lay01.rr", "f-lay02.rr", "f-lay03.rr", "st.rr",  "sf.rr",   "m-fog.rr",  "m-hare.rr",
};
constexpr int kFrogResCount = int(sizeof kFrogResFiles / sizeof kFrogResFiles[0]);
inline constexpr char kFrogPanorama[] = "scene03.bmp";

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

constexpr int kFrogAvatarWalkSprite = 10;
inline constexpr int kFrogGuideSprites[] = {12, 13, 34};
inline constexpr int kFrogAmbientSprites[] = {32};

constexpr int kFrogStartX = 20;
constexpr int kFrogGuideY = 196;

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

inline constexpr WalkRules kFrogWalk = {
    540, 100, 100, 250, 50, false, 1870, 1870, ModeMorphToFox, ModeBear, 641, 659, 630, 640,
};

// The visit's game decides the middle story: game 1 (the flies) or game 2
// (the hares), each with its own flag.
constexpr int kFrogMiddleStoryGame1 = 29;
constexpr int kFrogMiddleStoryGame2 = 28;
constexpr int kFrogGame1Flag = 3;
constexpr int kFrogGame2Flag = 2;
constexpr int kFrogProgressCount = 4;

inline constexpr StandPoint kFrogStandPoints[] = {
    {22, 221, 330, true},          {23, 1563, 1593}, {24, 1563, 1593},
    {25, 1563, 1593, false, true}, {28, 722, 811},   {29, 722, 811},
};
