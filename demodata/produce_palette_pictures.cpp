// The picture whose colours make the story palette slot: the hawk's
// panorama. The interface slot's picture is the lesson screen's
// background, which the lesson screen's producer paints.
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/tree.h"
#include "shell/resource_paths.h"

namespace {

Canvas HawkPanorama() {
  Canvas c(1920, 480, DemoPaletteKind::Story);
  c.VerticalGradient(0, 420, 90, 160, 240, 200, 230, 255);
  c.FillCircle(1500, 80, 40, c.Color(255, 230, 90));
  for (int i = 0; i < 6; ++i) {  // clouds
    const int x = 150 + i * 300;
    c.FillCircle(x, 90 + (i % 3) * 20, 26, c.Color(250, 250, 250));
    c.FillCircle(x + 30, 80 + (i % 3) * 20, 32, c.Color(250, 250, 250));
    c.FillCircle(x + 62, 92 + (i % 3) * 20, 24, c.Color(250, 250, 250));
  }
  c.Hills(300, 40, 700, c.Color(110, 150, 90));
  c.Hills(360, 30, 430, c.Color(70, 140, 60), 120);
  c.FillRect(0, 420, 1920, 60, c.Color(150, 110, 70));
  for (int x = 80; x < 1920; x += 260) {  // trees
    c.FillRect(x + 18, 300, 12, 70, c.Color(110, 70, 40));
    c.FillCircle(x + 24, 290, 34, c.Color(40, 120, 50));
  }
  for (int part = 0; part < 3; ++part) {
    const std::string label = "HAWK SCENE - PART " + std::to_string(part + 1) + " OF 3";
    c.Label(part * 640, 150, 640, 40, label, c.Color(255, 255, 255), c.Color(40, 40, 80), 3);
  }
  return c;
}

}  // namespace

void ProducePalettePictures(DemoTree& tree) {
  tree.WriteBitmap(kResourcePaths[kStoryPaletteBitmapPath].Path(), HawkPanorama());
}
