// The bear game's pieces, drawn so that a child can play by sight: the
// bear cub that walks and carries, the four kinds of food that fall into
// the stack, the four holes each marked with its food, and their lids.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "demodata/rr_writer.h"

class DemoTree;

// Writes the game's sprites and sounds; notes each sprite path in `written`.
void WriteBearGameArt(DemoTree& tree, std::map<std::string, bool>& written);
// A sprite of the scene's own folder, its frames shown `delayMs` apart.
void WriteBearSprite(DemoTree& tree, const char* file, std::vector<RrFrameArt> frames, int delayMs);
// The scene's figures, its ambient life and its foreground layers.
void WriteBearFigureArt(DemoTree& tree, std::map<std::string, bool>& written);
// The stories' narrations, the game's talk and the choice panel.
void WriteBearStoryArt(DemoTree& tree, std::map<std::string, bool>& written);
