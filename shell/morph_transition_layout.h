// The transition between two scenes: its sound, its figure and the track
// the figure and the guide walk. Data only, read by the transition and by
// the generator.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/resource_paths.h"

constexpr ResourceName kCrossingSound = {kWavPublicFolder, "Cross.wav", false};
// The morph figure is the second of the three morph sprites of the path table.
constexpr size_t kMorphFigurePath = kMorphSpritePath + 1;

// The figure's track: it starts at x 150 and the transition ends at 400.
constexpr int kMorphStartX = 150;
constexpr int kMorphEndX = 400;
constexpr int kMorphSkippedX = 420;
constexpr int kMorphStepPixels = 5;
constexpr int kMorphY = 260;
constexpr int kMorphLastFrame = 10;
constexpr int kGuideOffsetX = 60;
constexpr int kGuideY = 200;
constexpr int kGuideFrameCount = 6;
constexpr uint32_t kMorphStepMs = 100;
