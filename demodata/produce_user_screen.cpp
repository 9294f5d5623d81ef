// What the start screen opens: its background with the name field and the
// list rows, the arrows, the five animated buttons, the caret, the score
// page, the host figure, the score bars and the spoken tour and help.
#include <algorithm>
#include <string>

#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"
#include "shell/user_screen_layout.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

std::string UserPath(const char *file) { return std::string(kUserScreenFolder) + file; }
std::string SoundPath(const char *file) { return std::string(kUserScreenSoundFolder) + file; }
std::string SharedSpritePath(int sprite) { return kResourcePaths[kFirstSharedSpritePath + size_t(sprite)].Path(); }

void Panel(Canvas &c, const plat::Rect &r, uint8_t fill, uint8_t edge, int thickness = 2) {
  c.FillRect(r.left, r.top, r.Width(), r.Height(), fill);
  c.FrameRect(r.left, r.top, r.Width(), r.Height(), edge, thickness);
}

RrFrameArt FrameOf(const Canvas &c, int dx = 0, int dy = 0) {
  return RrFrameArt{c.Width(), c.Height(), dx, dy, c.Pixels()};
}

bool WriteSprite(DemoTree &tree, const std::string &path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  art.transparent = keyed;
  return tree.Write(path, EncodeRr(art));
}

// The user-list page: a sky, a name field, the list with its four rows,
// the strip where the arrows sit, a floor for the host and a shelf for the
// buttons (which draw themselves over it).
void WriteBackground(DemoTree &tree) {
  Canvas c(640, 480, kStory);
  c.FillRect(0, 0, 640, 480, c.Color(160, 210, 250));
  c.Hills(420, 30, 260, c.Color(110, 170, 90));
  c.Text(130, 20, "VELMORA", c.Color(150, 60, 30), 5);
  const uint8_t ink = c.Color(40, 40, 90);
  c.Text(122, 74, "TYPE YOUR NAME:", ink, 2);
  Panel(c, kUserScreenRects[CtlNameField], c.Color(255, 255, 255), ink);
  Panel(c, kUserScreenRects[CtlNameList], c.Color(230, 220, 180), ink);
  for (const plat::Rect &row : kNameRows) {
    Panel(c, row, c.Color(250, 245, 220), c.Color(180, 160, 110), 1);
  }
  c.Text(136, 340, "OR PICK YOUR NAME", ink, 1);
  const plat::Rect arrows{kUserScreenRects[CtlNamesUp].left, kUserScreenRects[CtlNamesUp].top,
                          kUserScreenRects[CtlNamesDown].right, kUserScreenRects[CtlNamesDown].bottom};
  Panel(c, arrows, c.Color(200, 190, 150), ink, 1);
  Panel(c, plat::Rect{486, 24, 598, 454}, c.Color(140, 90, 50), c.Color(90, 50, 20), 3);
  const plat::Rect &tour = kUserScreenRects[CtlTourArea];
  c.FillRect(tour.left, 440, tour.Width(), tour.bottom - 440, c.Color(170, 120, 70));
  c.Text(6, 222, "CLICK ME FOR HELP", c.Color(40, 40, 90), 1);
  WriteSprite(tree, UserPath(kUserScreenSpriteFiles[SpriteBack]), {FrameOf(c)}, false);
}

// An arrow picture: the normal look on the left half, the hovered one on
// the right, each as wide as the control.
void WriteArrow(DemoTree &tree, UserScreenPicture picture, UserScreenControl control, bool up, const char *label) {
  const plat::Rect &r = kUserScreenRects[control];
  const int w = r.Width();
  const int h = r.Height();
  Canvas c(2 * w, h, kStory);
  for (int half = 0; half < 2; ++half) {
    const int x0 = half * w;
    const uint8_t face = half ? c.Color(255, 220, 60) : c.Color(90, 140, 220);
    const uint8_t ink = half ? c.Color(150, 40, 20) : c.Color(255, 255, 255);
    c.FillRect(x0, 0, w, h, face);
    c.FrameRect(x0, 0, w, h, c.Color(30, 30, 60), 1);
    if (label) {
      c.Label(x0, 0, w, h, label, ink, face, 1);
      continue;
    }
    // A triangle, one row at a time.
    const int tip = 3;
    const int rows = h - 2 * tip;
    for (int i = 0; i < rows; ++i) {
      const int y = up ? tip + i : h - tip - 1 - i;
      const int half_w = std::max(1, (w / 2 - 3) * i / std::max(1, rows - 1));
      c.FillRect(x0 + w / 2 - half_w, y, 2 * half_w, 1, ink);
    }
  }
  tree.WriteBitmap(UserPath(kUserScreenPictureFiles[picture]), c);
}

