// What the main window opens for every screen: the shared sprites and the
// menu bar, the cursor picture, the loading pictures, the menu's spoken
// item names, "VelStr.txt" and "InsPath.dat".
#include <string>

#include "demodata/bmp_writer.h"
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/sprite_art.h"
#include "demodata/tree.h"
#include "shell/main_wnd_layout.h"
#include "shell/resource_paths.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

// The menu panel spans the main window's items and scene buttons.
constexpr int kMenuX = kMenuOrigin.x;
constexpr int kMenuY = kMenuOrigin.y;
constexpr int kMenuWidth = 320;
constexpr int kMenuHeight = 48;
constexpr const char* kItemLabels[] = {"MAP", "GO", "GAME", "TALE", "HELP", "HOME", "VOL"};
constexpr const char* kSceneLabels[] = {"HAWK", "BEAR", "FROG", "FOX", "GOOSE"};

RrFrameArt FrameFrom(const Canvas& c, int dx, int dy) {
  return RrFrameArt{c.Width(), c.Height(), dx, dy, c.Pixels()};
}

// The panel: `shown` of 3 opening steps (3 = open), items lit or not.
RrFrameArt MenuPanel(int shown, bool lit) {
  Canvas c(kMenuWidth, kMenuHeight, kStory);
  const int visible = shown >= 3 ? kMenuWidth : kMenuWidth * (shown + 1) / 4;
  c.FillRect(0, 0, visible, kMenuHeight, c.Color(120, 70, 30));
  c.FrameRect(0, 0, visible, kMenuHeight, c.Color(250, 220, 140), 2);
  if (shown >= 3) {
    for (size_t i = 0; i < kMenuItemCount; ++i) {
      const plat::Rect& item = kMenuItemRects[i];
      const int x = item.left - kMenuX;
      const int w = item.right - item.left;
      c.FillRect(x + 2, 4, w - 4, kMenuHeight - 8, lit ? c.Color(255, 230, 90) : c.Color(200, 150, 90));
      c.Label(x, 0, w, kMenuHeight, kItemLabels[i], lit ? c.Color(120, 20, 20) : c.Color(255, 255, 255),
              c.Color(60, 30, 10), 1);
    }
  }
  return FrameFrom(c, kMenuX, kMenuY);
}

RrFrameArt SceneRow(bool lit) {
  Canvas c(kMenuWidth, kMenuHeight, kStory);
  c.FillRect(0, 0, kMenuWidth, kMenuHeight, c.Color(90, 60, 30));
  for (size_t i = 0; i < size_t(kSceneButtonCount); ++i) {
    const plat::Rect& button = kSceneButtonRects[i];
    const int x = button.left - kMenuX;
    const int w = button.right - button.left;
    c.FillRect(x, 2, w, kMenuHeight - 4, lit ? c.Color(255, 230, 90) : c.Color(160, 200, 120));
    c.Label(x, 0, w, kMenuHeight, kSceneLabels[i], c.Color(40, 30, 10), c.Color(255, 255, 255), 1);
  }
  return FrameFrom(c, kMenuX, kSceneButtonRects[0].top);
}

RrFrameArt VolumePanel() {
  // The knob (the slider sprite) runs at y 262 over the 67 pixels from x 396.
  Canvas c(100, 40, kStory);
  c.FillRect(0, 0, 100, 40, c.Color(120, 70, 30));
  c.FillRect(10, 18, 80, 4, c.Color(250, 220, 140));
  c.Text(4, 2, "MUSIC", c.Color(255, 255, 255), 1);
  return FrameFrom(c, 386, 250);
}

void WriteMenu(DemoTree& tree) {
  RrSpriteArt art;
  for (int step = 0; step < 3; ++step) art.frames.push_back(MenuPanel(step, false));
  art.frames.push_back(MenuPanel(3, false));
  art.frames.push_back(MenuPanel(3, true));
  art.frames.push_back(SceneRow(false));
  art.frames.push_back(SceneRow(true));
  art.frames.push_back(VolumePanel());
  tree.Write(kResourcePaths[kFirstSharedSpritePath + 3].Path(), EncodeRr(art));

  // The greyed look of the items, laid over the open panel.
  Canvas grey(kMenuWidth, kMenuHeight, kStory);
  for (int y = 0; y < kMenuHeight; ++y) {
    for (int x = (y % 2); x < kMenuWidth; x += 2) grey.Set(x, y, grey.Color(128, 128, 128));
  }
  RrSpriteArt greyArt;
  greyArt.frames.push_back(FrameFrom(grey, 0, 0));
  tree.Write(kMenuDisableSprite.Path(), EncodeRr(greyArt));

  Canvas knob(12, 20, kStory);
  knob.FillRect(0, 0, 12, 20, knob.Color(250, 250, 250));
  knob.FrameRect(0, 0, 12, 20, knob.Color(40, 40, 40));
  RrSpriteArt knobArt;
  knobArt.frames.push_back(FrameFrom(knob, 0, 0));
  tree.Write(kResourcePaths[kFirstSharedSpritePath + 2].Path(), EncodeRr(knobArt));
}

struct SpriteSize {
  size_t sprite;  // SharedSprite index
  int frames;
  int width;
  int height;
  DemoPaletteKind kind;
};

