// What the start screen opens: its background with the name field and the
// list rows, the arrows, the five animated buttons, the caret, the score
// page, the host figure, the score bars and the spoken tour and help.
#include <algorithm>
#include <string>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"
#include "shell/user_screen_layout.h"

namespace {

using namespace art;

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

std::string UserPath(const char *file) { return std::string(kUserScreenFolder) + file; }
std::string SoundPath(const char *file) { return std::string(kUserScreenSoundFolder) + file; }
std::string SharedSpritePath(int sprite) { return kResourcePaths[kFirstSharedSpritePath + size_t(sprite)].Path(); }

void WriteSprite(DemoTree &tree, const std::string &path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  art.transparent = keyed;
  tree.Write(path, EncodeRr(art));
}

// A box round several controls, a few pixels out.
Box Around(const plat::Rect &a, const plat::Rect &b, double margin) {
  const double left = std::min(a.left, b.left) - margin;
  const double top = std::min(a.top, b.top) - margin;
  const double right = std::max(a.right, b.right) + margin;
  const double bottom = std::max(a.bottom, b.bottom) + margin;
  return {left, top, right - left, bottom - top};
}

// The user-list page: a meadow under the sky, the title, the name field,
// the list with its four rows and the arrows' track, the host's corner and
// a wooden shelf for the buttons (which draw themselves over it).
void WriteBackground(DemoTree &tree) {
  Picture pic(640, 480);
  Landscape land;
  land.horizon = 380;
  land.groundY = 440;
  land.trees = 3;
  land.clouds = 3;
  land.seed = 11;
  land.sun = false;
  DrawLandscape(pic, land);
  DrawText(pic, {110, 8, 260, 54}, "Velmora", TitleStyle(46, Rgb(160, 60, 30)));
  DrawFigure(pic, kDove, {372, 8, 60, 52}, Pose{true});

  const plat::Rect &field = kUserScreenRects[CtlNameField];
  DrawPanel(pic, Around(field, field, 16).Inset(0), PanelKind::Glass);
  DrawText(pic, {double(field.left), double(field.top) - 28, double(field.Width()), 26},
           "Type your name:", TitleStyle(20, kInk));
  RoundBox(pic, ToBox(field), 6, kWhite, Rgb(70, 90, 150), 2);

  const plat::Rect &list = kUserScreenRects[CtlNameList];
  const plat::Rect &up = kUserScreenRects[CtlNamesUp];
  const plat::Rect &down = kUserScreenRects[CtlNamesDown];
  DrawPanel(pic, Around(list, down, 10), PanelKind::Paper);
  for (const plat::Rect &row : kNameRows) RoundBox(pic, ToBox(row), 5, Rgb(255, 252, 240), Rgb(214, 190, 140), 1.5);
  // The arrows' track between the two arrows.
  RoundBox(pic, {double(up.left) + 6, double(up.bottom), double(up.Width()) - 12, double(down.top - up.bottom)}, 5,
           Rgb(226, 210, 170), Rgb(180, 150, 100), 1.5);
  DrawText(pic, {double(list.left), double(list.bottom) + 4, double(list.Width()), 22}, "or pick your name",
           TitleStyle(16, kInk));

  // The host's corner, with a sign that says the host helps.
  const plat::Rect &tour = kUserScreenRects[CtlTourArea];
  Ellipse(pic, tour.left + 90, tour.bottom - 20, 80, 14, Rgb(80, 130, 60));
  RoundBox(pic, {8, double(tour.top) + 2, 124, 34}, 6, kPaper, kWoodDark, 2);
  DrawText(pic, {8, double(tour.top) + 2, 124, 34}, "Click me for help", TitleStyle(14, kInk));
  Line(pic, {70, double(tour.top) + 36}, {70, double(tour.top) + 54}, kWoodDark, 4);

  DrawPanel(pic, {486, 22, 112, 434}, PanelKind::Wood);
  WriteSprite(tree, UserPath(kUserScreenSpriteFiles[SpriteBack]), {SpriteFrame(pic, ArtTarget(kStory, false))}, false);
}

// A triangle pointing up or down in the box.
void Arrow(Picture &pic, Box b, bool up, Colour ink) {
  const double cx = b.CentreX();
  const double h = b.h * 0.5;
  const double w = std::min(b.w * 0.7, h * 1.6);
  const double top = b.CentreY() - h / 2;
  const double bottom = b.CentreY() + h / 2;
  if (up) {
    Polygon(pic, {{cx, top}, {cx + w / 2, bottom}, {cx - w / 2, bottom}}, ink, Darker(ink, 0.4), 1);
  } else {
    Polygon(pic, {{cx - w / 2, top}, {cx + w / 2, top}, {cx, bottom}}, ink, Darker(ink, 0.4), 1);
  }
}

// An arrow picture: the normal look on the left half, the hovered one on
// the right, each as wide as the control.
void WriteArrow(DemoTree &tree, UserScreenPicture picture, UserScreenControl control, bool up, const char *label) {
  const plat::Rect &r = kUserScreenRects[control];
  const double w = r.Width();
  const double h = r.Height();
  Picture pic(2 * r.Width(), r.Height());
  for (int half = 0; half < 2; ++half) {
    const Box b{half * w, 0, w, h};
    ButtonLook look;
    look.face = Rgb(110, 160, 230);
    look.edge = Rgb(40, 60, 120);
    look.radius = 6;
    DrawButton(pic, b, "", half ? Press::Lit : Press::Face, look);
    const Colour ink = half ? Rgb(255, 240, 120) : kWhite;
    if (label) {
      // A left arrow over the word.
      const double cy = b.y + b.h * 0.36;
      Polygon(pic, {{b.x + 6, cy}, {b.x + b.w / 2, cy - 9}, {b.x + b.w / 2, cy + 9}}, ink, Darker(ink, 0.4), 1);
      FillBox(pic, {b.x + b.w / 2 - 1, cy - 4, b.w / 2 - 6, 8}, ink);
      DrawText(pic, {b.x + 2, b.y + b.h * 0.62, b.w - 4, b.h * 0.32}, label, LightStyle(11));
    } else {
      Arrow(pic, b, up, ink);
    }
  }
  WriteBitmap(tree, UserPath(kUserScreenPictureFiles[picture]), pic, kStory);
}

struct ButtonArt {
  UserScreenSprite sprite;
  const char *label;
  const Figure *icon;
  Colour face;
};
const ButtonArt kButtonArt[] = {
    {SpriteGame, "Game", &kFox, Rgb(250, 200, 90)},         {SpriteStory, "Story", &kBook, Rgb(140, 200, 250)},
    {SpriteTeach, "Teach", &kScissors, Rgb(170, 220, 120)}, {SpriteScore, "Score", &kTrophy, Rgb(250, 170, 150)},
    {SpriteQuit, "Quit", &kDoor, Rgb(220, 190, 240)},
};

// A button: frame 0 its resting look, frames 1 and 2 the glow it steps
// through while the pointer is on it, its icon rocking.
void WriteButton(DemoTree &tree, const ButtonArt &b, UserScreenControl control) {
  const plat::Rect &r = kUserScreenRects[control];
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < kButtonFrames; ++f) {
    Picture pic(r.Width(), r.Height());
    ButtonLook look;
    look.face = b.face;
    look.radius = 12;
    DrawButton(pic, {0, 0, double(r.Width()), double(r.Height())}, "", f == 0 ? Press::Face : Press::Lit, look);
    const double textH = 22;
    Pose rock;
    rock.tilt = f == 0 ? 0 : (f == 1 ? -12 : 12);
    rock.dy = f == 0 ? 0 : -0.04;
    DrawFigure(pic, *b.icon, {10, 7, r.Width() - 20.0, r.Height() - textH - 12.0}, rock);
    DrawText(pic, {4, r.Height() - textH - 5.0, r.Width() - 8.0, textH}, b.label, TitleStyle(19, look.ink));
    frames.push_back(SpriteFrame(pic, ArtTarget(kStory, false)));
  }
  WriteSprite(tree, UserPath(kUserScreenSpriteFiles[b.sprite]), std::move(frames), false);
}

