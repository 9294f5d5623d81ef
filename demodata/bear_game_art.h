// The bear game's pieces, drawn so that a child can play by sight: the
// bear cub that walks and carries, the four kinds of food that fall into
// the stack, the four holes each marked with its food, and their lids.
#pragma once
#include <map>
#include <string>

class DemoTree;

// Writes the game's sprites and sounds; notes each sprite path in `written`.
void WriteBearGameArt(DemoTree& tree, std::map<std::string, bool>& written);
// The scene's figures, its ambient life and its foreground layers.
void WriteBearFigureArt(DemoTree& tree, std::map<std::string, bool>& written);
