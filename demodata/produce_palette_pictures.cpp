// The picture whose colours make the story palette slot: the hawk's
// panorama. The interface slot's picture is the lesson screen's
// background, which the lesson screen's producer paints.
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

}  // namespace

void ProducePalettePictures(DemoTree& tree) {
  WriteBitmap(tree, kResourcePaths[kStoryPaletteBitmapPath].Path(), HawkPanorama(), DemoPaletteKind::Story);
}
