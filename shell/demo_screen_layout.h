// The tour of the menu bar: its narrations and where the pointing hand
// rests at each step. Data only, read by the tour and by the generator.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/resource_paths.h"

inline constexpr char kWavDemoTeachFolder[] = "..\\wav\\demoteach\\";
constexpr size_t kTourNarrationCount = 10;
// `m_strNarration`, by index.
constexpr ResourceName kTourNarrations[kTourNarrationCount] = {
    {kWavDemoTeachFolder, "sc_30_3.wav", false},  {kWavDemoTeachFolder, "sc_30_4.wav", false},
    {kWavDemoTeachFolder, "sc_30_5.wav", false},  {kWavDemoTeachFolder, "sc_30_6.wav", false},
    {kWavDemoTeachFolder, "sc_30_10.wav", false}, {kWavDemoTeachFolder, "sc_30_7.wav", false},
    {kWavDemoTeachFolder, "sc_30_11.wav", false}, {kWavDemoTeachFolder, "sc_30.wav", false},
    {kWavDemoTeachFolder, "sc_30_1.wav", false},  {kWavDemoTeachFolder, "sc_30_2.wav", false},
};
// The pointing hand is the tour's own copy of the shared demo hand.
constexpr size_t kTourHandPath = kFirstSharedSpritePath + 12;

// One step of the tour: where the hand points (kNoHand: not drawn), the
// narration it waits for, the one it starts then (kNoNarration: none).
struct TourStep {
  int handX;
  int awaited;
  int plays;
};
constexpr int kNoHand = -1;
constexpr int kNoNarration = -1;
constexpr int kTourFirstStep = -3;
constexpr int kTourEndStep = 8;
constexpr int kTourHandY = 240;
constexpr uint32_t kTourHostStepMs = 200;
// Steps -3 to 7: three introductions, the lead-in, then the seven items.
constexpr TourStep kTourSteps[kTourEndStep - kTourFirstStep] = {
    {kNoHand, 7, 7}, {kNoHand, 7, 8}, {kNoHand, 8, 9}, {kNoHand, 9, 0},        {205, 0, 1}, {248, 1, 2}, {289, 2, 3},
    {329, 3, 4},     {367, 4, 5},     {405, 5, 6},     {446, 6, kNoNarration},
};
