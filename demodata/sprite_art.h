// Labelled sprites for test fixtures: every frame visibly differs (its
// colour and a marker that moves from frame to frame) and carries the
// file's name and its frame number, so a test can tell what was drawn.
#pragma once
#include <string>
#include <vector>

#include "demodata/demo_palette.h"
#include "platform/types.h"

class DemoTree;

// The ".rr" bytes of a sprite named after `programPath`.
std::vector<uint8_t> MakeDemoSprite(const std::string& programPath, int frameCount, int width, int height,
                                    DemoPaletteKind kind);
// The same with a size for each frame.
std::vector<uint8_t> MakeDemoSpriteFrames(const std::string& programPath, const std::vector<plat::Point>& sizes,
                                          DemoPaletteKind kind);

bool WriteDemoSprite(DemoTree& tree, const std::string& programPath, int frameCount, int width, int height,
                     DemoPaletteKind kind);
bool WriteDemoSpriteFrames(DemoTree& tree, const std::string& programPath, const std::vector<plat::Point>& sizes,
                           DemoPaletteKind kind);

// "..\res\Hawk.rr" -> "HAWK".
std::string DemoSpriteLabel(const std::string& programPath);
