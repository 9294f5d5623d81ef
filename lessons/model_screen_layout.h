// The model screen's files and places: the map of the 31 paper models in
// its two halves, the picture page of the printable story pictures, the
// hover narration and the effects. Data only, read by the screen and by the
// generator.
#pragma once
#include "lessons/printable_pictures_layout.h"
#include "platform/types.h"
#include "shell/resource_paths.h"

// The music of the model screen, and of the lesson screen too.
inline constexpr char kTeachMusicPath[] = "..\\wav\\public\\teachback.wav";

// The numbering of the 31 paper models that the scenes, the model map and
// the lesson screen share: model k is taught by lesson k.
constexpr int kModelCount = 31;
enum ModelNumber {
  ModelHawk,
  ModelMallard,
  ModelCrab,
  ModelDog01,
  ModelParrot,
  ModelCrocodile,
  ModelCock,
  ModelButterfly,
  ModelDragonfly,
  ModelRabbit01,
  ModelDeer,
  ModelBear,
  ModelMonkey00,
  ModelWasp,
  ModelCrow00,
  ModelCrow01,
  ModelFox,
  ModelDog00,
  ModelPeaCock,
  ModelCrane01,
  ModelFrog,
  ModelAnts,
  ModelMonkey01,
  ModelRabbit,
  ModelWhale,
  ModelCrane02,
  ModelCat,
  ModelMouse,
  ModelCrane00,
  ModelTurl,
  ModelSwan,
};

// A model's name (its icon's file name) and its icon's place on the map
// half it stands on, in screen coordinates of that half.
struct ModelEntry {
  const char* name;
  plat::Rect icon;
};
// Models 0 to 13 stand on the first half of the map, 14 to 30 on the second.
constexpr int kFirstModelOfSecondHalf = ModelCrow00;
inline constexpr ModelEntry kModelTable[kModelCount] = {
    {"Hawk", {6, 0, 97, 67}},           {"Mallard", {65, 84, 130, 145}},    {"Crab", {114, 236, 185, 295}},
    {"Dog01", {27, 324, 200, 434}},     {"Parrot", {177, 0, 230, 77}},      {"Crocodile", {144, 148, 234, 196}},
    {"Cock", {214, 258, 316, 348}},     {"Butterfly", {196, 83, 238, 131}}, {"Dragonfly", {291, 154, 349, 216}},
    {"Rabbit01", {316, 362, 391, 420}}, {"Deer", {362, 75, 445, 152}},      {"Bear", {425, 154, 542, 282}},
    {"Monkey00", {514, 0, 591, 97}},    {"Wasp", {571, 122, 637, 179}},     {"Crow00", {63, 42, 144, 114}},
    {"Crow01", {165, 36, 253, 87}},     {"Fox", {151, 201, 215, 303}},      {"Dog00", {53, 327, 169, 392}},
    {"PeaCock", {281, 92, 428, 195}},   {"Crane01", {362, 298, 439, 374}},  {"Frog", {243, 334, 294, 391}},
    {"Ants", {180, 409, 256, 453}},     {"Monkey01", {415, 0, 499, 59}},    {"Rabbit", {438, 157, 512, 211}},
    {"Whale", {383, 252, 475, 285}},    {"Crane02", {537, 2, 639, 125}},    {"Cat", {472, 351, 584, 419}},
    {"Mouse", {307, 386, 402, 442}},    {"Crane00", {279, 202, 348, 260}},  {"Turl", {554, 177, 616, 228}},
    {"Swan", {517, 236, 588, 286}},
};
constexpr bool OnSecondHalf(int model) { return model >= kFirstModelOfSecondHalf; }

// The map: 1280 x 480, shown 640 pixels at a time.
constexpr int kMapWidth = 1280;
constexpr int kHalfWidth = 640;
constexpr int kScreenHeight = 480;

// The hot rectangles of the map and of the picture page.
enum ModelControl {
  McBack,
  McPrint,
  McMapLeft,   // shown on the second half: back to the first
  McMapRight,  // shown on the first half: on to the second
  McDemo,
  McPageTwo,  // the picture page: pictures 9 to 16
  McPageOne,  // pictures 0 to 8
  McPicturePrint,
  McPictureBack,
  kModelControlCount,
};
inline constexpr plat::Rect kModelRects[kModelControlCount] = {
    {508, 421, 565, 479}, {439, 421, 507, 479}, {1, 192, 57, 230},    {585, 190, 641, 228}, {573, 431, 605, 463},
    {22, 0, 93, 49},      {26, 423, 97, 480},   {479, 416, 554, 480}, {560, 419, 621, 480},
};
// Where the tour's host stands on the map, before its frame offsets.
constexpr plat::Point kMapHostAt{511, 426};