void WriteCaret(DemoTree &tree) {
  Picture pic(4, kCaretHeight);
  Fill(pic, kWhite);
  FillBox(pic, {0, 7, 4, kCaretHeight - 14.0}, kInk);
  WriteBitmap(tree, UserPath(kUserScreenPictureFiles[PictureCaret]), pic, kStory);
}

const Figure *const kSceneFigures[kSceneCount] = {&kHawk, &kBear, &kFrog, &kFox, &kGoose};
const char *const kSceneNames[kSceneCount] = {"Hawk", "Bear", "Frog", "Fox", "Goose"};
const Colour kSceneColours[kSceneCount] = {Rgb(210, 80, 60), Rgb(160, 110, 60), Rgb(90, 180, 70), Rgb(240, 140, 40),
                                           Rgb(90, 140, 230)};

// The score page: a title, the scenes' names each over its column of bars,
// then four rows (the name, the number at x 200, the five scene cells).
void WriteScorePage(DemoTree &tree) {
  Picture pic(640, 480);
  VerticalGradient(pic, {0, 0, 640, 480}, Rgb(255, 246, 222), Rgb(246, 226, 186));
  DrawFigure(pic, kTrophy, {36, 10, 50, 50});
  TextStyle title = TitleStyle(42, Rgb(160, 60, 30));
  title.align = Align::Left;
  DrawText(pic, {92, 8, 200, 54}, "Scores", title);
  for (int k = 0; k < kSceneCount; ++k) {
    const double x = kScoreCellLeft + kScoreCellWidth * k;
    DrawFigure(pic, *kSceneFigures[k], {x + 13, 44, 24, 24});
    DrawText(pic, {x, 70, double(kScoreCellWidth), 24}, kSceneNames[k], TitleStyle(14, Darker(kSceneColours[k], 0.3)));
  }
  for (int i = 0; i < kVisibleRows; ++i) {
    const plat::Rect &row = kScoreRows[i];
    const double top = row.top;
    const double bottom = kScoreCellTop + kScoreRowPitch * i + 30;
    const double right = kScoreCellLeft + kSceneCount * kScoreCellWidth + 8;
    RoundBox(pic, {row.left - 8.0, top, right - row.left + 8, bottom - top}, 8, Rgb(255, 252, 240), Rgb(200, 170, 120),
             2);
  }
  // The scroll track between the two arrows.
  const plat::Rect &up = kUserScreenRects[CtlScoreUp];
  const plat::Rect &down = kUserScreenRects[CtlScoreDown];
  RoundBox(pic, Around(up, down, 5), 8, Rgb(230, 210, 170), Rgb(170, 130, 80), 2);
  WriteBitmap(tree, UserPath(kUserScreenPictureFiles[PictureScorePage]), pic, kStory);
}

