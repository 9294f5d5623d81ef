// The interface screens' pictures in the generator (the lesson and model
// screens): the palette entries they are drawn in and their sprites.
#pragma once
#include <string>
#include <vector>

#include "demodata/art/art.h"

class DemoTree;

// The interface palette's entries; `keyed`: pixels less than half covered
// become index 0, the colour key.
const art::PaletteTarget& InterfaceTarget(bool keyed);
// A ".rr" sprite of the frames, colour-keyed when `keyed`.
void WriteInterfaceSprite(DemoTree& tree, const std::string& path, std::vector<RrFrameArt> frames, bool keyed);
