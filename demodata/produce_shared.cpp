// What the main window opens for every screen: the shared sprites and the
// menu bar, the cursor picture, the loading pictures, the menu's spoken
// item names, "VelStr.txt" and "InsPath.dat".
#include <string>

#include "demodata/art/art.h"
#include "demodata/bmp_writer.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "shell/main_wnd_layout.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

namespace {

using namespace art;

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr DemoPaletteKind kInterface = DemoPaletteKind::Interface;

std::string SharedPath(SharedSprite s) { return kResourcePaths[kFirstSharedSpritePath + size_t(s)].Path(); }

// The menu panel spans the main window's items and scene buttons.
constexpr int kMenuX = kMenuOrigin.x;
constexpr int kMenuY = kMenuOrigin.y;
constexpr int kMenuWidth = 320;
constexpr int kMenuHeight = 48;
struct MenuItemArt {
  const char* label;
  const Figure* icon;
};
const MenuItemArt kItems[] = {{"Models", &kPage}, {"Scenes", nullptr}, {"Game", nullptr},   {"Story", &kBook},
                              {"Help", nullptr},  {"Home", &kHouse},   {"Music", &kSpeaker}};
const Figure kMap{"\U0001F5FA", Rgb(120, 190, 230)};
const Figure kDice{"\U0001F3B2", Rgb(240, 240, 240)};
const Figure kQuestion{"\u2753", Rgb(230, 50, 50)};
const Figure* const kSceneFigures[] = {&kHawk, &kBear, &kFrog, &kFox, &kGoose};
const char* const kSceneNames[] = {"Hawk", "Bear", "Frog", "Fox", "Goose"};

const Figure& ItemIcon(int i) {
  if (kItems[i].icon) return *kItems[i].icon;
  return i == 1 ? kMap : i == 2 ? kDice : kQuestion;
}

RrFrameArt Frame(const Picture& pic, DemoPaletteKind kind, int dx = 0, int dy = 0) {
  return SpriteFrame(pic, ArtTarget(kind), dx, dy);
}

// An item of the bar: its icon over its name.
void DrawItem(Picture& pic, int i, Press state) {
  const plat::Rect& item = kMenuItemRects[i];
  const double x = item.left - kMenuX;
  const double w = item.Width();
  ButtonLook look;
  look.face = state == Press::Face ? Rgb(214, 160, 100) : Rgb(255, 226, 110);
  look.edge = kWoodDark;
  look.radius = 7;
  DrawButton(pic, {x + 1, 3, w - 2, kMenuHeight - 6.0}, "", state, look);
  DrawFigure(pic, ItemIcon(i), {x + 6, 6, w - 12, 24});
  TextStyle text = TitleStyle(12, Rgb(90, 30, 10));
  text.outlineWidth = 2;
  DrawText(pic, {x + 2, 30, w - 4, 14}, kItems[i].label, text);
}

// The bar: `shown` of 3 opening steps (3 = open), items lit or not.
Picture MenuBar(int shown, bool lit) {
  Picture pic(kMenuWidth, kMenuHeight);
  const double visible = shown >= 3 ? kMenuWidth : kMenuWidth * (shown + 1) / 4.0;
  DrawPanel(pic, {0, 0, visible, double(kMenuHeight)}, PanelKind::Wood);
  if (shown >= 3) {
    for (int i = 0; i < int(kMenuItemCount); ++i) DrawItem(pic, i, lit ? Press::Lit : Press::Face);
  }
  return pic;
}

Picture SceneRow(bool lit) {
  Picture pic(kMenuWidth, kMenuHeight);
  DrawPanel(pic, {0, 0, double(kMenuWidth), double(kMenuHeight)}, PanelKind::Wood);
  for (int i = 0; i < kSceneButtonCount; ++i) {
    const plat::Rect& button = kSceneButtonRects[i];
    const double x = button.left - kMenuX;
    const double w = button.Width();
    ButtonLook look;
    look.face = lit ? Rgb(255, 230, 110) : Rgb(170, 214, 130);
    look.radius = 7;
    DrawButton(pic, {x, 2, w, kMenuHeight - 4.0}, "", lit ? Press::Lit : Press::Face, look);
    DrawFigure(pic, *kSceneFigures[i], {x + 10, 5, w - 20.0, 26});
    DrawText(pic, {x + 2, 31, w - 4.0, 14}, kSceneNames[i], TitleStyle(12, Rgb(40, 60, 20)));
  }
  return pic;
}

Picture VolumePanel() {
  // The knob (the slider sprite) runs at y 262 over the 67 pixels from x 396.
  Picture pic(100, 40);
  DrawPanel(pic, {0, 0, 100, 40}, PanelKind::Wood);
  DrawFigure(pic, kSpeaker, {4, 2, 14, 12});
  DrawText(pic, {18, 1, 60, 14}, "Music", LightStyle(11));
  RoundBox(pic, {10, 19, 80, 6}, 3, Rgb(250, 226, 150), kWoodDark, 1);
  return pic;
}

void WriteMenu(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int step = 0; step < 3; ++step) frames.push_back(Frame(MenuBar(step, false), kStory, kMenuX, kMenuY));
  frames.push_back(Frame(MenuBar(3, false), kStory, kMenuX, kMenuY));
  frames.push_back(Frame(MenuBar(3, true), kStory, kMenuX, kMenuY));
  frames.push_back(Frame(SceneRow(false), kStory, kMenuX, kSceneButtonRects[0].top));
  frames.push_back(Frame(SceneRow(true), kStory, kMenuX, kSceneButtonRects[0].top));
  frames.push_back(Frame(VolumePanel(), kStory, 386, 250));
  WriteSprite(tree, SharedPath(SpriteMenu), std::move(frames));

