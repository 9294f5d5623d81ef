// The interface background, whose colours make the interface palette slot.
// The story palette's picture is the hawk's panorama, written with the
// first-series scenes.
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/tree.h"
#include "shell/resource_paths.h"

namespace {

Canvas InterfaceBackground() {
  Canvas c(640, 480, DemoPaletteKind::Interface);
  c.VerticalGradient(0, 480, 250, 235, 200, 230, 190, 140);
  for (int y = 0; y < 480; y += 40) {
    for (int x = (y / 40) % 2 * 40; x < 640; x += 80) c.FillRect(x, y, 40, 40, c.Color(240, 220, 180));
  }
  c.FrameRect(8, 8, 624, 464, c.Color(160, 100, 60), 6);
  c.Label(0, 200, 640, 60, "VELMORA - INTERFACE", c.Color(120, 60, 30), c.Color(255, 255, 255), 4);
  return c;
}

}  // namespace

void ProducePalettePictures(DemoTree& tree) {
  tree.WriteBitmap(kResourcePaths[kInterfacePaletteBitmapPath].Path(), InterfaceBackground());
}
