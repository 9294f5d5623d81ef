// The three 1920 x 480 panoramas of the first story scenes: a farmyard, a
// wood and a pond, each with the places where its figures stand.
#include "demodata/scenes1_panoramas.h"

#include <cmath>

#include "demodata/scene_shapes.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr int kW = 1920;
constexpr int kH = 480;

void Clouds(Canvas& c, int count, int y) {
  const uint8_t white = c.Color(250, 250, 250);
  for (int i = 0; i < count; ++i) {
    const int x = 120 + i * (kW / count) + (i % 2) * 60;
    const int cy = y + (i % 3) * 18;
    FillEllipse(c, x, cy, 40, 18, white);
    FillEllipse(c, x + 34, cy - 10, 32, 20, white);
    FillEllipse(c, x + 66, cy, 36, 16, white);
  }
}

void Tree(Canvas& c, int x, int groundY, int height, int crown, uint8_t leaves) {
  const uint8_t bark = c.Color(110, 70, 40);
  c.FillRect(x - 8, groundY - height, 16, height, bark);
  FillEllipse(c, x, groundY - height, crown, crown * 0.8, leaves);
  FillEllipse(c, x - crown * 0.6, groundY - height + crown * 0.3, crown * 0.6, crown * 0.5, leaves);
  FillEllipse(c, x + crown * 0.6, groundY - height + crown * 0.3, crown * 0.6, crown * 0.5, leaves);
}

void Flower(Canvas& c, int x, int y, uint8_t petal) {
  c.FillRect(x, y, 2, 14, c.Color(40, 130, 40));
  for (int k = 0; k < 5; ++k) {
    const double a = k * 1.2566;
    FillEllipse(c, x + 1 + std::cos(a) * 5, y + std::sin(a) * 5, 3.5, 3.5, petal);
  }
  FillEllipse(c, x + 1, y, 2.5, 2.5, c.Color(250, 220, 60));
}

void Fence(Canvas& c, int x0, int x1, int y) {
  const uint8_t wood = c.Color(200, 160, 100);
  const uint8_t shade = c.Color(150, 110, 60);
  c.FillRect(x0, y + 14, x1 - x0, 7, wood);
  c.FillRect(x0, y + 42, x1 - x0, 7, wood);
  for (int x = x0; x < x1; x += 34) {
    c.FillRect(x, y, 12, 68, wood);
    c.FillRect(x + 10, y, 2, 68, shade);
    FillPolygon(c, {{double(x), double(y)}, {x + 6.0, y - 8.0}, {x + 12.0, double(y)}}, wood);
  }
}

void House(Canvas& c, int x, int y, int w, int h, uint8_t wall, uint8_t roof) {
  c.FillRect(x, y, w, h, wall);
  FillPolygon(c, {{x - 14.0, double(y)}, {x + w / 2.0, y - h * 0.55}, {x + w + 14.0, double(y)}}, roof);
  c.FillRect(x + w / 2 - 18, y + h - 56, 36, 56, c.Color(110, 60, 30));
}

void Sign(Canvas& c, int x, int groundY, const char* text) {
  const uint8_t wood = c.Color(190, 140, 80);
  c.FillRect(x + 36, groundY - 90, 8, 90, c.Color(120, 80, 40));
  c.FillRect(x, groundY - 110, 80, 34, wood);
  c.FrameRect(x, groundY - 110, 80, 34, c.Color(110, 70, 30), 2);
  c.Label(x, groundY - 110, 80, 34, text, c.Color(255, 255, 255), c.Color(90, 50, 20), 2);
}

// Grass with a sandy path along the bottom, where the avatar walks.
void Ground(Canvas& c, int grassTop, uint8_t grass, uint8_t path) {
  c.FillRect(0, grassTop, kW, kH - grassTop, grass);
  c.FillRect(0, 405, kW, 48, path);
  for (int x = 0; x < kW; x += 23) {
    c.FillRect(x, grassTop + (x * 7) % 50, 2, 6, c.Color(40, 120, 40));
  }
}

}  // namespace

