// The chart of folding symbols and the story pictures: each story's animals
// in their landscape at three times of the day, and two pictures of all the
// friends together.
#include <string>

#include "demodata/print_art.h"
#include "demodata/print_sheets.h"

namespace {

using art::Pt;

const art::Colour kInk = art::Rgb(40, 36, 50);
const art::Colour kArrow = art::Rgb(200, 40, 40);
const art::Colour kPaperSheet = art::Rgb(250, 205, 90);

void Caption(art::Picture& p, art::Box cell, const std::string& text) {
  // The text box ends 6 pixels above the cell's bottom. In a cell 200 high it covers 166 to 194,
  // so a symbol has to end above 166; the squares end at 142.
  art::DrawText(p, {cell.x, cell.Bottom() - 34, cell.w, 28}, text, art::TitleStyle(17));
}

struct Story {
  const char* title;
  const art::Figure* first;
  const art::Figure* second;  // null: the story's animal alone
  art::Colour ground;
};
// StoryPictureSheet reads this by k / 3, so the order here is the order of the pictures. Five
// stories of three pictures fill k 0 to 14; a sixth would also need the k >= 15 branch moved.
const Story kStories[5] = {
    {"The hawk", &art::kHawk, nullptr, art::Rgb(120, 180, 80)},
    {"The bear", &art::kBear, nullptr, art::Rgb(100, 160, 70)},
    {"The frog", &art::kFrog, nullptr, art::Rgb(90, 170, 110)},
    {"The fox and the monkey", &art::kFox, &art::kMonkey, art::Rgb(150, 170, 80)},
    {"The goose", &art::kGoose, nullptr, art::Rgb(110, 180, 90)},
};

struct TimeOfDay {
  art::Colour top, low;
  bool sun;
};
const TimeOfDay kTimes[3] = {
    {art::Rgb(140, 190, 245), art::Rgb(250, 228, 200), true},  // morning
    {art::kSkyTop, art::kSkyLow, true},                        // noon
    {art::Rgb(80, 70, 150), art::Rgb(250, 160, 100), false},   // evening
};

// The animals are drawn over this in boxes that end at y 410, and then the title from 424. Each k
// brings its own seed: 10 to 24 for the stories, 115 and 116 for the friends.
art::Picture StoryLandscape(const TimeOfDay& time, art::Colour ground, uint32_t seed) {
  art::Picture p(640, 480);
  art::Landscape l;
  l.skyTop = time.top;
  l.skyLow = time.low;
  l.ground = ground;
  l.nearHill = art::Darker(ground, 0.1);
  l.sun = time.sun;
  l.trees = 5;
  l.seed = seed;
  l.groundY = 420;
  art::DrawLandscape(p, l);
  return p;
}

void Title(art::Picture& p, const std::string& text) {
  art::RoundBox(p, {120, 424, 400, 48}, 14, art::Rgb(255, 255, 255, 230), kInk, 2);
  art::DrawText(p, {130, 428, 380, 40}, text, art::TitleStyle(28));
}

}  // namespace