// A button: frame 0 its resting look, frames 1 and 2 the glow it steps
// through while the pointer is on it.
void WriteButton(DemoTree &tree, UserScreenSprite sprite, UserScreenControl control, const char *label) {
  const plat::Rect &r = kUserScreenRects[control];
  std::vector<RrFrameArt> frames;
  const uint8_t glow[kButtonFrames][3] = {{250, 200, 90}, {255, 235, 120}, {255, 250, 190}};
  for (int f = 0; f < kButtonFrames; ++f) {
    Canvas c(r.Width(), r.Height(), kStory);
    const uint8_t face = c.Color(glow[f][0], glow[f][1], glow[f][2]);
    c.FillRect(0, 0, r.Width(), r.Height(), c.Color(90, 50, 20));
    c.FillRect(3, 3, r.Width() - 6, r.Height() - 6, face);
    c.Label(0, 0, r.Width(), r.Height() - 12, label, c.Color(120, 30, 20), c.Color(255, 255, 255), 2);
    c.FillCircle(12 + f * (r.Width() - 24) / (kButtonFrames - 1), r.Height() - 10, 4, c.Color(200, 60, 40));
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, UserPath(kUserScreenSpriteFiles[sprite]), std::move(frames), false);
}

void WriteCaret(DemoTree &tree) {
  Canvas c(4, kCaretHeight, kStory);
  c.FillRect(0, 4, 4, kCaretHeight - 8, c.Color(20, 20, 40));
  tree.WriteBitmap(UserPath(kUserScreenPictureFiles[PictureCaret]), c);
}

// The score page: four rows (name, then the number at x 200) and, for
// each, the five scene cells where the icons and bars are drawn.
void WriteScorePage(DemoTree &tree) {
  Canvas c(640, 480, kStory);
  c.FillRect(0, 0, 640, 480, c.Color(250, 240, 200));
  const uint8_t ink = c.Color(60, 40, 20);
  c.Text(40, 30, "SCORES", c.Color(150, 60, 30), 5);
  c.Text(300, 96, "HAWK BEAR FROG FOX  GOOSE", ink, 1);
  for (int i = 0; i < kVisibleRows; ++i) {
    const plat::Rect &row = kScoreRows[i];
    Panel(c, plat::Rect{row.left - 4, row.top, kScoreCellLeft + kSceneCount * kScoreCellWidth + 6, row.bottom + 12},
          c.Color(255, 250, 230), c.Color(180, 150, 100), 1);
  }
  Panel(c, plat::Rect{584, 124, 625, 410}, c.Color(200, 180, 140), ink, 1);
  tree.WriteBitmap(UserPath(kUserScreenPictureFiles[PictureScorePage]), c);
}

// "xx.rr": frames 0 to 4 the five scene cells with their icon, frames 5 to 9
// the full bars drawn over them, cut to the score's width.
void WriteScoreBars(DemoTree &tree) {
  const char *initials[kSceneCount] = {"H", "B", "F", "X", "G"};
  const uint8_t colors[kSceneCount][3] = {{200, 60, 50}, {150, 100, 50}, {60, 160, 70}, {230, 130, 40}, {80, 120, 220}};
  constexpr int kHeight = 24;
  std::vector<RrFrameArt> frames;
  for (int k = 0; k < kSceneCount; ++k) {
    Canvas c(kScoreCellWidth, kHeight, kStory);
    c.FillRect(0, 0, kScoreCellWidth, kHeight, c.Color(220, 220, 220));
    c.FrameRect(0, 0, kScoreCellWidth, kHeight, c.Color(90, 90, 90), 1);
    c.Label(0, 0, kScoreCellWidth, kHeight, initials[k], c.Color(120, 120, 120), c.Color(255, 255, 255), 2);
    frames.push_back(FrameOf(c));
  }
  for (int k = 0; k < kSceneCount; ++k) {
    Canvas c(kScoreCellWidth, kHeight, kStory);
    c.FillRect(0, 0, kScoreCellWidth, kHeight, c.Color(colors[k][0], colors[k][1], colors[k][2]));
    c.FrameRect(0, 0, kScoreCellWidth, kHeight, c.Color(40, 40, 40), 1);
    c.Label(0, 0, kScoreCellWidth, kHeight, initials[k], c.Color(255, 255, 255), c.Color(40, 40, 40), 2);
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, SharedSpritePath(SpriteScoreBar), std::move(frames), false);
}