// The shared sprites other than the menu, the knob, the tour's hand and
// host (12, 13, below), the start screen's score bars and host (11, 15,
// written by the start screen's producer) and the lesson screen's host
// (14, written by the lesson screen's producer).
constexpr SpriteSize kSharedSprites[] = {
    {0, 8, 90, 120, kStory}, {1, 4, 90, 120, kStory}, {4, 4, 60, 60, kStory}, {5, 4, 60, 60, kStory},
    {6, 2, 160, 80, kStory}, {7, 2, 80, 80, kStory},  {8, 2, 80, 80, kStory}, {9, 2, 80, 80, kStory},
    {10, 2, 80, 80, kStory}, {16, 4, 64, 64, kStory},
};

// The tour's pointing hand: drawn with its top-left corner on the item it
// points at, so the fingertip is there, pointing up.
void WriteTourHand(DemoTree& tree) {
  RrSpriteArt art;
  for (int f = 0; f < 2; ++f) {
    Canvas c(40, 56, kStory);
    const uint8_t skin = c.Color(250, 210, 170);
    const uint8_t line = c.Color(90, 50, 30);
    c.FillRect(0, 0, 10, 30, skin);                 // the finger
    c.FillRect(0, 26 - f * 2, 34, 28, skin);         // the hand, a little lower on the second frame
    c.FrameRect(0, 0, 10, 30, line);
    c.FrameRect(0, 26 - f * 2, 34, 28, line);
    art.frames.push_back(FrameFrom(c, 0, 0));
  }
  tree.Write(kResourcePaths[kFirstSharedSpritePath + 12].Path(), EncodeRr(art));
}

// The tour's host, a paper figure above the menu bar whose mouth moves.
void WriteTourHost(DemoTree& tree) {
  RrSpriteArt art;
  for (int f = 0; f < 8; ++f) {
    Canvas c(120, 140, kStory);
    c.FillCircle(60, 50, 40, c.Color(250, 240, 200));
    c.FillCircle(45, 40, 6, c.Color(40, 40, 80));
    c.FillCircle(75, 40, 6, c.Color(40, 40, 80));
    c.FillRect(45, 62, 30, 4 + (f % 4) * 3, c.Color(200, 60, 60));
    c.FillRect(30, 90, 60, 45, c.Color(90, 160, 220));
    c.Label(0, 118, 120, 20, "SSC " + std::to_string(f), c.Color(255, 255, 255), c.Color(40, 40, 80), 1);
    art.frames.push_back(FrameFrom(c, 260, 60));
  }
  tree.Write(kResourcePaths[kFirstSharedSpritePath + 13].Path(), EncodeRr(art));
}

void WriteCursor(DemoTree& tree) {
  // An arrow with its own colours: index 0 is the transparent colour.
  plat::PaletteEntries colors{};
  colors[1] = {255, 255, 255};
  colors[2] = {20, 20, 20};
  std::vector<uint8_t> px(32 * 32, 0);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x <= y / 2 + y / 4 && x < 14; ++x) px[size_t(y * 32 + x)] = 1;
    px[size_t(y * 32)] = 2;
    const int edge = std::min(13, y / 2 + y / 4);
    px[size_t(y * 32 + edge)] = 2;
  }
  tree.Write(kResourcePaths[kCursorBitmapPath].Path(), EncodeBmp8(32, 32, px, colors));
}

void WriteLoadingPicture(DemoTree& tree, const ResourceName& name, DemoPaletteKind kind) {
  Canvas c(300, 50, kind);
  c.FillRect(0, 0, 300, 50, c.Color(250, 240, 200));
  c.FrameRect(0, 0, 300, 50, c.Color(120, 70, 30), 3);
  c.Label(0, 0, 300, 50, "LOADING...", c.Color(120, 70, 30), c.Color(255, 255, 255), 3);
  tree.WriteBitmap(name.Path(), c);
}

}  // namespace

void ProduceSharedResources(DemoTree& tree) {
  WriteMenu(tree);
  for (const SpriteSize& s : kSharedSprites) {
    WriteDemoSprite(tree, kResourcePaths[kFirstSharedSpritePath + s.sprite].Path(), s.frames, s.width, s.height, s.kind);
  }
  WriteTourHand(tree);
  WriteTourHost(tree);
  WriteCursor(tree);
  WriteLoadingPicture(tree, kStoryLoadingPicture, kStory);
  WriteLoadingPicture(tree, kInterfaceLoadingPicture, DemoPaletteKind::Interface);
  Canvas edit(64, 32, kStory, 0);
  tree.WriteBitmap(kResourcePaths[kEditBitmapPath].Path(), edit);

  constexpr const char* kSpokenItems[] = {"Paper models", "Scenes", "Mini game", "Back to the story",
                                          "Help",         "Home",   "Music volume"};
  for (size_t i = 0; i < kMenuItemCount; ++i) WriteDemoNarration(tree, kMenuHoverSounds[i].Path(), kSpokenItems[i]);

  tree.WriteText(kStringsFileName,
                 "Mode = Velmora is drawn in 256 colours.\\nIt goes on in the colours your screen shows.\n"
                 "InsertCD = Please insert the Velmora disc, then press OK.\n");
  // The media root is the tree itself, so the medium is always present.
  tree.WriteText(kMediaRootFile, "..\\\n");
}
