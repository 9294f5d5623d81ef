// The hawk scene's files, sprite list, clips and walking constants. Data
// only; the scene and the data generator both read it.
#pragma once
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
