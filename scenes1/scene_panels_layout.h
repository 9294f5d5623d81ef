// The panels, the in-scene menu, the volume slider and the score bar of the
// hawk, bear and frog scenes: their sprite files, places, areas and sounds.
// Data only; the scenes and the data generator both read it.
#pragma once
#include "platform/types.h"

// ---- Sprite files of the public table ------------------------------------

inline constexpr char kQuestionPanelSprite[] = "want.rr";
inline constexpr char kAnswerYesSprite[] = "wyes.rr";
inline constexpr char kAnswerNoSprite[] = "wno.rr";
inline constexpr char kGuideYesSprite[] = "yyes.rr";
inline constexpr char kGuideNoSprite[] = "yno.rr";
inline constexpr char kSceneMenuSprite[] = "menu.rr";
inline constexpr char kVolumeKnobSprite[] = "slider.rr";
inline constexpr char kScoreBarSprite[] = "xx.rr";
inline constexpr char kDisabledItemsSprite[] = "m-disable.rr";

// ---- The question and choice panels ---------------------------------------

inline constexpr plat::Point kPanelOrigin = {233, 190};
inline constexpr plat::Rect kAnswerYesRect = {277, 220, 341, 300};
inline constexpr plat::Rect kAnswerNoRect = {347, 220, 413, 295};
inline constexpr plat::Rect kGuideYesRect = {55, 225, 174, 334};
inline constexpr plat::Rect kGuideNoRect = {491, 292, 610, 401};
// The pause between two narrations of a story.
constexpr int kStoryPauseMs = 700;

// ---- The in-scene menu ------------------------------------------------------

constexpr int kSceneMenuItems = 7;
enum StoryMenuItem { ItemModels = 0, ItemScenes, ItemGame, ItemBackToStory, ItemHelp, ItemStartScreen, ItemVolume };
enum StoryMenuState { MenuShut = 0, MenuOpening, MenuOpen, MenuWithScenes, MenuWithVolume };
inline constexpr plat::Rect kSceneMenuRect = {150, 218, 458, 262};
inline constexpr plat::Rect kSceneMenuItemRects[kSceneMenuItems] = {
    {175, 218, 218, 257}, {220, 218, 265, 262}, {265, 218, 302, 262}, {302, 218, 342, 262},
    {342, 218, 378, 262}, {378, 218, 416, 262}, {416, 218, 458, 262},
};
inline constexpr plat::Rect kSceneRowRect = {172, 256, 453, 303};
inline constexpr plat::Rect kSceneRowButtonRects[5] = {
    {172, 256, 224, 303}, {228, 256, 280, 303}, {286, 256, 338, 303}, {344, 256, 396, 303}, {401, 256, 453, 303},
};
inline constexpr plat::Point kVolumePanelOrigin = {390, 252};
inline constexpr plat::Rect kVolumeSliderRect = {396, 260, 463, 276};
// The menu sprite's frames: the opening clip, the panel plain and lit, the
// scene row plain and lit, the volume panel.
constexpr int kMenuOpeningFirst = 0;
constexpr int kMenuOpeningLast = 2;
constexpr int kMenuPanelFrame = 3;
constexpr int kMenuPanelLitFrame = 4;
constexpr int kMenuRowFrame = 5;
constexpr int kMenuRowLitFrame = 6;
constexpr int kMenuVolumeFrame = 7;
constexpr int kMenuFrameCount = 8;
constexpr int kMenuPieceHeight = 46;
// An item's name is spoken once the pointer has rested on it this long.
constexpr int kMenuHoverMs = 500;
// The scene modes the five scene buttons lead to.
inline constexpr int kSceneButtonModes[5] = {3, 6, 9, 12, 15};

// ---- The score bar ----------------------------------------------------------

inline constexpr plat::Point kScoreBarOrigin = {390, 10};
constexpr int kScoreSectionWidth = 50;

// ---- The mini game's frame --------------------------------------------------

constexpr int kMiniGameMs = 90000;
constexpr int kMiniGameSeconds = 90;
constexpr int kMiniGameWinPoints = 5;
constexpr int kMiniGameStartScroll = 640;

// ---- Sounds -----------------------------------------------------------------

inline constexpr char kQuestionAsk[] = "..\\wav\\public\\Q1.wav";
inline constexpr char kQuestionYes[] = "..\\wav\\public\\Yes1.wav";
inline constexpr char kQuestionNo[] = "..\\wav\\public\\No1.wav";
inline constexpr char kReplayAsk[] = "..\\wav\\public\\Q2.wav";
inline constexpr char kReplayYes[] = "..\\wav\\public\\Yes2.wav";
inline constexpr char kReplayNo[] = "..\\wav\\public\\No2.wav";
inline constexpr char kGuideAskYes[] = "..\\wav\\public\\Yes.wav";
inline constexpr char kGuideAskNo[] = "..\\wav\\public\\No.wav";
inline constexpr char kStoryHelp[] = "..\\wav\\public\\sc_30_1.wav";
inline constexpr char kPanelOpensEffect[] = "..\\SoundEffect\\public\\E-1sa.wav";
inline constexpr char kAnswerEffect[] = "..\\SoundEffect\\public\\E-1sb.wav";
inline constexpr char kChoiceEnterEffect[] = "..\\SoundEffect\\public\\E2-8-Dsb.wav";
inline constexpr char kTimeUpEffect[] = "..\\SoundEffect\\public\\E2-7si.wav";
inline constexpr char kGameWonEffect[] = "..\\SoundEffect\\public\\E2-7sf.wav";
inline constexpr char kGameLostEffect[] = "..\\SoundEffect\\public\\E2-7sg.wav";

// What the generated panel sounds say.
struct PanelSoundText {
  const char* path;
  const char* text;
};
inline constexpr PanelSoundText kPanelSpeech[] = {
    {kQuestionAsk, "Would you like to fold it?"},
    {kQuestionYes, "Yes, let's fold it!"},
    {kQuestionNo, "No, not now."},
    {kReplayAsk, "Shall we play again?"},
    {kReplayYes, "Yes, again!"},
    {kReplayNo, "No, thank you."},
    {kGuideAskYes, "Yes!"},
    {kGuideAskNo, "No."},
    {kStoryHelp,
     "Walk by resting the pointer at the edge. Click a friend to hear its story again, "
     "and click me for the menu."},
};
inline constexpr const char* kPanelEffects[] = {
    kPanelOpensEffect, kAnswerEffect, kChoiceEnterEffect, kTimeUpEffect, kGameWonEffect, kGameLostEffect,
};
