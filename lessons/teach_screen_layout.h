// What the lesson screen opens and where its controls lie in the 640 x 480
// picture. The data generator paints its art from these same tables.
#pragma once
#include <cstddef>

#include "lessons/model_screen_layout.h"  // the music both screens play
#include "platform/types.h"
#include "shell/resource_paths.h"

// The main window's folders, under the names of what the lessons keep there.
inline constexpr const char* kTeachInterfaceFolder = kPaperresInterface2Folder;
inline constexpr char kTeachFolder[] = "..\\paperres\\teach\\";
inline constexpr char kTeachVideoFolder[] = "..\\paperres\\teach\\StepAvi\\";
inline constexpr char kTeachIniPath[] = "..\\paperres\\teach\\Teach.ini";
inline constexpr char kTeachSoundFolder[] = "..\\wav\\teach\\";
inline constexpr const char* kTeachDemoFolder = kPaperresDemoFolder;
inline constexpr char kTeachHoverSoundFolder[] = "..\\wav\\demoteach\\";
inline constexpr char kTeachEffectFolder[] = "..\\SoundEffect\\steach\\";
// Under the media root.
inline constexpr char kTeachPrintFolder[] = "paperres\\Print\\TchPrn\\";
inline constexpr char kChartPrintFile[] = "paperres\\Print\\chart.jpg";

constexpr int kLessonCount = 31;
constexpr int kMaxLessonSteps = 64;  // a bound on what "Teach.ini" may ask for
constexpr int kStepsPerPage = 4;
constexpr int kListRows = 5;
constexpr int kLastListTop = 26;  // the list's last top row: it then shows lessons 26 to 30
constexpr int kThumbnailCount = 5;
constexpr size_t kMaxStepPrintFiles = 5;
constexpr int kPrintSizeCount = 4;
inline constexpr int kPrintScalePercent[kPrintSizeCount] = {100, 85, 65, 50};

// The pictures of a visit, in the order Enter loads them.
enum TeachPicture {
  PicBackground,
  PicPlay,
  PicStop,
  PicListUp,
  PicListDown,
  PicPrevPage,
  PicNextPage,
  PicListBack,
  PicKnob,
  PicChart,
  PicSizePanel,
  PicSizeMark,
  PicThumbnailMark,
  kTeachPictureCount,
};
struct TeachFile {
  const char* folder;
  const char* name;
};
inline constexpr TeachFile kTeachPictureFiles[kTeachPictureCount] = {
    {kTeachInterfaceFolder, "Background.bmp"}, {kTeachInterfaceFolder, "Play.bmp"},
    {kTeachInterfaceFolder, "stop.bmp"},       {kTeachInterfaceFolder, "Rollup.bmp"},
    {kTeachInterfaceFolder, "Rolldown.bmp"},   {kTeachInterfaceFolder, "uppage.bmp"},
    {kTeachInterfaceFolder, "nextpage.bmp"},   {kTeachInterfaceFolder, "Menu.bmp"},
    {kTeachInterfaceFolder, "Block.bmp"},      {kTeachFolder, "Chart.bmp"},
    {kTeachInterfaceFolder, "px.bmp"},         {kTeachInterfaceFolder, "pxk.bmp"},
    {kTeachInterfaceFolder, "txk.bmp"},
};

// The sprites of a visit; the first three are decoded whole on entering.
enum TeachSprite {
  SprDemoPointer,
  SprBack,
  SprPrint,
  SprTitles,
  SprListRows,
  SprChartPrint,
  SprChartBack,
  SprChartButton,
  SprSizePrint,
  SprSizeCancel,
  kTeachSpriteCount,
};
constexpr int kFullyDecodedSprites = 3;
inline constexpr TeachFile kTeachSpriteFiles[kTeachSpriteCount] = {
    {kTeachDemoFolder, "demomouse.rr"},
    {kTeachInterfaceFolder, "Back.rr"},
    {kTeachInterfaceFolder, "Print-p.rr"},
    {kTeachFolder, "MenuTitle.rr"},
    {kTeachFolder, "Menu.rr"},
    {kTeachInterfaceFolder, "Chart-p.rr"},
    {kTeachInterfaceFolder, "Chart-c.rr"},
    {kTeachInterfaceFolder, "Chart-b.rr"},
    {kTeachInterfaceFolder, "pxy.rr"},
    {kTeachInterfaceFolder, "pxn.rr"},
};
constexpr int kAnimatedButtonFrames = 4;  // the generated buttons' glow cycle

