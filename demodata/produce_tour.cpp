// What the scene transition and the menu-bar tour open beyond the shared
// sprites: the morph figure and the crossing sound, and the ten narrations
// of the tour.
#include <algorithm>
#include <cmath>
#include <string>

#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "shell/demo_screen_layout.h"
#include "shell/morph_transition_layout.h"

namespace {

constexpr int kFigureFrames = kMorphLastFrame + 1;
// The guide walks 60 pixels right of the figure, so the figure stays narrower.
constexpr int kFigureSize = 56;

// Frame k of the figure: a sheet of paper that folds from a square through
// a disc into a four-pointed star, its colour changing as it goes.
RrFrameArt FigureFrame(int k) {
  Canvas c(kFigureSize, kFigureSize, DemoPaletteKind::Story, 0);
  const double t = double(k) / double(kFigureFrames - 1);
  const double exponent = 8.0 * std::pow(0.75 / 8.0, t);  // 8 (square) .. 2 (disc) .. 0.75 (star)
  const double r = kFigureSize / 2.0 - 1.0;
  const uint8_t body = c.Color(uint8_t(250 - 150 * t), uint8_t(220 - 60 * t), uint8_t(120 + 130 * t));
  const uint8_t ink = c.Color(30, 30, 60);
  for (int y = 0; y < kFigureSize; ++y) {
    for (int x = 0; x < kFigureSize; ++x) {
      const double u = std::fabs((x + 0.5 - kFigureSize / 2.0) / r);
      const double v = std::fabs((y + 0.5 - kFigureSize / 2.0) / r);
      const double d = std::pow(u, exponent) + std::pow(v, exponent);
      if (d <= 1.0) c.Set(x, y, d > 0.8 ? ink : body);
    }
  }
  c.Label(0, kFigureSize / 2 - 4, kFigureSize, 8, "F" + std::to_string(k), ink, c.Color(255, 255, 255), 1);
  return RrFrameArt{c.Width(), c.Height(), 0, 0, c.Pixels()};
}

void WriteMorphFigure(DemoTree& tree) {
  RrSpriteArt art;
  for (int k = 0; k < kFigureFrames; ++k) art.frames.push_back(FigureFrame(k));
  tree.Write(kResourcePaths[kMorphFigurePath].Path(), EncodeRr(art));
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