Canvas FarmyardPanorama() {
  Canvas c(kW, kH, kStory);
  c.VerticalGradient(0, 340, 110, 170, 240, 210, 235, 255);
  FillEllipse(c, 1760, 70, 36, 36, c.Color(255, 225, 80));
  Clouds(c, 6, 70);
  c.Hills(300, 36, 640, c.Color(120, 170, 100));
  Ground(c, 330, c.Color(95, 170, 70), c.Color(215, 180, 120));
  // The hen house, its hen on the roof.
  House(c, 30, 220, 150, 180, c.Color(230, 220, 190), c.Color(190, 60, 50));
  c.FillRect(150, 110, 20, 60, c.Color(150, 80, 60));  // its chimney
  c.FillRect(60, 260, 34, 26, c.Color(60, 40, 30));
  c.FillRect(60, 365, 90, 6, c.Color(160, 120, 70));   // the hens' ladder
  // The dog's kennel.
  House(c, 405, 320, 110, 80, c.Color(170, 110, 60), c.Color(120, 70, 40));
  c.Label(405, 328, 110, 18, "REX", c.Color(255, 255, 255), c.Color(80, 40, 20), 2);
  Fence(c, 560, 690, 340);
  // The big red barn in the middle, where the hawk lands.
  c.FillRect(720, 190, 300, 210, c.Color(200, 50, 45));
  FillPolygon(c, {{700.0, 190.0}, {870.0, 95.0}, {1040.0, 190.0}}, c.Color(120, 40, 35));
  c.FillRect(815, 290, 110, 110, c.Color(250, 240, 220));
  ThickLine(c, 815, 290, 925, 400, 8, c.Color(200, 50, 45));
  ThickLine(c, 925, 290, 815, 400, 8, c.Color(200, 50, 45));
  c.FillRect(850, 215, 40, 40, c.Color(250, 240, 220));
  // Hay, flowers for the butterfly, the peacock's tree behind a fence.
  FillEllipse(c, 1140, 380, 60, 44, c.Color(235, 200, 90));
  FillEllipse(c, 1200, 392, 40, 30, c.Color(225, 190, 80));
  const uint8_t petals[] = {c.Color(240, 80, 120), c.Color(250, 250, 250), c.Color(180, 100, 230)};
  for (int i = 0; i < 30; ++i) Flower(c, 1270 + (i * 37) % 190, 340 + (i * 23) % 50, petals[i % 3]);
  Tree(c, 1590, 400, 190, 70, c.Color(50, 140, 60));
  Fence(c, 1470, 1720, 340);
  // A windmill far off at the right.
  c.FillRect(1820, 170, 40, 160, c.Color(230, 230, 230));
  FillPolygon(c, {{1812.0, 170.0}, {1840.0, 135.0}, {1868.0, 170.0}}, c.Color(120, 120, 140));
  Sign(c, 230, 420, "FARM");
  return c;
}

