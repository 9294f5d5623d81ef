// The three 1920 x 480 panoramas of the first story scenes: a farmyard, a
// wood and a pond, each with the places where its figures stand.
#include "demodata/scenes1_panoramas.h"

#include <cmath>

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr int kW = 1920;
constexpr int kH = 480;

void Clouds(art::Picture& c, int count, int y) {
  const art::Colour white = art::Rgb(250, 250, 250);
  for (int i = 0; i < count; ++i) {
    const int x = 120 + i * (kW / count) + (i % 2) * 60;
    const int cy = y + (i % 3) * 18;
    art::Ellipse(c, x, cy, 40, 18, white);
    art::Ellipse(c, x + 34, cy - 10, 32, 20, white);
    art::Ellipse(c, x + 66, cy, 36, 16, white);
  }
}

void Tree(art::Picture& c, int x, int groundY, int height, int crown, art::Colour leaves) {
  const art::Colour bark = art::Rgb(110, 70, 40);
  art::FillBox(c, {double(x - 8), double(groundY - height), 16, double(height)}, bark);
  art::Ellipse(c, x, groundY - height, crown, crown * 0.8, leaves);
  art::Ellipse(c, x - crown * 0.6, groundY - height + crown * 0.3, crown * 0.6, crown * 0.5, leaves);
  art::Ellipse(c, x + crown * 0.6, groundY - height + crown * 0.3, crown * 0.6, crown * 0.5, leaves);
}

void Flower(art::Picture& c, int x, int y, art::Colour petal) {
  art::FillBox(c, {double(x), double(y), 2, 14}, art::Rgb(40, 130, 40));
  for (int k = 0; k < 5; ++k) {
    const double a = k * 1.2566;
    art::Ellipse(c, x + 1 + std::cos(a) * 5, y + std::sin(a) * 5, 3.5, 3.5, petal);
  }
  art::Ellipse(c, x + 1, y, 2.5, 2.5, art::Rgb(250, 220, 60));
}

void Fence(art::Picture& c, int x0, int x1, int y) {
  const art::Colour wood = art::Rgb(200, 160, 100);
  const art::Colour shade = art::Rgb(150, 110, 60);
  art::FillBox(c, {double(x0), double(y + 14), double(x1 - x0), 7}, wood);
  art::FillBox(c, {double(x0), double(y + 42), double(x1 - x0), 7}, wood);
  for (int x = x0; x < x1; x += 34) {
    art::FillBox(c, {double(x), double(y), 12, 68}, wood);
    art::FillBox(c, {double(x + 10), double(y), 2, 68}, shade);
    art::Polygon(c, {{double(x), double(y)}, {x + 6.0, y - 8.0}, {x + 12.0, double(y)}}, wood);
  }
}

void House(art::Picture& c, int x, int y, int w, int h, art::Colour wall, art::Colour roof) {
  art::FillBox(c, {double(x), double(y), double(w), double(h)}, wall);
  art::Polygon(c, {{x - 14.0, double(y)}, {x + w / 2.0, y - h * 0.55}, {x + w + 14.0, double(y)}}, roof);
  art::FillBox(c, {double(x + w / 2 - 18), double(y + h - 56), 36, 56}, art::Rgb(110, 60, 30));
}

void Sign(art::Picture& c, int x, int groundY, const char* text) {
  const art::Colour wood = art::Rgb(190, 140, 80);
  art::FillBox(c, {double(x + 36), double(groundY - 90), 8, 90}, art::Rgb(120, 80, 40));
  art::FillBox(c, {double(x), double(groundY - 110), 80, 34}, wood);
  art::RoundBox(c, {double(x), groundY - 110.0, 80, 34}, 4, wood, art::Rgb(110, 70, 30), 2);
  art::DrawText(c, {double(x), groundY - 110.0, 80, 34}, text, art::LightStyle(20));
}

// Grass with a sandy path along the bottom, where the avatar walks.
void Ground(art::Picture& c, int grassTop, art::Colour grass, art::Colour path) {
  art::FillBox(c, {0, double(grassTop), double(kW), double(kH - grassTop)}, grass);
  art::FillBox(c, {0, 405, double(kW), 48}, path);
  for (int x = 0; x < kW; x += 23) {
    art::FillBox(c, {double(x), double(grassTop + (x * 7) % 50), 2, 6}, art::Rgb(40, 120, 40));
  }
}

