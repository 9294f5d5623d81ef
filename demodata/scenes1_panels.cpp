/*
 * Paints the panels laid over the story scenes, namely questions, choices, menu and score bar, and
 * writes them with their speech and effects into the demo tree. Sizes and positions come from the
 * layout headers, whose screen coordinates are turned into panel coordinates by subtracting the
 * panel's origin. Pictures pass through Frame into a sprite, and Write encodes and stores it.
 * WriteScenePanels runs the whole set, and WriteSceneChoicePanel lets other code add a choice
 * panel.
 */
#include "demodata/scenes1_panels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "scenes1/first_series_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "scenes1/scene_panels_layout.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
const art::Colour kYesGreen = art::Rgb(90, 190, 80);
const art::Colour kNoRed = art::Rgb(220, 80, 70);
const art::Figure kDog = {"\xF0\x9F\x90\x95", art::Rgb(200, 150, 90)};

std::string PublicSprite(const char* file) { return std::string(kScenePublicFolder) + file; }

// Besides storing the sprite, notes its path in the caller's map. Speech and effects do not go
// through here, so their paths are not noted.
void Write(DemoTree& tree, std::map<std::string, bool>& written, const std::string& path, RrSpriteArt sprite) {
  tree.Write(path, EncodeRr(sprite));
  written[path] = true;
}

RrFrameArt Frame(const art::Picture& p) { return art::SpriteFrame(p, art::ArtTarget(kStory)); }

int W(const plat::Rect& r) { return r.right - r.left; }
int H(const plat::Rect& r) { return r.bottom - r.top; }

// A round answer button that swells and shrinks: a tick for Yes, a cross for No.
RrSpriteArt AnswerButton(int w, int h, bool yes, const char* label) {
  RrSpriteArt sprite;
  for (int f = 0; f < 4; ++f) {
    art::Picture p(w, h);
    // Frames 1 and 2 are 2 pixels larger on each side, frames 0 and 3 are at rest. On a button 60
    // wide the box spans 4 to 56 at rest and 2 to 58 when swollen.
    const double grow = (f == 1 || f == 2) ? 2 : 0;
    art::Box b{4 - grow, 4 - grow, w - 8 + 2 * grow, h - 8 + 2 * grow};
    art::RoundBox(p, b, 14, yes ? kYesGreen : kNoRed, art::kWhite, 3);
    // The mark's centre sits above the middle to leave room for the label. Its end points reach
    // down to 0.42 + 0.22 = 0.64 of the height at most, and the label starts at 0.68.
    const double cx = w / 2.0, cy = h * 0.42, s = std::min(w, h) * 0.22;
    if (yes) {
      art::Line(p, {cx - s, cy}, {cx - s * 0.2, cy + s * 0.8}, art::kWhite, 6);
      art::Line(p, {cx - s * 0.2, cy + s * 0.8}, {cx + s, cy - s * 0.8}, art::kWhite, 6);
    } else {
      art::Line(p, {cx - s, cy - s}, {cx + s, cy + s}, art::kWhite, 6);
      art::Line(p, {cx - s, cy + s}, {cx + s, cy - s}, art::kWhite, 6);
    }
    art::DrawText(p, {0, h * 0.68, double(w), h * 0.25}, label, art::LightStyle(16));
    sprite.frames.push_back(Frame(p));
  }
  sprite.frameDelay = 200;
  return sprite;
}

// The lesson question: a paper card with scissors and a folded page, the
// answers sit over its lower part.
void WriteQuestionPanel(DemoTree& tree, std::map<std::string, bool>& written) {
  // The card is measured from the far edges of the answer buttons plus a margin, so it follows
  // them when the layout changes.
  const int w = kAnswerNoRect.right + 20 - kPanelOrigin.x;
  const int h = kAnswerYesRect.bottom + 14 - kPanelOrigin.y;
  art::Picture p(w, h);
  art::DrawPanel(p, {0, 0, double(w), double(h)}, art::PanelKind::Paper);
  art::DrawText(p, {0, 4, double(w), 24}, "Shall we fold it?", art::TitleStyle(18));
  RrSpriteArt panel;
  panel.frames.push_back(Frame(p));
  Write(tree, written, PublicSprite(kQuestionPanelSprite), panel);
  Write(tree, written, PublicSprite(kAnswerYesSprite), AnswerButton(W(kAnswerYesRect), H(kAnswerYesRect), true, "Yes"));
  Write(tree, written, PublicSprite(kAnswerNoSprite), AnswerButton(W(kAnswerNoRect), H(kAnswerNoRect), false, "No"));
  Write(tree, written, PublicSprite(kGuideYesSprite), AnswerButton(W(kGuideYesRect), H(kGuideYesRect), true, "Yes!"));
  Write(tree, written, PublicSprite(kGuideNoSprite), AnswerButton(W(kGuideNoRect), H(kGuideNoRect), false, "No"));
}

