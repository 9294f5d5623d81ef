// The values of the main window's screen mode and sub-mode, the shared
// sprites and the menu items.
#pragma once

// The numbers matter: kVideoModeOfPath finds videos by them, and IsEndingMode needs the three
// endings to stay consecutive.
enum ScreenMode {
  ModeLogoVideo = -2,
  ModeIntroVideo = -1,
  ModeStartVideo = 0,
  ModeStart = 1,
  ModeDemo = 2,
  ModeHawk = 3,
  ModeMorphToBear = 5,
  ModeBear = 6,
  ModeMorphToFrog = 8,
  ModeFrog = 9,
  ModeMorphToFox = 11,
  ModeFox = 12,
  ModeMorphToGoose = 14,
  ModeGoose = 15,
  ModeEndingHigh = 25,
  ModeEndingMiddle = 26,
  ModeEndingLow = 27,
  ModeQuit = 28,
};

enum SubMode { SubStory = 0, SubMiniGame = 1, SubModels = 2, SubLesson = 3 };

// Value i stands for row 3 + i of kResourcePaths, so SpriteFlash, 16, is row 19, "flash.rr". A
// change of order here needs the same change in the table.
enum SharedSprite {
  SpriteGuide = 0,       // yw00
  SpriteGuideAlt = 1,    // yw01
  SpriteSlider = 2,
  SpriteMenu = 3,
  SpriteS4x = 4,
  SpriteS5x = 5,
  SpriteWant = 6,
  SpriteWYes = 7,
  SpriteWNo = 8,
  SpriteYYes = 9,
  SpriteYNo = 10,
  SpriteScoreBar = 11,   // xx
  SpriteDemoHand = 12,   // mouse.rr
  SpriteTourHost = 13,   // ssc
  SpriteSst = 14,
  SpriteSsy = 15,
  SpriteFlash = 16,
};

// The values run from 0 to 6, in step with kMenuItemCount, which sizes the menu's rectangles and
// hover sounds.
enum MenuItem {
  MenuModels = 0,
  MenuScenes = 1,
  MenuGame = 2,
  MenuStory = 3,
  MenuHelp = 4,
  MenuHome = 5,
  MenuVolume = 6,
};

constexpr int kSceneButtonCount = 5;
constexpr int kSubModeStackSize = 4;

// The modes that play a full-screen video.
inline bool IsVideoMode(int mode) {
  // ModeDemo is not in this list, although kVideoModeOfPath has a row for it: a mode with a video
  // path is not necessarily a video mode.
  return mode == ModeLogoVideo || mode == ModeIntroVideo || mode == ModeStartVideo || mode == ModeEndingHigh ||
         mode == ModeEndingMiddle || mode == ModeEndingLow;
}

inline bool IsEndingMode(int mode) { return mode >= ModeEndingHigh && mode <= ModeEndingLow; }
inline bool IsFirstSeriesScene(int mode) { return mode == ModeHawk || mode == ModeBear || mode == ModeFrog; }
inline bool IsSecondSeriesScene(int mode) { return mode == ModeFox || mode == ModeGoose; }
inline bool IsTransitionMode(int mode) {
  return mode == ModeMorphToBear || mode == ModeMorphToFrog || mode == ModeMorphToFox || mode == ModeMorphToGoose;
}