// The picture page: three strips of thumbnails a page, each strip cut from
// "select.bmp", and the places of the 17 printable pictures.
constexpr int kPictureCount = print_pictures::kStoryPictureCount;
constexpr int kStripsPerPage = 3;
constexpr int kStripWidth = 356;
constexpr int kStripHeight = 85;
constexpr int kStripCount = 6;
inline constexpr plat::Rect kStripRects[kStripsPerPage] = {
    {130, 49, 486, 134}, {130, 182, 486, 267}, {130, 315, 486, 400}};
constexpr int kPicturePlaceCount = 11;
inline constexpr plat::Rect kPicturePlaces[kPicturePlaceCount] = {
    {137, 52, 251, 131},  {251, 52, 365, 131},  {365, 52, 479, 131},  {137, 185, 251, 264},
    {251, 185, 365, 264}, {365, 185, 479, 264}, {137, 318, 251, 397}, {251, 318, 365, 397},
    {365, 318, 479, 397}, {194, 318, 308, 397}, {308, 318, 422, 397},
};
constexpr int kPicturesOnPageOne = 9;  // pictures 0 to 8; the second page holds 9 to 16
// The place of picture k (0..16) on the page that shows it.
constexpr int PlaceOfPicture(int k) { return k < kPicturesOnPageOne ? k : k < 15 ? k - 9 : k - 15 + 9; }
constexpr bool OnPageOne(int k) { return k < kPicturesOnPageOne; }
// The strip row (0..2) a place lies in: places 9 and 10 share the bottom row.
constexpr int RowOfPlace(int place) { return place < 9 ? place / 3 : 2; }
constexpr int kFrameWidth = 114;  // "kuang.bmp", the frame round the chosen picture
constexpr int kFrameHeight = 79;
constexpr int kArrowWidth = 56;  // each of the two images of an arrow picture
constexpr int kArrowHeight = 38;

// The files.
inline constexpr char kModelIconFolder[] = "..\\paperres\\interface1\\";
inline constexpr char kModelButtonFolder[] = "..\\paperres\\interface1\\icon\\";
inline constexpr char kPicturePageFolder[] = "..\\paperres\\dituprint\\";
inline constexpr char kModelNarrationFolder[] = "..\\wav\\demoteach\\";
inline constexpr char kModelHoverEffectFolder[] = "..\\SoundEffect\\public\\";
inline constexpr char kModelClickFolder[] = "..\\SoundEffect\\steach\\";

struct ModelFile {
  const char* folder;
  const char* name;
};

enum ModelPicture {
  MpMap,
  MpMapUp,    // the arrow on the second half
  MpMapDown,  // the arrow on the first half
  MpPageBack,
  MpPageDown,  // lit page-two button
  MpPageUp,    // lit page-one button
  MpStrips,
  MpFrame,
  kModelPictureCount,
};
inline constexpr ModelFile kModelPictureFiles[kModelPictureCount] = {
    {kModelIconFolder, "se.bmp"},       {kModelButtonFolder, "upscreen.bmp"}, {kModelButtonFolder, "downscreen.bmp"},
    {kPicturePageFolder, "ditu.bmp"},   {kPicturePageFolder, "down.bmp"},     {kPicturePageFolder, "up.bmp"},
    {kPicturePageFolder, "select.bmp"}, {kPicturePageFolder, "kuang.bmp"},
};

// Every sprite is decoded whole on entering.
enum ModelSprite { MsDemoPointer, MsBack, MsPrint, MsPicturePrint, MsPictureBack, kModelSpriteCount };
inline constexpr ModelFile kModelSpriteFiles[kModelSpriteCount] = {
    {kPaperresDemoFolder, "demomouse.rr"}, {kModelButtonFolder, "back.rr"},      {kModelButtonFolder, "print.rr"},
    {kPicturePageFolder, "print2.rr"},     {kPicturePageFolder, "backprint.rr"},
};
constexpr int kModelButtonFrames = 4;  // the generated buttons' glow cycle

enum ModelSound { MsnBack, MsnPrint, MsnPrintMap, MsnIconHover, MsnClick, MsnPictureClick, kModelSoundCount };
inline constexpr ModelFile kModelSoundFiles[kModelSoundCount] = {
    {kModelNarrationFolder, "Back.wav"},    {kModelNarrationFolder, "Print.wav"},
    {kModelNarrationFolder, "Print_B.wav"}, {kModelHoverEffectFolder, "E2-8-Dsb.wav"},
    {kModelClickFolder, "P1-sa.wav"},       {kModelClickFolder, "P1-sb.wav"},
};

// The glowing buttons step as on the lesson screen.
constexpr unsigned kModelButtonStepMs = 200;
constexpr int kPrintScaleOfPictures = 100;

// The palette the screen is drawn in: the interface palette's picture.
inline constexpr char kModelPaletteBitmap[] = "..\\paperres\\interface2\\Background.bmp";