Canvas WoodPanorama() {
  Canvas c(kW, kH, kStory);
  c.VerticalGradient(0, 300, 150, 200, 230, 200, 230, 210);
  c.Hills(240, 30, 500, c.Color(60, 120, 70));
  Ground(c, 320, c.Color(70, 130, 60), c.Color(160, 120, 80));
  const uint8_t leaves[] = {c.Color(40, 110, 50), c.Color(60, 140, 60), c.Color(30, 90, 40)};
  for (int i = 0; i < 14; ++i) {
    const int x = 60 + i * 140 + (i % 3) * 20;
    if (x > 560 && x < 940) continue;  // the bear's den stays clear
    Tree(c, x, 360, 200 + (i % 3) * 30, 60 + (i % 2) * 15, leaves[i % 3]);
  }
  // The bee tree with its hive hanging from a branch.
  Tree(c, 320, 380, 250, 70, c.Color(50, 130, 50));
  ThickLine(c, 320, 170, 390, 120, 10, c.Color(110, 70, 40));
  FillEllipse(c, 360, 150, 22, 30, c.Color(230, 180, 60));
  for (int k = 0; k < 4; ++k) c.FillRect(340, 132 + k * 12, 40, 3, c.Color(170, 120, 40));
  // The bear's den: a rocky cave.
  FillEllipse(c, 760, 330, 190, 150, c.Color(140, 130, 120));
  FillEllipse(c, 760, 370, 110, 90, c.Color(50, 40, 35));
  c.FillRect(560, 370, 400, 36, c.Color(70, 130, 60));
  // Bushes, the crow's tall tree, the ants' hill.
  FillEllipse(c, 1120, 360, 70, 40, c.Color(50, 130, 60));
  Tree(c, 1480, 400, 300, 60, c.Color(40, 100, 50));
  ThickLine(c, 1480, 150, 1410, 120, 9, c.Color(110, 70, 40));
  FillPolygon(c, {{1600.0, 400.0}, {1690.0, 300.0}, {1790.0, 400.0}}, c.Color(170, 120, 70));
  for (int k = 0; k < 12; ++k) FillEllipse(c, 1640 + k * 9, 380 - (k % 4) * 18, 2, 2, c.Color(40, 30, 20));
  // Mushrooms along the path.
  for (int x = 150; x < kW; x += 310) {
    c.FillRect(x, 390, 6, 14, c.Color(240, 230, 210));
    FillEllipse(c, x + 3, 390, 12, 7, c.Color(220, 50, 50));
  }
  Sign(c, 200, 420, "WOOD");
  return c;
}

Canvas PondPanorama() {
  Canvas c(kW, kH, kStory);
  c.VerticalGradient(0, 330, 100, 170, 240, 220, 240, 255);
  FillEllipse(c, 300, 80, 34, 34, c.Color(255, 230, 90));
  Clouds(c, 5, 60);
  c.Hills(290, 30, 560, c.Color(110, 170, 100));
  Ground(c, 320, c.Color(110, 180, 80), c.Color(220, 200, 140));
  // Sand and rocks at the left, where the crab lives.
  FillEllipse(c, 140, 390, 160, 60, c.Color(230, 210, 150));
  FillEllipse(c, 90, 360, 40, 26, c.Color(140, 140, 150));
  FillEllipse(c, 190, 370, 30, 20, c.Color(120, 120, 130));
  // The meadow of the hares: tall grass tufts and carrots.
  for (int x = 560; x < 820; x += 26) {
    FillPolygon(c, {{double(x), 400.0}, {x + 6.0, 350.0}, {x + 12.0, 400.0}}, c.Color(60, 150, 50));
  }
  // The pond with lily pads and reeds; its front edge meets the path.
  FillEllipse(c, 1060, 360, 240, 58, c.Color(60, 130, 200));
  FillEllipse(c, 1060, 352, 200, 40, c.Color(90, 160, 220));
  for (int i = 0; i < 6; ++i) {
    const int x = 900 + i * 55;
    FillEllipse(c, x, 345 + (i % 2) * 18, 20, 8, c.Color(60, 160, 60));
  }
  for (int x = 820; x < 1300; x += 45) {
    c.FillRect(x, 290 + (x % 3) * 10, 4, 60, c.Color(80, 120, 50));
    FillEllipse(c, x + 2, 292 + (x % 3) * 10, 4, 12, c.Color(130, 90, 50));
  }
  // The cottage of the cat and the mouse.
  House(c, 1380, 220, 260, 180, c.Color(240, 230, 200), c.Color(90, 110, 170));
  c.FillRect(1410, 260, 50, 44, c.Color(140, 200, 240));
  c.FillRect(1570, 260, 50, 44, c.Color(140, 200, 240));
  FillEllipse(c, 1640, 396, 10, 8, c.Color(40, 30, 20));  // the mouse hole
  Tree(c, 1800, 400, 170, 70, c.Color(50, 140, 60));
  Sign(c, 400, 420, "POND");
  return c;
}
