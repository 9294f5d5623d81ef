// The main window's resource names: the path table, the loading pictures,
// the greyed menu items and the menu's hover sounds. The data generator
// writes its files from these same tables.
#pragma once
#include <cstddef>
#include <string>

inline constexpr char kPaperresPublicFolder[] = "..\\paperres\\public\\";
inline constexpr char kPaperresInterfaceFolder[] = "..\\paperres\\interface\\";
inline constexpr char kPaperresDemoFolder[] = "..\\paperres\\demo\\";
inline constexpr char kResHawkFolder[] = "..\\res\\hawk\\";
inline constexpr char kPaperresInterface2Folder[] = "..\\paperres\\interface2\\";
inline constexpr char kResPublicFolder[] = "..\\res\\public\\";
inline constexpr char kWavPublicFolder[] = "..\\wav\\public\\";
inline constexpr char kMediaVideoFolder[] = "avi\\";  // under the media root

struct ResourceName {
  const char* folder;
  const char* fileName;
  bool underMediaRoot;  // the folder is relative to the media root

  // The path the program opens; `mediaRoot` counts only for names under it.
  std::string Path(const std::string& mediaRoot = std::string()) const {
    return (underMediaRoot ? mediaRoot : std::string()) + folder + fileName;
  }
};

constexpr size_t kResourcePathCount = 31;

// `m_strResourcePath`, by index.
inline constexpr ResourceName kResourcePaths[kResourcePathCount] = {
    {kPaperresPublicFolder, "morph01.rr", false},
    {kPaperresPublicFolder, "morph02.rr", false},
    {kPaperresPublicFolder, "morph03.rr", false},
    {kPaperresPublicFolder, "yw00.rr", false},
    {kPaperresPublicFolder, "yw01.rr", false},
    {kPaperresPublicFolder, "slider.rr", false},
    {kPaperresPublicFolder, "menu.rr", false},
    {kPaperresInterfaceFolder, "s4x.rr", false},
    {kPaperresInterfaceFolder, "s5x.rr", false},
    {kPaperresInterfaceFolder, "want.rr", false},
    {kPaperresInterfaceFolder, "wyes.rr", false},
    {kPaperresInterfaceFolder, "wno.rr", false},
    {kPaperresInterfaceFolder, "yyes.rr", false},
    {kPaperresInterfaceFolder, "yno.rr", false},
    {kPaperresInterfaceFolder, "xx.rr", false},
    {kPaperresDemoFolder, "mouse.rr", false},
    {kPaperresDemoFolder, "ssc.rr", false},
    {kPaperresDemoFolder, "sst.rr", false},
    {kPaperresDemoFolder, "ssy.rr", false},
    {kPaperresPublicFolder, "flash.rr", false},
    {kPaperresPublicFolder, "mouse.bmp", false},
    {kResHawkFolder, "scene01.bmp", false},
    {kPaperresInterface2Folder, "background.bmp", false},
    {kPaperresPublicFolder, "cedit.bmp", false},
    {kMediaVideoFolder, "kervaste.avi", true},
    {kMediaVideoFolder, "logo.avi", true},
    {kMediaVideoFolder, "starte.avi", true},
    {kMediaVideoFolder, "storye.avi", true},
    {kMediaVideoFolder, "xende.avi", true},
    {kMediaVideoFolder, "yende.avi", true},
    {kMediaVideoFolder, "zende.avi", true},
};

// Places in the table.
constexpr size_t kMorphSpritePath = 0;        // 0 to 2, named only
constexpr size_t kFirstSharedSpritePath = 3;  // SharedSprite i is at 3 + i
constexpr size_t kSharedSpriteCount = 17;
constexpr size_t kCursorBitmapPath = 20;
constexpr size_t kStoryPaletteBitmapPath = 21;
constexpr size_t kInterfacePaletteBitmapPath = 22;
constexpr size_t kEditBitmapPath = 23;
constexpr size_t kFirstVideoPath = 24;

// The screen mode whose video each of the rows 24 to 30 holds.
inline constexpr int kVideoModeOfPath[kResourcePathCount - kFirstVideoPath] = {-1, -2, 0, 2, 25, 26, 27};

// The table index of a screen mode's video; kResourcePathCount when the
// mode has none.
constexpr size_t VideoPathIndexForMode(int screenMode) {
  for (size_t i = 0; i < sizeof kVideoModeOfPath / sizeof kVideoModeOfPath[0]; ++i) {
    if (kVideoModeOfPath[i] == screenMode) return kFirstVideoPath + i;
  }
  return kResourcePathCount;
}

inline constexpr ResourceName kStoryLoadingPicture = {kPaperresPublicFolder, "gloading.bmp", false};
inline constexpr ResourceName kInterfaceLoadingPicture = {kPaperresPublicFolder, "tloading.bmp", false};
inline constexpr ResourceName kMenuDisableSprite = {kResPublicFolder, "m-disable.rr", false};

constexpr size_t kMenuItemCount = 7;
inline constexpr ResourceName kMenuHoverSounds[kMenuItemCount] = {
    {kWavPublicFolder, "select01.wav", false}, {kWavPublicFolder, "select02.wav", false},
    {kWavPublicFolder, "select03.wav", false}, {kWavPublicFolder, "select04.wav", false},
    {kWavPublicFolder, "select05.wav", false}, {kWavPublicFolder, "select06.wav", false},
    {kWavPublicFolder, "select07.wav", false},
};
