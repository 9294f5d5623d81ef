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
