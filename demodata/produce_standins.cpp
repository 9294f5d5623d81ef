// The placeholder screens' backdrops: a place a child recognises for each
// scene and game, a desk of paper for the model screen, with a
// dark band where the screen writes its white title.
#include <string>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/tree.h"
#include "shell/standin_layout.h"

namespace {

using namespace art;

void Outdoors(Picture& pic, StandInArt art) {
  Landscape l;
  l.horizon = 250;
  l.groundY = 330;
  l.trees = 3;
  l.seed = 100 + uint32_t(art);
  DrawLandscape(pic, l);
  switch (art) {
    case StandInArt::River:
      DrawRiver(pic, 290, 330);
      DrawTree(pic, 520, 335, 200, TreeKind::Round);
      DrawFigure(pic, kFox, {140, 220, 100, 100});
      DrawFigure(pic, kMonkey, {470, 180, 90, 90});
      break;
    case StandInArt::Farm:
      DrawHouse(pic, 380, 330, 170, 150);
      DrawFence(pic, 40, 360, 335, 44);
      DrawFigure(pic, kGoose, {200, 230, 100, 100});
      break;
    default:
      break;
  }
}

void Game(Picture& pic, StandInArt art) {
  VerticalGradient(pic, {0, 0, 640, 480}, Rgb(60, 28, 110), Rgb(200, 175, 240));
  Random rnd{uint32_t(art)};
  for (int i = 0; i < 14; ++i) {
    const double s = rnd.Range(18, 34);
    DrawFigure(pic, kStar, {rnd.Range(0, 620), rnd.Range(160, 440), s, s});
  }
  const Figure banana{"\U0001F34C", Rgb(250, 220, 60)};
  DrawFigure(pic, kMonkey, {230, 170, 150, 150});
  DrawFigure(pic, banana, {400, 240, 60, 60});
}

// The models on a sheet of paper on a wooden desk.
void Desk(Picture& pic) {
  VerticalGradient(pic, {0, 0, 640, 480}, Rgb(186, 124, 70), Rgb(140, 88, 46));
  DrawPanel(pic, {20, 160, 600, 300}, PanelKind::Paper);
  const Figure* models[] = {&kDove, &kFrog, &kFox, &kStar, &kFish, &kHouse};
  for (int i = 0; i < 6; ++i) DrawFigure(pic, *models[i], {50 + i * 92.0, 200, 72, 72});
  for (int i = 0; i < 3; ++i) {  // and a fold in three steps under them
    DrawPaperFold(pic, {90 + i * 170.0, 310, 80, 80}, i / 2.0);
    if (i < 2) DrawFigure(pic, kPointingRight, {190 + i * 170.0, 330, 40, 40});
  }
}

}  // namespace

void ProduceStandInBackdrops(DemoTree& tree) {
  for (const StandInBackdrop& b : kStandInBackdrops) {
    Picture pic(640, 480);
    if (b.art == StandInArt::Models) {
      Desk(pic);
    } else if (b.art == StandInArt::MonkeyGame) {
      Game(pic, b.art);
    } else {
      Outdoors(pic, b.art);
    }
    RoundBox(pic, {40, double(kStandInTitleTop), 560, double(kStandInTitleBottom - kStandInTitleTop)}, 16,
             Rgb(30, 36, 70, 240));
    WriteBitmap(tree, std::string(kStandInFolder) + b.file, pic,
                b.interfacePalette ? DemoPaletteKind::Interface : DemoPaletteKind::Story);
  }
}
