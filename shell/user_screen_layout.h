// What the start screen opens and where its controls lie in the 640 x 480
// picture. The data generator paints its art from these same tables.
#pragma once
#include <cstddef>

#include "platform/types.h"

constexpr const char kUserScreenFolder[] = "..\\paperres\\user\\";
constexpr const char kUserScreenSoundFolder[] = "..\\wav\\demouser\\";

// The pictures of a visit, in `CUserScreen`'s order.
enum UserScreenPicture {
  PictureDown,       // the names down arrow, normal and hovered side by side
  PictureUp,         // the names up arrow
  PictureScorePage,  // the score page's background
  PictureScoreUp,
  PictureScoreDown,
  PictureScoreBack,
  PictureCaret,
  kUserScreenPictureCount,
};
inline constexpr const char *kUserScreenPictureFiles[kUserScreenPictureCount] = {
    "down.bmp", "up.bmp", "d1.bmp", "sup.bmp", "sdown.bmp", "sq.bmp", "cursor.bmp",
};
// Named beside the background sprite but never opened.
constexpr const char kUserScreenBackBitmap[] = "mainback.bmp";

// The sprites of a visit.
enum UserScreenSprite {
  SpriteBack,  // "mainback.rr": the user-list page's background
  SpriteTeach,
  SpriteScore,
  SpriteQuit,
  SpriteGame,
  SpriteStory,
  kUserScreenSpriteCount,
};
inline constexpr const char *kUserScreenSpriteFiles[kUserScreenSpriteCount] = {
    "mainback.rr", "teach.rr", "score.rr", "quit.rr", "game.rr", "story.rr",
};
constexpr int kButtonFrames = 3;  // an animated button steps 0, 1, 2, 0, ...

// The hot rectangles.
enum UserScreenControl {
  CtlNamesDown,
  CtlNamesUp,
  CtlTeach,
  CtlScore,
  CtlQuit,
  CtlGame,
  CtlStory,
  CtlNameField,
  CtlNameList,
  CtlTourArea,
  CtlScoreUp,
  CtlScoreDown,
  CtlScoreBack,
  kUserScreenControlCount,
};
inline constexpr plat::Rect kUserScreenRects[kUserScreenControlCount] = {
    {356, 345, 383, 366}, {356, 162, 383, 184}, {500, 220, 582, 289}, {500, 296, 576, 372}, {492, 380, 590, 448},
    {500, 30, 574, 120},  {500, 119, 584, 208}, {120, 90, 345, 130},  {134, 146, 332, 322}, {0, 216, 181, 480},
    {589, 129, 620, 157}, {589, 377, 620, 405}, {320, 420, 358, 463},
};

constexpr int kVisibleRows = 4;
inline constexpr plat::Rect kNameRows[kVisibleRows] = {
    {134, 146, 332, 190}, {134, 195, 332, 239}, {134, 245, 332, 289}, {134, 291, 332, 335}};
inline constexpr plat::Rect kScoreRows[kVisibleRows] = {
    {40, 100, 280, 140}, {40, 180, 280, 220}, {40, 260, 280, 300}, {40, 340, 280, 380}};

// The arrow and score-page pictures and where each is drawn.
struct TwoStatePicture {
  UserScreenPicture picture;
  UserScreenControl control;
};
inline constexpr TwoStatePicture kListPagePictures[] = {{PictureUp, CtlNamesUp}, {PictureDown, CtlNamesDown}};
inline constexpr TwoStatePicture kScorePagePictures[] = {
    {PictureScoreUp, CtlScoreUp}, {PictureScoreDown, CtlScoreDown}, {PictureScoreBack, CtlScoreBack}};

// The five animated buttons, in drawing order, and their sprites.
struct ButtonSprite {
  UserScreenSprite sprite;
  UserScreenControl control;
};
inline constexpr ButtonSprite kButtons[] = {{SpriteTeach, CtlTeach},
                                            {SpriteScore, CtlScore},
                                            {SpriteQuit, CtlQuit},
                                            {SpriteGame, CtlGame},
                                            {SpriteStory, CtlStory}};

// The caret: a 1 x 45 piece of its picture, 2 pixels right of the typed text.
constexpr int kCaretWidth = 1;
constexpr int kCaretHeight = 45;
constexpr int kCaretGap = 2;

// The score page: the number column starts at x 200; the five scene icons
// and their bars (one 50-pixel cell each) at (300 + 50 k, 128 + 80 row).
constexpr int kScoreNumberLeft = 200;
constexpr int kScoreCellLeft = 300;
constexpr int kScoreCellWidth = 50;
constexpr int kScoreCellTop = 128;
constexpr int kScoreRowPitch = 80;
constexpr int kSceneCount = 5;
constexpr int kFirstScoreBarFrame = 5;

// The tour's narrations (steps 0 to 5) and the hover narrations.
constexpr int kTourSoundCount = 6;
inline constexpr const char *kTourSoundFiles[kTourSoundCount] = {"sc_03.wav", "sc_05.wav", "sc_04.wav",
                                                                 "sc_06.wav", "sc_07.wav", "sc_08.wav"};
constexpr int kHoverSoundCount = 6;
inline constexpr const char *kHoverSoundFiles[kHoverSoundCount] = {"sc_03c.wav", "sc_04c.wav", "sc_05c.wav",
                                                                   "sc_06c.wav", "sc_07c.wav", "sc_08c.wav"};
constexpr const char kUserScreenMusicFile[] = "main.wav";

// The controls that speak, in precedence order, with their hover narration.
struct SpeakingControl {
  UserScreenControl control;
  int sound;  // index into kHoverSoundFiles
};
inline constexpr SpeakingControl kSpeakingControls[] = {{CtlNameField, 0}, {CtlGame, 2},  {CtlStory, 1},
                                                        {CtlTeach, 3},     {CtlScore, 4}, {CtlQuit, 5}};

// Where the pointing hand rests during tour steps 1 to 6.
constexpr int kTourStepCount = 7;
inline constexpr plat::Point kTourHandAt[kTourStepCount] = {{0, 0},     {370, 133}, {559, 97}, {559, 177},
                                                            {559, 257}, {559, 337}, {559, 417}};

// The host figure: frames 0 to 3 greet once, then it stays on frame 4 (and
// talks through frames 4 and up while the tour speaks).
constexpr int kHostRestFrame = 4;
