// The narrated tours of the lesson screen and of the model screen: for each
// state where the pointing hand stands, what the screen shows, and the
// narration the state waits for. Data only, read by the screens and by the
// generator, which speaks the texts.
#pragma once
#include "platform/types.h"

inline constexpr char kTourNarrationFolder[] = "..\\wav\\demoteach\\";

// What a state of a tour shows besides the screen's usual drawing.
enum TourView {
  TourPlain,          // the lesson page (lesson tour); the map's first half (model tour)
  TourChart,          // lesson tour: the chart page over the lesson page
  TourPrintSize,      // lesson tour: the print-size panel
  TourMapSecondHalf,  // model tour
  TourPictures,       // model tour: the picture page
};

struct TourStop {
  bool pointer;  // the hand is shown
  plat::Point at;
  TourView view;
};

// A tour of n narrations has states 0 to n: state 0 starts narration 0,
// state s (1..n-1) waits for narration s-1 and then starts narration s,
// state n waits for the last one; state n + 1 ends the tour.
struct TourTable {
  const char* const* narrations;
  const TourStop* states;
  int narrationCount;
  int EndState() const { return narrationCount + 1; }
};

constexpr int kTeachTourNarrations = 13;
inline constexpr const char* kTeachTourFiles[kTeachTourNarrations] = {
    "t_08_1.wav", "t_08_2.wav", "t_09_1.wav", "t_09_2.wav", "t_09_3.wav", "t_09_4.wav", "t_10_1.wav",
    "t_10_2.wav", "t_11_1.wav", "t_11_2.wav", "t_11_3.wav", "t_12.wav",   "t_14.wav",
};
inline constexpr TourStop kTeachTourStates[kTeachTourNarrations + 1] = {
    {false, {0, 0}, TourPlain},    {true, {298, 76}, TourPlain},      {true, {221, 190}, TourPlain},
    {true, {193, 265}, TourPlain}, {true, {110, 194}, TourPlain},     {true, {620, 223}, TourPlain},
    {true, {320, 372}, TourPlain}, {true, {548, 42}, TourPlain},      {true, {320, 392}, TourChart},
    {true, {180, 440}, TourPlain}, {true, {282, 317}, TourPrintSize}, {true, {275, 165}, TourPrintSize},
    {true, {540, 443}, TourPlain}, {true, {82, 37}, TourPlain},
};
inline constexpr TourTable kTeachTour{kTeachTourFiles, kTeachTourStates, kTeachTourNarrations};

constexpr int kModelTourNarrations = 11;
inline constexpr const char* kModelTourFiles[kModelTourNarrations] = {
    "t_01.wav",   "t_02_1.wav", "t_02_2.wav", "t_02_3.wav", "t_03.wav", "t_06_1.wav",
    "t_06_2.wav", "t_06_3.wav", "t_06_4.wav", "t_04.wav",   "t_05.wav",
};
inline constexpr TourStop kModelTourStates[kModelTourNarrations + 1] = {
    {false, {0, 0}, TourPlain},       {true, {310, 230}, TourPlain},         {true, {310, 230}, TourPlain},
    {true, {601, 210}, TourPlain},    {true, {310, 230}, TourMapSecondHalf}, {true, {473, 446}, TourMapSecondHalf},
    {true, {193, 88}, TourPictures},  {true, {61, 447}, TourPictures},       {true, {506, 443}, TourPictures},
    {true, {585, 443}, TourPictures}, {true, {531, 446}, TourPlain},         {true, {589, 446}, TourPlain},
};
inline constexpr TourTable kModelTour{kModelTourFiles, kModelTourStates, kModelTourNarrations};

// The hand and the host step every more than 200 ms.
constexpr unsigned kTourStepMs = 200;
