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

// ---- Figures, stories and the panels ----------------------------------

inline constexpr char kHawkNarrationFolder[] = "..\\wav\\hawk\\";
inline constexpr char kHawkEffectFolder[] = "..\\SoundEffect\\scene1\\";

// The four figures in the order clicks and the avatar meet them.
inline constexpr StoryFigure kHawkFigures[] = {
    {4, 4, 47, 91, -30, 100, 0, 6, 1, 21, 4, -1},      // the cock: Cock
    {5, 5, 419, 209, -100, 140, 1, 3, 1},              // the dog: Dog01
    {6, 6, 1282, 189, -130, 60, 2, 7, -1, -1, -1, 3},  // the butterfly: Butterfly
    {7, 7, 1532, 85, -40, 60, 3, 18, -1},              // the peacock: PeaCock
};

// The cock's story the first time the child comes by, and its retell.
inline constexpr StoryRow kHawkCockStory[] = {
    {"E1_01.wav", false, 13, 4}, {"E1_02.wav", true, 19, 5}, {"E1_03.wav", true, 13, 12},
    {"E1_04.wav", true, 21, 5},  {nullptr, false, 20, 13},
};
inline constexpr StoryRow kHawkCockRetell[] = {
    {"E1_05.wav", true, 13, 4, 2, "..\\SoundEffect\\scene1\\E1-1-BSA.WAV"},
    {"E1_06.wav", true, 19, 5},
    {"E1_07.wav", true, 9, 12},
    {nullptr},
};
inline constexpr StoryTable kHawkStories[] = {MakeStoryTable(4, kHawkNarrationFolder, kHawkCockStory)};
inline constexpr StoryTable kHawkRetells[] = {MakeStoryTable(4, kHawkNarrationFolder, kHawkCockRetell)};

// What the generated narrations say.
struct NarrationText {
  const char* file;
  const char* text;
};
inline constexpr NarrationText kHawkNarrationTexts[] = {
    {"E1_01.wav", "Look, a cock! He wakes the whole farm every morning."},
    {"E1_02.wav", "Cock-a-doodle-doo! he crows from the fence."},
    {"E1_03.wav", "His red comb shines in the sun."},
    {"E1_04.wav", "Shall we fold a cock of our own one day?"},
    {"E1_05.wav", "Here is the cock again, proud as ever."},
    {"E1_06.wav", "He flaps his wings and crows."},
    {"E1_07.wav", "You can fold him out of one square of paper."},
    {"E2_09.wav", "Would you like to help the dog guard the chicks?"},
    {"E2_16.wav", "Move the dog to the chick the hawk is diving at."},
    {"E2_17.wav", "Keep both chicks safe until the time is up!"},
};
inline constexpr char kHawkCockEffect[] = "..\\SoundEffect\\scene1\\E1-1-BSA.WAV";

inline constexpr ModelChoice kHawkChoices[] = {{268, 206, 335, 271, 17}, {344, 207, 426, 271, 0}};  // Dog00, Hawk
inline constexpr char kHawkChoiceSprite[] = "s1x.rr";
inline constexpr const char* kHawkGameHelp[] = {"..\\wav\\hawk\\E2_16.wav", "..\\wav\\hawk\\E2_17.wav"};
inline constexpr char kHawkGameOffer[] = "..\\wav\\hawk\\E2_09.wav";