// The choice between two models: each drawn as the figure it folds into.
void WriteChoicePanel(DemoTree& tree, std::map<std::string, bool>& written, const std::string& path,
                      const ModelChoice* choices, int count, const art::Figure* const* figures) {
  // The furthest right and bottom edges of the choices set the panel's size. Both choices and
  // figures must hold at least count entries, paired by index.
  int right = 0, bottom = 0;
  for (int i = 0; i < count; ++i) {
    right = std::max(right, choices[i].right);
    bottom = std::max(bottom, choices[i].bottom);
  }
  const int w = right + 12 - kPanelOrigin.x;
  const int h = bottom + 12 - kPanelOrigin.y;
  RrSpriteArt sprite;
  // Frame 0 shows every choice plain and frame 1 every choice lit; only the box colour differs, so
  // the two line up exactly.
  for (int lit = 0; lit < 2; ++lit) {
    art::Picture p(w, h);
    art::DrawPanel(p, {0, 0, double(w), double(h)}, art::PanelKind::Paper);
    for (int i = 0; i < count; ++i) {
      const ModelChoice& c = choices[i];
      const art::Box b{double(c.left - kPanelOrigin.x), double(c.top - kPanelOrigin.y), double(c.right - c.left),
                       double(c.bottom - c.top)};
      art::RoundBox(p, b, 8, lit ? art::Rgb(255, 236, 140) : art::Rgb(236, 228, 200), art::kWoodDark, 2);
      art::DrawFigure(p, *figures[i], b.Inset(6));
    }
    sprite.frames.push_back(Frame(p));
  }
  Write(tree, written, path, sprite);
}

// The menu: seven items on a wooden board, opening from the middle.
const art::Figure* const kItemIcons[kSceneMenuItems] = {
    &art::kPage, &art::kHouse, &art::kStar, &art::kBook, &art::kTeacher, &art::kDoor, &art::kSpeaker,
};
// Icon, label and rectangle of an item share one index, so reordering one list means reordering
// the others.
const char* const kItemLabels[kSceneMenuItems] = {"Models", "Scenes", "Game", "Story", "Help", "Home", "Sound"};
const art::Figure* const kSceneIcons[5] = {&art::kHawk, &art::kBear, &art::kFrog, &art::kFox, &art::kGoose};

// Draws the fully open board; lit puts a bright box behind every item at once.
art::Picture MenuBoard(bool lit) {
  const int w = W(kSceneMenuRect), h = kMenuPieceHeight;
  art::Picture p(w, h);
  art::DrawPanel(p, {0, 0, double(w), double(h)}, art::PanelKind::Wood);
  for (int i = 0; i < kSceneMenuItems; ++i) {
    const plat::Rect& r = kSceneMenuItemRects[i];
    const art::Box b{double(r.left - kSceneMenuRect.left), 1, double(W(r)), double(H(r)) - 2};
    if (lit) art::RoundBox(p, b.Inset(1), 6, art::Rgb(255, 230, 120));
    // The icon stops above the bottom 14 pixels of the item, where the label goes.
    art::DrawFigure(p, *kItemIcons[i], {b.x + 4, b.y + 2, b.w - 8, b.h - 16});
    art::DrawText(p, {b.x, b.Bottom() - 14, b.w, 12}, kItemLabels[i], art::LightStyle(10));
  }
  return p;
}

// Draws the row of five scene buttons, with icon i on button rectangle i; lit changes the colour
// of all five.
art::Picture SceneRow(bool lit) {
  const int w = W(kSceneRowRect) + 7, h = H(kSceneRowRect) + 7;
  art::Picture p(w, h);
  art::DrawPanel(p, {0, 0, double(w), double(h)}, art::PanelKind::Wood);
  for (int i = 0; i < 5; ++i) {
    const plat::Rect& r = kSceneRowButtonRects[i];
    const art::Box b{double(r.left - kSceneRowRect.left) + 6, 4, double(W(r)) - 4, double(H(r)) - 4};
    art::RoundBox(p, b, 6, lit ? art::Rgb(255, 230, 120) : art::Rgb(240, 220, 170), art::kWoodDark, 2);
    art::DrawFigure(p, *kSceneIcons[i], b.Inset(4));
  }
  return p;
}

art::Picture VolumePanel() {
  const int w = kVolumeSliderRect.right + 12 - kVolumePanelOrigin.x;
  const int h = kVolumeSliderRect.bottom + 8 - kVolumePanelOrigin.y;
  art::Picture p(w, h);
  art::DrawPanel(p, {0, 0, double(w), double(h)}, art::PanelKind::Wood);
  const double x0 = kVolumeSliderRect.left - kVolumePanelOrigin.x;
  const double x1 = kVolumeSliderRect.right - kVolumePanelOrigin.x;
  const double y = kVolumeSliderRect.top - kVolumePanelOrigin.y + 8;
  // A wedge that grows to the right: louder.
  art::Polygon(p, {{x0, y + 3}, {x1, y - 5}, {x1, y + 5}}, art::Rgb(250, 220, 120), art::kWoodDark, 1);
  return p;
}