// The hover narrations and the screen's effects.
enum TeachSound {
  SndBack,
  SndPrintChart,
  SndPrintSize,
  SndPrintLesson,
  SndSymbol,
  SndClick,
  SndThumbnail,
  kTeachSoundCount
};
inline constexpr TeachFile kTeachSoundFiles[kTeachSoundCount] = {
    {kTeachHoverSoundFolder, "Back.wav"},    {kTeachHoverSoundFolder, "Print_M.wav"},
    {kTeachHoverSoundFolder, "Print_P.wav"}, {kTeachHoverSoundFolder, "Print_S.wav"},
    {kTeachHoverSoundFolder, "Symbol.wav"},  {kTeachEffectFolder, "P1-sa.wav"},
    {kTeachEffectFolder, "P1-sb.wav"},
};

// The hot rectangles.
enum TeachControl {
  CtlPlay,
  CtlStop,
  CtlListUp,
  CtlListDown,
  CtlPrevPage,
  CtlNextPage,
  CtlPrint,
  CtlBack,
  CtlMenu,
  CtlStepPanel,
  CtlListArea,
  CtlChartPrint,
  CtlChartBack,
  CtlChart,
  CtlSizePanel,
  CtlSizePrint,
  CtlSizeCancel,
  CtlDemo,
  kTeachControlCount,
};
inline constexpr plat::Rect kTeachRects[kTeachControlCount] = {
    {218, 184, 231, 200}, {200, 185, 213, 198}, {140, 81, 163, 110},  {140, 360, 162, 385}, {6, 213, 30, 237},
    {611, 213, 635, 237}, {303, 354, 349, 393}, {518, 425, 567, 474}, {0, 54, 170, 100},    {170, 205, 471, 353},
    {0, 54, 169, 390},    {296, 370, 343, 410}, {297, 417, 347, 467}, {505, 18, 600, 74},   {226, 125, 413, 342},
    {255, 295, 302, 335}, {342, 296, 382, 333}, {62, 5, 102, 54},
};
inline constexpr plat::Rect kThumbnailRects[kThumbnailCount] = {
    {154, 414, 208, 468}, {220, 414, 274, 468}, {286, 414, 340, 468}, {352, 414, 406, 468}, {417, 414, 471, 468}};
inline constexpr plat::Rect kStepTileRects[kStepsPerPage] = {
    {37, 116, 166, 245}, {37, 266, 166, 395}, {471, 116, 600, 245}, {471, 266, 600, 395}};
inline constexpr plat::Rect kListRowRects[kListRows] = {
    {14, 110, 162, 156}, {14, 160, 162, 206}, {14, 210, 162, 256}, {14, 260, 162, 306}, {14, 310, 162, 356}};
inline constexpr plat::Rect kPanelBandRects[kStepsPerPage] = {
    {170, 205, 471, 242}, {170, 242, 471, 279}, {170, 279, 471, 316}, {170, 316, 471, 353}};
inline constexpr plat::Rect kSizeTileRects[kPrintSizeCount] = {
    {243, 139, 312, 208}, {327, 139, 396, 208}, {243, 220, 312, 289}, {327, 220, 396, 289}};
inline constexpr plat::Point kEndPictureAt[2] = {{38, 186}, {470, 186}};
constexpr plat::Rect kKnobAtStart{235, 183, 245, 200};

// Where the sprites and pictures without a rectangle of their own stand.
constexpr plat::Point kListBackAt{0, 54};
constexpr plat::Point kTitleAt{0, 54};
constexpr plat::Point kSizePanelAt{226, 125};
constexpr plat::Point kStepPanelAt{170, 205};
constexpr int kBandHeight = 37;
constexpr int kStepPanelWidth = 301;
constexpr int kStepPanelHeight = 148;
constexpr int kEndPictureSize = 129;
constexpr int kThumbnailFrames = 5;
constexpr int kListBackWidth = 169;
constexpr int kListBackHeight = 336;

// The step video's place and the progress track.
constexpr int kVideoX = 196;
constexpr int kVideoY = 0;
constexpr int kVideoWidth = 240;
constexpr int kVideoHeight = 180;
constexpr int kTrackLeft = 235;
constexpr int kTrackPixels = 200;
constexpr int kTrackDragEnd = 440;  // the pointer drags the knob while 235 <= x < 440
constexpr int kKnobWidth = 10;
constexpr int kKnobHeight = 17;
constexpr int kKnobTop = 183;
constexpr int kVideoFrameRate = 15;

// Hover narration and button animation.
constexpr unsigned kHoverRestMs = 500;
constexpr unsigned kButtonStepMs = 200;
constexpr int kQuietMusicAttenuation = 1500;