  // The greyed look of the items, laid over the open bar: every pixel of
  // an item is covered, so nothing of the lit item shows through.
  Picture grey(kMenuWidth, kMenuHeight);
  DrawPanel(grey, {0, 0, double(kMenuWidth), double(kMenuHeight)}, PanelKind::Wood);
  for (int i = 0; i < int(kMenuItemCount); ++i) DrawItem(grey, i, Press::Face);
  Greyed(grey, 0.9, Rgb(190, 186, 180), 0.45);
  Picture opaque(kMenuWidth, kMenuHeight);
  Fill(opaque, Rgb(150, 146, 140));
  Paste(opaque, grey, 0, 0);
  WriteSprite(tree, kMenuDisableSprite.Path(), {Frame(opaque, kStory)});

  Picture knob(12, 20);
  RoundBox(knob, {0, 0, 12, 20}, 4, Rgb(250, 250, 246), kInk, 1.5);
  Line(knob, {3, 10}, {9, 10}, Rgb(120, 120, 130), 1.5);
  WriteSprite(tree, SharedPath(SpriteSlider), {Frame(knob, kStory)});
}

// The guide walks beside the avatar: a child walking to the right.
void WriteGuide(DemoTree& tree) {
  WriteFigureSprite(tree, SharedPath(SpriteGuide), kPersonWalking, 90, 120, Clip(Motion::Walk, 8, true), kStory);
  WriteFigureSprite(tree, SharedPath(SpriteGuideAlt), kPersonWaving, 90, 120, Clip(Motion::Talk, 4), kStory);
}

// A question panel and its answers (both pairs in the interface palette's
// folder but drawn over the story scenes).
void WriteQuestionPanels(DemoTree& tree) {
  std::vector<RrFrameArt> want;
  for (int f = 0; f < 2; ++f) {
    Picture pic(160, 80);
    RoundBox(pic, {2, 2, 156, 64}, 14, kPaper, Rgb(150, 110, 60), 3);
    Polygon(pic, {{40, 64}, {60, 64}, {34, 78}}, kPaper, Rgb(150, 110, 60), 2);
    Pose bob;
    bob.tilt = f ? 8 : -8;
    DrawFigure(pic, kQuestion, {8, 10, 40, 46}, bob);
    DrawText(pic, {48, 8, 106, 52}, "Fold one?", TitleStyle(22));
    want.push_back(Frame(pic, kStory));
  }
  WriteSprite(tree, SharedPath(SpriteWant), std::move(want));
  const Figure yes{"\u2705", Rgb(60, 170, 60)};
  const Figure no{"\u274C", Rgb(210, 50, 50)};
  struct Answer {
    SharedSprite sprite;
    const Figure* icon;
    const char* label;
    Colour face;
  };
  const Answer answers[] = {{SpriteWYes, &yes, "Yes", Rgb(170, 230, 140)},
                            {SpriteWNo, &no, "No", Rgb(250, 170, 160)},
                            {SpriteYYes, &yes, "Yes", Rgb(170, 230, 140)},
                            {SpriteYNo, &no, "No", Rgb(250, 170, 160)}};
  for (const Answer& a : answers) {
    std::vector<RrFrameArt> frames;
    for (int f = 0; f < 2; ++f) {
      Picture pic(80, 80);
      ButtonLook look;
      look.face = a.face;
      look.radius = 16;
      DrawButton(pic, {2, 2, 76, 76}, a.label, f ? Press::Lit : Press::Face, look, a.icon);
      frames.push_back(Frame(pic, kStory));
    }
    WriteSprite(tree, SharedPath(a.sprite), std::move(frames));
  }
}