void WriteMenu(DemoTree& tree, std::map<std::string, bool>& written) {
  RrSpriteArt menu;
  // Drawn first because its size sets that of the opening frames; it then serves as the frame that
  // follows them.
  const art::Picture board = MenuBoard(false);
  for (int f = kMenuOpeningFirst; f <= kMenuOpeningLast; ++f) {
    // The board unrolls from its middle.
    art::Picture p(board.Width(), board.Height());
    // The share grows evenly but stays below 1, as the full board comes next. If kMenuOpeningLast
    // were 3, frames 0 to 3 would show 0.2, 0.4, 0.6 and 0.8 of the width.
    const double share = (f + 1) / double(kMenuOpeningLast + 2);
    const double w = board.Width() * share;
    art::DrawPanel(p, {(board.Width() - w) / 2, 0, w, double(board.Height())}, art::PanelKind::Wood);
    menu.frames.push_back(Frame(p));
  }
  // The order of these calls sets the frame numbers: after the opening come the plain board, the
  // lit board, the plain and lit scene rows and the volume panel. Their sizes may differ, since
  // EncodeRr stores a size per frame and makes the strip as high as the tallest.
  menu.frames.push_back(Frame(board));
  menu.frames.push_back(Frame(MenuBoard(true)));
  menu.frames.push_back(Frame(SceneRow(false)));
  menu.frames.push_back(Frame(SceneRow(true)));
  menu.frames.push_back(Frame(VolumePanel()));
  menu.frameDelay = 80;
  Write(tree, written, PublicSprite(kSceneMenuSprite), menu);

  RrSpriteArt knob;
  art::Picture k(12, 16);
  art::RoundBox(k, {1, 0, 10, 16}, 4, art::Rgb(250, 250, 250), art::kInk, 2);
  knob.frames.push_back(Frame(k));
  Write(tree, written, PublicSprite(kVolumeKnobSprite), knob);
}

// The score bar: five slots, each filling with its scene's colour.
void WriteScoreBar(DemoTree& tree, std::map<std::string, bool>& written) {
  // Five equal sections side by side. Each slot is drawn 1 pixel in from its section's edges,
  // which leaves a gap of 2 between neighbours.
  const int w = 5 * kScoreSectionWidth, h = 14;
  const art::Colour fills[5] = {art::Rgb(230, 120, 60), art::Rgb(160, 110, 60), art::Rgb(90, 180, 90),
                                art::Rgb(230, 150, 50), art::Rgb(240, 240, 250)};
  RrSpriteArt bar;
  // Frame 0 has all slots empty and frame 1 all full, with the same outlines, so a section cut
  // from either fits the other.
  for (int full = 0; full < 2; ++full) {
    art::Picture p(w, h);
    for (int i = 0; i < 5; ++i) {
      const art::Box b{double(i * kScoreSectionWidth) + 1, 1, double(kScoreSectionWidth) - 2, double(h) - 2};
      if (full) {
        art::RoundBox(p, b, 4, fills[i], art::kInk, 1);
      } else {
        art::RoundBox(p, b, 4, art::Rgb(70, 60, 80), art::kWhite, 1);
      }
    }
    bar.frames.push_back(Frame(p));
  }
  Write(tree, written, PublicSprite(kScoreBarSprite), bar);
}

}  // namespace

void WriteScenePanels(DemoTree& tree, std::map<std::string, bool>& written) {
  WriteQuestionPanel(tree, written);
  // The count passed below is that of kHawkChoices, so this list needs a figure for each of its
  // entries, in the same order.
  const art::Figure* hawkChoices[] = {&kDog, &art::kHawk};
  WriteChoicePanel(tree, written, std::string(kHawkSceneFolder) + kHawkChoiceSprite, kHawkChoices,
                   int(sizeof kHawkChoices / sizeof kHawkChoices[0]), hawkChoices);
  WriteMenu(tree, written);
  WriteScoreBar(tree, written);

  // Panel lines and hawk narration are gathered into one list and handed over in a single call.
  // Panel paths are used as they stand, while narration files first get their folder put in front.
  NarrationList speech;
  for (const PanelSoundText& s : kPanelSpeech) speech.emplace_back(s.path, s.text);
  for (const NarrationText& n : kHawkNarrationTexts)
    speech.emplace_back(std::string(kHawkNarrationFolder) + n.file, n.text);
  WriteNarrations(tree, speech);
  for (const char* effect : kPanelEffects) WriteDemoEffect(tree, effect);
  WriteDemoEffect(tree, kHawkCockEffect, 400, 660.0);
}

// Gives other files access to WriteChoicePanel, which is local to this one. The path is used as
// given, so the caller includes the scene's folder.
void WriteSceneChoicePanel(DemoTree& tree, std::map<std::string, bool>& written, const std::string& path,
                           const ModelChoice* choices, int count, const art::Figure* const* figures) {
  WriteChoicePanel(tree, written, path, choices, count, figures);
}