// The host: frames 0 to 3 rise and wave, frames 4 to 7 talk; it stands in
// the tour area at the bottom left.
void WriteHost(DemoTree &tree) {
  constexpr int kFrames = 8;
  constexpr int kWidth = 150;
  constexpr int kHeight = 210;
  const plat::Rect &area = kUserScreenRects[CtlTourArea];
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < kFrames; ++f) {
    Canvas c(kWidth, kHeight, kStory, 0);
    const int rise = f < kHostRestFrame ? (kHostRestFrame - f) * 12 : 0;
    const uint8_t skin = c.Color(250, 210, 170);
    const uint8_t coat = c.Color(60, 120, 200);
    c.FillRect(40, 80 + rise, 70, 110 - rise, coat);
    c.FillCircle(75, 50 + rise, 32, skin);
    c.FillCircle(63, 42 + rise, 4, c.Color(30, 30, 30));
    c.FillCircle(87, 42 + rise, 4, c.Color(30, 30, 30));
    const bool mouthOpen = f >= kHostRestFrame && f % 2 == 1;
    c.FillRect(64, 62 + rise, 22, mouthOpen ? 8 : 3, c.Color(160, 40, 40));
    const int armUp = f < kHostRestFrame ? (f % 2) * 30 : 10;
    c.FillRect(110, 90 + rise - armUp, 14, 60, coat);
    c.FillRect(26, 100 + rise, 14, 60, coat);
    c.Text(44, 196, "HOST F" + std::to_string(f), c.Color(255, 255, 255), 1);
    frames.push_back(FrameOf(c, area.left + 16, area.bottom - kHeight - 4));
  }
  WriteSprite(tree, SharedSpritePath(SpriteSsy), std::move(frames), true);
}

// The spoken texts, by the program's own sound tables.
constexpr const char *kTourTexts[kTourSoundCount] = {
    ("Hello! Type your name with the letters of the keyboard, or pick it from "
     "the list."),
    "Game takes you back to your stories, where you left them.",
    "Story shows the story from its beginning.",
    "Teach shows you how to fold the paper models.",
    "Score shows how well everybody did.",
    "Quit says goodbye.",
};
constexpr const char *kHoverTexts[kHoverSoundCount] = {"Your name", "Story", "Game", "Teach", "Score", "Quit"};

// The buttons' labels, by sprite.
constexpr const char *kButtonLabels[kUserScreenSpriteCount] = {"", "TEACH", "SCORE", "QUIT", "GAME", "STORY"};

}  // namespace

void ProduceUserScreen(DemoTree &tree) {
  WriteBackground(tree);
  WriteArrow(tree, PictureUp, CtlNamesUp, true, nullptr);
  WriteArrow(tree, PictureDown, CtlNamesDown, false, nullptr);
  WriteArrow(tree, PictureScoreUp, CtlScoreUp, true, nullptr);
  WriteArrow(tree, PictureScoreDown, CtlScoreDown, false, nullptr);
  WriteArrow(tree, PictureScoreBack, CtlScoreBack, false, "BACK");
  for (const ButtonSprite &b : kButtons) WriteButton(tree, b.sprite, b.control, kButtonLabels[b.sprite]);
  WriteCaret(tree);
  WriteScorePage(tree);
  WriteScoreBars(tree);
  WriteHost(tree);
  for (int i = 0; i < kTourSoundCount; ++i) WriteDemoNarration(tree, SoundPath(kTourSoundFiles[i]), kTourTexts[i]);
  for (int i = 0; i < kHoverSoundCount; ++i) WriteDemoNarration(tree, SoundPath(kHoverSoundFiles[i]), kHoverTexts[i]);
}