// Small sparkles and stars the screens flash.
void WriteSparkles(DemoTree& tree) {
  const Figure sparkle{"\u2728", Rgb(250, 220, 60)};
  const Figure glowing{"\U0001F31F", Rgb(250, 200, 40)};
  auto spin = [](int frames) {
    std::vector<Pose> poses;
    for (int k = 0; k < frames; ++k) {
      Pose p;
      p.tilt = 90.0 * k / frames;
      p.sx = p.sy = 0.7 + 0.3 * (k % 2);
      p.dy = -0.15 * (1 - p.sy);
      poses.push_back(p);
    }
    return poses;
  };
  WriteFigureSprite(tree, SharedPath(SpriteS4x), kStar, 60, 60, spin(4), kStory);
  WriteFigureSprite(tree, SharedPath(SpriteS5x), glowing, 60, 60, spin(4), kStory);
  WriteFigureSprite(tree, SharedPath(SpriteFlash), sparkle, 64, 64, spin(4), kStory);
}

// The tour's pointing hand: drawn with its top-left corner on the item it
// points at, so the fingertip is there, pointing up; it taps.
void WriteTourHand(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < 2; ++f) {
    Picture big(140, 140);
    Pose lean;
    lean.tilt = f ? -16 : -24;  // leaning left, so the fingertip is the top-left of the hand
    lean.sy = f ? 0.94 : 1.0;
    DrawFigure(big, kPointingUp, {40, 50, 56, 60}, lean);
    const plat::Point tip = TopmostPixel(big);
    Picture pic(48, 60);
    Paste(pic, big, 1 - tip.x, 0 - tip.y);
    frames.push_back(Frame(pic, kStory));
  }
  WriteSprite(tree, SharedPath(SpriteDemoHand), std::move(frames));
}

// The tour's host: an owl above the menu bar whose beak moves as it talks.
void WriteTourHost(DemoTree& tree) {
  const Figure owl{"\U0001F989", Rgb(150, 110, 70), 0.5, 0.52, 0.12};
  WriteFigureSprite(tree, SharedPath(SpriteTourHost), owl, 120, 140, Clip(Motion::Talk, 8), kStory, 260, 60);
}

void WriteCursor(DemoTree& tree) {
  // An arrow with its own colours: index 0 is the transparent colour.
  plat::PaletteEntries colors{};
  colors[1] = {255, 255, 255};
  colors[2] = {20, 20, 20};
  colors[3] = {140, 140, 140};
  Picture pic(32, 32);
  Polygon(pic, {{1.5, 1.5}, {1.5, 21}, {6.5, 16.5}, {10, 24}, {13.5, 22.5}, {10, 15}, {16.5, 15}}, kWhite,
          Rgb(20, 20, 20), 1.5);
  PaletteTarget own;
  own.colours = &colors;
  own.first = 1;
  own.last = 3;
  tree.Write(kResourcePaths[kCursorBitmapPath].Path(), EncodeBmp8(32, 32, Quantise(pic, own, Dither::None), colors));
}

void WriteLoadingPicture(DemoTree& tree, const ResourceName& name, DemoPaletteKind kind) {
  Picture pic(300, 50);
  Fill(pic, kPaper);
  RoundBox(pic, {0, 0, 300, 50}, 10, kPaper, kWoodDark, 3);
  DrawFigure(pic, Figure{"\u23F3", Rgb(200, 160, 80)}, {14, 6, 38, 38});
  DrawText(pic, {56, 0, 230, 50}, "Loading...", TitleStyle(28, kWoodDark));
  WriteBitmap(tree, name.Path(), pic, kind);
}

}  // namespace

void ProduceSharedResources(DemoTree& tree) {
  WriteMenu(tree);
  WriteGuide(tree);
  WriteQuestionPanels(tree);
  WriteSparkles(tree);
  WriteTourHand(tree);
  WriteTourHost(tree);
  WriteCursor(tree);
  WriteLoadingPicture(tree, kStoryLoadingPicture, kStory);
  WriteLoadingPicture(tree, kInterfaceLoadingPicture, kInterface);
  tree.Write(kResourcePaths[kEditBitmapPath].Path(),
             EncodeBmp8(64, 32, std::vector<uint8_t>(64 * 32, 0), DemoPalette(kStory)));

  constexpr const char* kSpokenItems[] = {"Paper models", "Scenes", "Mini game",   "Back to the story",
                                          "Help",         "Home",   "Music volume"};
  for (size_t i = 0; i < kMenuItemCount; ++i) WriteDemoNarration(tree, kMenuHoverSounds[i].Path(), kSpokenItems[i]);

  tree.WriteText(kStringsFileName,
                 "Mode = Velmora is drawn in 256 colours.\\nIt goes on in the colours your screen shows.\n"
                 "InsertCD = Please insert the Velmora disc, then press OK.\n");
  // The media root is the tree itself, so the medium is always present.
  tree.WriteText(kMediaRootFile, "..\\\n");
}
