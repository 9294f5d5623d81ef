// What the scene transition and the menu-bar tour open beyond the shared
// sprites: the morph figure and the crossing sound, and the ten narrations
// of the tour.
#include <algorithm>
#include <string>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/tree.h"
#include "shell/demo_screen_layout.h"
#include "shell/morph_transition_layout.h"

namespace {

using namespace art;

constexpr int kFigureFrames = kMorphLastFrame + 1;
// The guide walks 60 pixels right of the figure, so the figure stays narrower.
constexpr int kFigureSize = 56;

// Frame k of the figure: a sheet of paper that folds in half, then opens
// its wings as a paper dove.
Picture FigureFrame(int k) {
  Picture pic(kFigureSize, kFigureSize);
  const int folding = kFigureFrames / 2;
  const Box box{2, 2, kFigureSize - 4.0, kFigureSize - 4.0};
  if (k < folding) {
    DrawPaperFold(pic, box, double(k) / (folding - 1));
  } else {
    const double grow = double(k - folding + 1) / (kFigureFrames - folding);
    const double side = box.w * (0.5 + 0.5 * grow);
    Pose flap;
    flap.mirror = true;
    flap.tilt = (k % 2 ? 8 : -8) * (1 - grow);
    flap.dy = -0.08 * (k % 2);
    DrawFigure(pic, kDove, {box.CentreX() - side / 2, box.Bottom() - side, side, side}, flap);
  }
  return pic;
}

void WriteMorphFigure(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int k = 0; k < kFigureFrames; ++k)
    frames.push_back(SpriteFrame(FigureFrame(k), ArtTarget(DemoPaletteKind::Story)));
  WriteSprite(tree, kResourcePaths[kMorphFigurePath].Path(), std::move(frames));
}

// What the host says, by index of the tour's narration table.
constexpr const char* kTourTexts[kTourNarrationCount] = {
    "The first button opens the paper models you can fold.",
    "The second button shows the scenes, so you can visit another story.",
    "The third button starts the game of the scene.",
    "The fourth button takes you back to the story.",
    "The fifth button gives you help.",
    "The sixth button takes you home to the start screen.",
    "The last button sets the music volume. Now let the story begin!",
    "Hello, I am your guide. Before the story begins, let me show you the menu bar.",
    "You will find this menu bar in every story.",
    "Click a button on the bar to use it. Here is what each one does.",
};

}  // namespace

void ProduceTourResources(DemoTree& tree) {
  WriteMorphFigure(tree);
  WriteDemoEffect(tree, kCrossingSound.Path(), 900, 660.0);
  for (size_t i = 0; i < kTourNarrationCount; ++i) WriteDemoNarration(tree, kTourNarrations[i].Path(), kTourTexts[i]);
}