// "xx.rr": frames 0 to 4 the five scene cells with their figure faded,
// frames 5 to 9 the full bars drawn over them, cut to the score's width.
void WriteScoreBars(DemoTree &tree) {
  constexpr int kHeight = 24;
  std::vector<RrFrameArt> frames;
  for (int full = 0; full < 2; ++full) {
    for (int k = 0; k < kSceneCount; ++k) {
      Picture pic(kScoreCellWidth, kHeight);
      const Colour c = full ? kSceneColours[k] : Rgb(226, 222, 214);
      RoundBox(pic, {0, 0, double(kScoreCellWidth), double(kHeight)}, 5, c, Darker(c, 0.35), 1.5);
      if (full) FillBox(pic, {3, 3, kScoreCellWidth - 6.0, 5}, Lighter(c, 0.35));
      DrawFigure(pic, *kSceneFigures[k], {kScoreCellWidth / 2.0 - 8, 4, 16, 16});
      if (!full) FillBox(pic, {0, 0, double(kScoreCellWidth), double(kHeight)}, Rgb(226, 222, 214, 150));
      frames.push_back(SpriteFrame(pic, ArtTarget(kStory, false)));
    }
  }
  WriteSprite(tree, SharedSpritePath(SpriteScoreBar), std::move(frames), false);
}

// The host: frames 0 to 3 rise into view and wave, frames 4 to 7 talk; it
// stands in the tour area at the bottom left.
void WriteHost(DemoTree &tree) {
  constexpr int kWidth = 150;
  constexpr int kHeight = 210;
  const plat::Rect &area = kUserScreenRects[CtlTourArea];
  std::vector<RrFrameArt> frames;
  const std::vector<Pose> talk = Clip(Motion::Talk, kHostRestFrame);
  for (int f = 0; f < 2 * kHostRestFrame; ++f) {
    Picture pic(kWidth, kHeight);
    const Box body{5, 30, kWidth - 10.0, kHeight - 34.0};
    Ellipse(pic, kWidth / 2.0, kHeight - 6.0, 60, 6, Rgb(60, 100, 50, 160));  // its shadow
    if (f < kHostRestFrame) {
      Pose rise;
      rise.dy = 0.12 * (kHostRestFrame - 1 - f);
      rise.tilt = f % 2 ? 6 : -6;
      DrawFigure(pic, kPersonWaving, body, rise);
    } else {
      Pose p = talk[size_t(f - kHostRestFrame)];
      if (f == kHostRestFrame) p.mouth = 0;  // the resting frame, mouth shut
      DrawFigure(pic, kPersonPresenting, body, p);
    }
    // Feet below the rise stay hidden under the ground line.
    FillBox(pic, {0, kHeight - 4.0, double(kWidth), 4}, Rgb(0, 0, 0, 0));
    frames.push_back(SpriteFrame(pic, ArtTarget(kStory), area.left + 16, area.bottom - kHeight - 4));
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

UserScreenControl ControlOf(UserScreenSprite sprite) {
  for (const ButtonSprite &b : kButtons) {
    if (b.sprite == sprite) return b.control;
  }
  return CtlGame;
}

}  // namespace

void ProduceUserScreen(DemoTree &tree) {
  WriteBackground(tree);
  WriteArrow(tree, PictureUp, CtlNamesUp, true, nullptr);
  WriteArrow(tree, PictureDown, CtlNamesDown, false, nullptr);
  WriteArrow(tree, PictureScoreUp, CtlScoreUp, true, nullptr);
  WriteArrow(tree, PictureScoreDown, CtlScoreDown, false, nullptr);
  WriteArrow(tree, PictureScoreBack, CtlScoreBack, false, "Back");
  for (const ButtonArt &b : kButtonArt) WriteButton(tree, b, ControlOf(b.sprite));
  WriteCaret(tree);
  WriteScorePage(tree);
  WriteScoreBars(tree);
  WriteHost(tree);
  for (int i = 0; i < kTourSoundCount; ++i) WriteDemoNarration(tree, SoundPath(kTourSoundFiles[i]), kTourTexts[i]);
  for (int i = 0; i < kHoverSoundCount; ++i) WriteDemoNarration(tree, SoundPath(kHoverSoundFiles[i]), kHoverTexts[i]);
}