// Sky, sun, clouds, far hills and the ground with its path: the start of
// every panorama.
struct Backdrop {
  art::Colour skyTop, skyLow;
  int skyBottom;
  double sunX, sunY;  // no sun when sunX is 0
  int clouds;
  int cloudY;
  double hillY, hillHeight, hillPeriod;
  art::Colour hill;
  int grassTop;
  art::Colour grass, path;
};

art::Picture PaintBackdrop(const Backdrop& b) {
  art::Picture c(kW, kH);
  art::VerticalGradient(c, {0, 0, kW, double(b.skyBottom)}, b.skyTop, b.skyLow);
  if (b.sunX > 0) art::Ellipse(c, b.sunX, b.sunY, 36, 36, art::Rgb(255, 228, 85));
  if (b.clouds > 0) Clouds(c, b.clouds, b.cloudY);
  art::DrawHills(c, b.hillY, b.hillHeight, b.hillPeriod, 0, b.hill, art::Darker(b.hill, 0.15));
  Ground(c, b.grassTop, b.grass, b.path);
  return c;
}

}  // namespace

art::Picture FarmyardPanorama() {
  art::Picture c = PaintBackdrop({art::Rgb(110, 170, 240), art::Rgb(210, 235, 255), 340, 1760, 70, 6, 70, 300, 36, 640,
                                  art::Rgb(120, 170, 100), 330, art::Rgb(95, 170, 70), art::Rgb(215, 180, 120)});
  // The hen house, its hen on the roof.
  House(c, 30, 220, 150, 180, art::Rgb(230, 220, 190), art::Rgb(190, 60, 50));
  art::FillBox(c, {150, 110, 20, 60}, art::Rgb(150, 80, 60));  // its chimney
  art::FillBox(c, {60, 260, 34, 26}, art::Rgb(60, 40, 30));
  art::FillBox(c, {60, 365, 90, 6}, art::Rgb(160, 120, 70));  // the hens' ladder
  // The dog's kennel.
  House(c, 405, 320, 110, 80, art::Rgb(170, 110, 60), art::Rgb(120, 70, 40));
  art::DrawText(c, {405, 326, 110, 22}, "REX", art::LightStyle(16));
  Fence(c, 560, 690, 340);
  // The big red barn in the middle, where the hawk lands.
  art::FillBox(c, {720, 190, 300, 210}, art::Rgb(200, 50, 45));
  art::Polygon(c, {{700.0, 190.0}, {870.0, 95.0}, {1040.0, 190.0}}, art::Rgb(120, 40, 35));
  art::FillBox(c, {815, 290, 110, 110}, art::Rgb(250, 240, 220));
  art::Line(c, {815, 290}, {925, 400}, art::Rgb(200, 50, 45), 8);
  art::Line(c, {925, 290}, {815, 400}, art::Rgb(200, 50, 45), 8);
  art::FillBox(c, {850, 215, 40, 40}, art::Rgb(250, 240, 220));
  // Hay, flowers for the butterfly, the peacock's tree behind a fence.
  art::Ellipse(c, 1140, 380, 60, 44, art::Rgb(235, 200, 90));
  art::Ellipse(c, 1200, 392, 40, 30, art::Rgb(225, 190, 80));
  const art::Colour petals[] = {art::Rgb(240, 80, 120), art::Rgb(250, 250, 250), art::Rgb(180, 100, 230)};
  for (int i = 0; i < 30; ++i) Flower(c, 1270 + (i * 37) % 190, 340 + (i * 23) % 50, petals[i % 3]);
  Tree(c, 1590, 400, 190, 70, art::Rgb(50, 140, 60));
  Fence(c, 1470, 1720, 340);
  // A windmill far off at the right.
  art::FillBox(c, {1820, 170, 40, 160}, art::Rgb(230, 230, 230));
  art::Polygon(c, {{1812.0, 170.0}, {1840.0, 135.0}, {1868.0, 170.0}}, art::Rgb(120, 120, 140));
  Sign(c, 230, 420, "FARM");
  return c;
}

