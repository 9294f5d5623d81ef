// The two pictures whose colours make the palette slots: the hawk's
// panorama (story palette) and the interface background.
#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/tree.h"
#include "shell/resource_paths.h"

namespace {

using namespace art;

// The hawk's valley: meadows under a wide sky, a pond, a farmhouse with its
// fence, and the tall pine where the hawk nests.
Picture HawkPanorama() {
  Picture pic(1920, 480);
  Landscape l;
  l.horizon = 300;
  l.groundY = 410;
  l.trees = 9;
  l.clouds = 7;
  l.seed = 7;
  DrawLandscape(pic, l);
  DrawPath(pic, {{0, 470}, {300, 430}, {640, 440}, {980, 470}, {1300, 440}, {1600, 430}, {1920, 455}}, 34);
  DrawPond(pic, {720, 400, 260, 48});
  DrawHouse(pic, 1240, 412, 170, 150);
  DrawFence(pic, 1420, 1640, 418, 46);
  DrawTree(pic, 1780, 420, 260, TreeKind::Pine);
  Ellipse(pic, 1780, 205, 26, 9, Rgb(120, 80, 40), Rgb(80, 50, 20), 2);  // the nest
  for (int part = 0; part < 3; ++part) {
    DrawText(pic, {part * 640.0, 140, 640, 40}, "Hawk scene, part " + std::to_string(part + 1) + " of 3",
             TitleStyle(24));
  }
  return pic;
}

// The interface screens' paper: a warm sheet on a wooden desk.
Picture InterfaceBackground() {
  Picture pic(640, 480);
  VerticalGradient(pic, {0, 0, 640, 480}, Rgb(186, 124, 70), Rgb(140, 88, 46));
  DrawPanel(pic, {24, 24, 592, 432}, PanelKind::Paper);
  const Figure* corners[] = {&kScissors, &kPage, &kStar, &kDove};
  const Box spots[] = {{40, 40, 48, 48}, {552, 40, 48, 48}, {40, 392, 48, 48}, {552, 392, 48, 48}};
  for (int i = 0; i < 4; ++i) DrawFigure(pic, *corners[i], spots[i]);
  DrawText(pic, {0, 200, 640, 60}, "Velmora", TitleStyle(44, Rgb(160, 60, 30)));
  return pic;
}

}  // namespace

void ProducePalettePictures(DemoTree& tree) {
  WriteBitmap(tree, kResourcePaths[kStoryPaletteBitmapPath].Path(), HawkPanorama(), DemoPaletteKind::Story);
  WriteBitmap(tree, kResourcePaths[kInterfacePaletteBitmapPath].Path(), InterfaceBackground(),
              DemoPaletteKind::Interface);
}
