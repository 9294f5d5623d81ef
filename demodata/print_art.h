// The marks of folding diagrams, drawn with the art kit: fold lines (valley
// dashed, mountain dash-dot), arrows where the paper moves, numbered step
// badges; and a picture as RGB on white paper for the JPEG and 24-bit BMP
// writers, since printed pictures keep all their colours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "demodata/art/art.h"

namespace print_art {

enum class FoldLine { Valley, Mountain, Cut };
void DrawFoldLine(art::Picture& p, art::Pt a, art::Pt b, FoldLine kind, art::Colour c, double width = 3);
// An arc from a to b bowing out by `bow` pixels (positive: to the left of
// the way from a to b), with a filled head at b, or an open head (the
// paper goes behind).
void DrawFoldArrow(art::Picture& p, art::Pt a, art::Pt b, double bow, art::Colour c, bool openHead = false);
// A straight arrow with a filled head at b.
void DrawArrow(art::Picture& p, art::Pt a, art::Pt b, art::Colour c, double width = 5);
// A numbered badge centred at (cx, cy).
void DrawStepBadge(art::Picture& p, double cx, double cy, double radius, int number);

// Red, green, blue, top row first, over white paper.
std::vector<uint8_t> PaperRgb(art::Picture& p);

}  // namespace print_art