art::Picture WoodPanorama() {
  art::Picture c = PaintBackdrop({art::Rgb(150, 200, 230), art::Rgb(200, 230, 210), 300, 0, 0, 0, 0, 240, 30, 500,
                                  art::Rgb(60, 120, 70), 320, art::Rgb(70, 130, 60), art::Rgb(160, 120, 80)});
  const art::Colour leaves[] = {art::Rgb(40, 110, 50), art::Rgb(60, 140, 60), art::Rgb(30, 90, 40)};
  for (int i = 0; i < 14; ++i) {
    const int x = 60 + i * 140 + (i % 3) * 20;
    if (x > 560 && x < 940) continue;  // the bear's den stays clear
    Tree(c, x, 360, 200 + (i % 3) * 30, 60 + (i % 2) * 15, leaves[i % 3]);
  }
  // The bee tree with its hive hanging from a branch.
  Tree(c, 320, 380, 250, 70, art::Rgb(50, 130, 50));
  art::Line(c, {320, 170}, {390, 120}, art::Rgb(110, 70, 40), 10);
  art::Ellipse(c, 360, 150, 22, 30, art::Rgb(230, 180, 60));
  for (int k = 0; k < 4; ++k) art::FillBox(c, {340, double(132 + k * 12), 40, 3}, art::Rgb(170, 120, 40));
  // The bear's den: a rocky cave behind the path.
  art::Ellipse(c, 760, 300, 190, 110, art::Rgb(140, 130, 120));
  art::Ellipse(c, 760, 345, 95, 62, art::Rgb(50, 40, 35));
  art::FillBox(c, {560, 405, 400, 48}, art::Rgb(160, 120, 80));
  // Bushes, the crow's tall tree, the ants' hill.
  art::Ellipse(c, 1120, 360, 70, 40, art::Rgb(50, 130, 60));
  Tree(c, 1480, 400, 300, 60, art::Rgb(40, 100, 50));
  art::Line(c, {1480, 150}, {1410, 120}, art::Rgb(110, 70, 40), 9);
  art::Polygon(c, {{1600.0, 400.0}, {1690.0, 300.0}, {1790.0, 400.0}}, art::Rgb(170, 120, 70));
  for (int k = 0; k < 12; ++k) art::Ellipse(c, 1640 + k * 9, 380 - (k % 4) * 18, 2, 2, art::Rgb(40, 30, 20));
  // Mushrooms along the path.
  for (int x = 150; x < kW; x += 310) {
    art::FillBox(c, {double(x), 390, 6, 14}, art::Rgb(240, 230, 210));
    art::Ellipse(c, x + 3, 390, 12, 7, art::Rgb(220, 50, 50));
  }
  Sign(c, 200, 420, "WOOD");
  return c;
}

art::Picture PondPanorama() {
  art::Picture c = PaintBackdrop({art::Rgb(100, 170, 240), art::Rgb(220, 240, 255), 330, 300, 80, 5, 60, 290, 30, 560,
                                  art::Rgb(110, 170, 100), 320, art::Rgb(110, 180, 80), art::Rgb(220, 200, 140)});
  // Sand and rocks at the left, where the crab lives.
  art::Ellipse(c, 140, 390, 160, 60, art::Rgb(230, 210, 150));
  art::Ellipse(c, 90, 360, 40, 26, art::Rgb(140, 140, 150));
  art::Ellipse(c, 190, 370, 30, 20, art::Rgb(120, 120, 130));
  // The meadow of the hares: tall grass tufts and carrots.
  for (int x = 560; x < 820; x += 26) {
    art::Polygon(c, {{double(x), 400.0}, {x + 6.0, 350.0}, {x + 12.0, 400.0}}, art::Rgb(60, 150, 50));
  }
  // The pond with lily pads and reeds; its front edge meets the path.
  art::Ellipse(c, 1060, 360, 240, 58, art::Rgb(60, 130, 200));
  art::Ellipse(c, 1060, 352, 200, 40, art::Rgb(90, 160, 220));
  for (int i = 0; i < 6; ++i) {
    const int x = 900 + i * 55;
    art::Ellipse(c, x, 345 + (i % 2) * 18, 20, 8, art::Rgb(60, 160, 60));
  }
  for (int x = 820; x < 1300; x += 45) {
    art::FillBox(c, {double(x), double(290 + (x % 3) * 10), 4, 60}, art::Rgb(80, 120, 50));
    art::Ellipse(c, x + 2, 292 + (x % 3) * 10, 4, 12, art::Rgb(130, 90, 50));
  }
  // The cottage of the cat and the mouse.
  House(c, 1380, 220, 260, 180, art::Rgb(240, 230, 200), art::Rgb(90, 110, 170));
  art::FillBox(c, {1410, 260, 50, 44}, art::Rgb(140, 200, 240));
  art::FillBox(c, {1570, 260, 50, 44}, art::Rgb(140, 200, 240));
  art::Ellipse(c, 1640, 396, 10, 8, art::Rgb(40, 30, 20));  // the mouse hole
  Tree(c, 1800, 400, 170, 70, art::Rgb(50, 140, 60));
  Sign(c, 400, 420, "POND");
  return c;
}