art::Picture SymbolChartSheet() {
  art::Picture p(640, 480);
  art::Fill(p, art::kWhite);
  art::DrawText(p, {0, 8, 640, 46}, "Folding symbols", art::TitleStyle(34));
  // Cells are 196 by 200. The columns are 208 apart, which leaves 12 between cells and 14 at both
  // edges, since 430 + 196 = 626.
  const double xs[3] = {14, 222, 430};
  const double ys[2] = {62, 270};
  for (double y : ys) {
    for (double x : xs) art::RoundBox(p, {x, y, 196, 200}, 10, art::kWhite, art::Rgb(150, 150, 160), 2);
  }
  // A 120-pixel sheet centred across the cell, as (196 - 120) / 2 = 38. Its middle is at (98, 82)
  // from the cell's corner, and the creases below run through that point.
  auto square = [&](double x, double y) {
    art::Polygon(p, {{x + 38, y + 22}, {x + 158, y + 22}, {x + 158, y + 142}, {x + 38, y + 142}}, kPaperSheet, kInk, 2);
  };
  using print_art::FoldLine;
  // Valley fold: dashes; the paper comes towards you.
  square(xs[0], ys[0]);
  print_art::DrawFoldLine(p, {xs[0] + 38, ys[0] + 82}, {xs[0] + 158, ys[0] + 82}, FoldLine::Valley, kInk);
  print_art::DrawFoldArrow(p, {xs[0] + 98, ys[0] + 130}, {xs[0] + 98, ys[0] + 34}, -40, kArrow);
  Caption(p, {xs[0], ys[0], 196, 200}, "Valley fold");
  // Mountain fold: dashes and dots; the paper goes behind.
  square(xs[1], ys[0]);
  print_art::DrawFoldLine(p, {xs[1] + 38, ys[0] + 82}, {xs[1] + 158, ys[0] + 82}, FoldLine::Mountain, kInk);
  // Same crease place and arrow ends as the valley cell, so only the line style and the last
  // argument set the two symbols apart.
  print_art::DrawFoldArrow(p, {xs[1] + 98, ys[0] + 130}, {xs[1] + 98, ys[0] + 34}, -40, kArrow, true);
  Caption(p, {xs[1], ys[0], 196, 200}, "Mountain fold");
  // Fold and unfold: there and back again.
  square(xs[2], ys[0]);
  print_art::DrawFoldLine(p, {xs[2] + 98, ys[0] + 22}, {xs[2] + 98, ys[0] + 142}, FoldLine::Valley, kInk);
  print_art::DrawFoldArrow(p, {xs[2] + 52, ys[0] + 66}, {xs[2] + 144, ys[0] + 66}, -28, kArrow);
  print_art::DrawFoldArrow(p, {xs[2] + 144, ys[0] + 104}, {xs[2] + 52, ys[0] + 104}, -28, kArrow, true);
  Caption(p, {xs[2], ys[0], 196, 200}, "Fold and unfold");
  // Turn over: round and round.
  art::Polygon(
      p, {{xs[0] + 58, ys[1] + 52}, {xs[0] + 138, ys[1] + 52}, {xs[0] + 138, ys[1] + 132}, {xs[0] + 58, ys[1] + 132}},
      kPaperSheet, kInk, 2);
  print_art::DrawFoldArrow(p, {xs[0] + 40, ys[1] + 60}, {xs[0] + 156, ys[1] + 60}, -36, kArrow);
  print_art::DrawFoldArrow(p, {xs[0] + 156, ys[1] + 124}, {xs[0] + 40, ys[1] + 124}, -36, kArrow);
  Caption(p, {xs[0], ys[1], 196, 200}, "Turn over");
  // Press flat: push down on the crease.
  art::Polygon(p, {{xs[1] + 38, ys[1] + 142}, {xs[1] + 158, ys[1] + 142}, {xs[1] + 98, ys[1] + 82}}, kPaperSheet, kInk,
               2);
  print_art::DrawArrow(p, {xs[1] + 98, ys[1] + 18}, {xs[1] + 98, ys[1] + 76}, kArrow, 6);
  Caption(p, {xs[1], ys[1], 196, 200}, "Press flat");
  // Cut: along the solid line.
  square(xs[2], ys[1]);
  print_art::DrawFoldLine(p, {xs[2] + 38, ys[1] + 82}, {xs[2] + 158, ys[1] + 82}, FoldLine::Cut, kInk);
  // Drawn after the line so that the scissors lie over its start; the middle of their box, 52 + 30
  // = 82, is on the cut.
  art::DrawFigure(p, art::kScissors, {xs[2] + 24, ys[1] + 52, 60, 60});
  Caption(p, {xs[2], ys[1], 196, 200}, "Cut");
  return p;
}

// k / 3 picks the story and k % 3 the time of day: k = 10 gives story 3, the fox and the monkey,
// at noon, with the number 2 in its title. k must not be negative, because both results are array
// indexes.
art::Picture StoryPictureSheet(int k) {
  if (k >= 15) {  // all the friends on their journey
    art::Picture p = StoryLandscape(kTimes[k == 15 ? 1 : 2], art::Rgb(110, 175, 85), uint32_t(100 + k));
    const art::Figure* all[6] = {&art::kHawk, &art::kBear, &art::kFrog, &art::kFox, &art::kMonkey, &art::kGoose};
    for (int i = 0; i < 6; ++i) art::DrawFigure(p, *all[i], {12 + i * 104.0, 300, 100, 110});
    Title(p, k == 15 ? "All the friends" : "Good night, friends");
    return p;
  }
  const Story& story = kStories[k / 3];
  const int part = k % 3;
  art::Picture p = StoryLandscape(kTimes[part], story.ground, uint32_t(10 + k));
  if (story.second) {
    // The two come closer with each part: the first starts at 110, 150, 190 and the second at 350,
    // 330, 310. From part 1 on their boxes overlap, and the second, drawn later, lies on top.
    art::DrawFigure(p, *story.first, {110.0 + part * 40, 210, 200, 200}, art::Pose{part == 1});
    art::DrawFigure(p, *story.second, {350.0 - part * 20, 240, 170, 170}, art::Pose{part != 1});
  } else {
    art::DrawFigure(p, *story.first, {160.0 + part * 80, 170, 250, 240}, art::Pose{part == 2});
  }
  Title(p, std::string(story.title) + " " + std::to_string(part + 1));
  return p;
}
