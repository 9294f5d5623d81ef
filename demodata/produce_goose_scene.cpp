// What the goose scene opens: the pond world, its animals with every frame
// their stories name, the gosling and its shadow, the walker's turn into
// the gosling, the final question's panel, and the narrations and sounds;
// from the scene's own layout tables.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/goose_game_pond.h"
#include "demodata/narration.h"
#include "demodata/produce_scenes2_art.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "scenes2/goose_scene_layout.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

using namespace scene2;
using namespace goose;

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

const art::Figure kFlamingo{"\U0001F9A9", art::Rgb(240, 140, 160)};
const art::Figure kWhale{"\U0001F433", art::Rgb(70, 120, 200)};
const art::Figure kCrocodile{"\U0001F40A", art::Rgb(80, 150, 70)};
const art::Figure kSwan{"\U0001F9A2", art::Rgb(250, 250, 250)};
const art::Figure kChick{"\U0001F425", art::Rgb(250, 220, 60)};

std::string In(const char* folder, const char* file) { return std::string(folder) + file; }
std::string PathOf(GooseSprite s) { return In(kSprites[s].folder, kSprites[s].file); }
int FramesOf(GooseSprite s) { return kSprites[s].frameCount; }

// A sprite of `count` frames, each drawn by `draw` and placed at (dx, dy).
void WriteFrames(DemoTree& tree, GooseSprite s, int w, int h, int dx, int dy,
                 const std::function<void(art::Picture&, int)>& draw) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < FramesOf(s); ++f) {
    art::Picture pic(w, h);
    draw(pic, f);
    frames.push_back(art::SpriteFrame(pic, art::ArtTarget(kStory), dx, dy));
  }
  art::WriteSprite(tree, PathOf(s), std::move(frames));
}

art::Pose PoseOf(art::Motion m, int frames, int f, bool mirror = false) {
  return art::Clip(m, frames, mirror)[size_t(f % frames)];
}

art::Picture World() {
  art::Picture p(kWorldWidth, kWorldHeight);
  art::Landscape l;
  l.horizon = 260;
  l.groundY = 400;
  l.trees = 10;
  l.seed = 55;
  art::DrawLandscape(p, l);
  // The pond in the middle, where the walker swims as the gosling.
  art::DrawPond(p, {kPondLeft + 90.0, 330, double(kPondRight - kPondLeft) + 60, 150});
  // Its middle third is the goose game's pond.
  DrawGooseGamePond(p);
  // The lake at the right, where the whale-fish jumps.
  art::DrawPond(p, {1560, 300, 420, 190}, art::Rgb(50, 110, 190));
  // The turtle's stone, the dragonfly's bush, the rabbit's tree.
  art::Ellipse(p, 430, 372, 70, 22, art::Rgb(150, 150, 140), art::Darker(art::Rgb(150, 150, 140)), 2);
  art::DrawBush(p, 1400, 300, 110);
  art::DrawTree(p, 1150, 320, 170, art::TreeKind::Round);
  // The mother goose's nest on the far bank of the pond.
  art::Ellipse(p, 1018, 332, 46, 12, art::kWood, art::kWoodDark, 2);
  art::DrawFigure(p, art::kGoose, {990, 270, 60, 60});
  return p;
}

void WriteFigures(DemoTree& tree) {
  // The stork: 0..23 preens, 24..31 greets, 32..47 spreads her wings.
  WriteFrames(tree, SpriteStork, 120, 160, 130, 230, [](art::Picture& p, int f) {
    art::Pose pose = f < 24   ? PoseOf(art::Motion::Idle, 24, f, true)
                     : f < 32 ? PoseOf(art::Motion::Wave, 8, f - 24, true)
                              : PoseOf(art::Motion::Fly, 16, f - 32, true);
    if (f >= 32) pose.dy = -0.15 * std::sin((f - 32) / 15.0 * 3.14159);
    art::DrawFigure(p, kFlamingo, {10, 10, 100, 140}, pose);
  });
  // The turtle on its stone: 0..14 rests, 15..28 peeks out, 29..60 dives.
  WriteFrames(tree, SpriteTurtle, 110, 120, 375, 270, [](art::Picture& p, int f) {
    art::Pose pose = f < 15   ? PoseOf(art::Motion::Idle, 15, f)
                     : f < 29 ? PoseOf(art::Motion::Jump, 14, f - 15)
                              : art::Pose{};
    if (f >= 29) {
      pose.dx = -0.02 * (f - 29);
      pose.dy = 0.02 * (f - 29);
      pose.tilt = -20;
    }
    art::DrawFigure(p, art::kTurtle, {10, 30, 90, 70}, pose);
  });
  // The dragonfly by the bush: 0..10 hovers, 11..36 loops round.
  WriteFrames(tree, SpriteDragonfly, 150, 110, 1330, 130, [](art::Picture& p, int f) {
    art::Pose pose = PoseOf(art::Motion::Fly, 11, f);
    double cx = 45;
    double cy = 30;
    if (f >= 11) {
      const double a = (f - 11) / 26.0 * 2 * 3.14159;
      cx += 40 * std::cos(a);
      cy += 20 * std::sin(a);
    }
    art::DrawFigure(p, art::kButterfly, {cx, cy, 50, 50}, pose);
  });
  WriteFrames(tree, SpriteDragonfly2, 60, 60, 1380, 160, [](art::Picture& p, int f) {
    art::DrawFigure(p, art::kButterfly, {5, 5, 50, 50}, PoseOf(art::Motion::Fly, 4, f));
  });
  // The whale-fish: 0..8 blows a spout, 9..36 jumps out of the lake.
  WriteFrames(tree, SpriteFish, 150, 220, 1610, 150, [](art::Picture& p, int f) {
    double y = 140;
    art::Pose pose = PoseOf(art::Motion::Idle, 9, f);
    if (f >= 9) {
      const double t = (f - 9) / 27.0;
      y = 140 - 130 * std::sin(t * 3.14159);
      pose.tilt = -40 + 80 * t;
    } else {
      art::Ellipse(p, 75, 130 - 6 * (f % 3), 8, 14 + 3 * (f % 3), art::Rgb(200, 230, 255));
    }
    art::DrawFigure(p, kWhale, {25, y, 100, 70}, pose);
  });
  // The rabbit under the tree: 0..11 nibbles, 12..37 jumps and cheers.
  WriteFrames(tree, SpriteRabbit, 90, 120, 1110, 200, [](art::Picture& p, int f) {
    art::Pose pose = f < 12 ? PoseOf(art::Motion::Idle, 12, f) : PoseOf(art::Motion::Jump, 13, f - 12);
    art::DrawFigure(p, art::kRabbit, {10, 40, 70, 70}, pose);
    if (f >= 12 && f % 4 < 2) art::DrawFigure(p, art::kStar, {60, 5, 26, 26});
  });
  // The goose family's goslings paddling across the pond.
  WriteFrames(tree, SpriteDucklings, 260, 60, 640, 350, [](art::Picture& p, int f) {
    for (int k = 0; k < 3; ++k) {
      art::DrawFigure(p, kChick, {20.0 + 60 * k + 4 * f, 10, 40, 40}, PoseOf(art::Motion::Walk, 8, f + k));
    }
  });
  // Reeds in front of the pond's right bank, swaying.
  WriteFrames(tree, SpriteReeds, 110, 140, 1230, 330, [](art::Picture& p, int f) {
    const double sway = 6 * std::sin(f / 8.0 * 2 * 3.14159);
    for (int k = 0; k < 6; ++k) {
      const double x = 12 + 16 * k;
      art::Line(p, {x, 138}, {x + sway + (k % 2) * 4, 30.0 + 10 * (k % 3)}, art::kGrassDark, 4);
      art::Ellipse(p, x + sway + (k % 2) * 4, 30.0 + 10 * (k % 3), 4, 12, art::kWoodDark);
    }
  });
  // The bank along the bottom of the world.
  {
    art::Picture bank(kWorldWidth, kWorldHeight - kBankY);
    for (int x = 0; x < kWorldWidth; x += 9) {
      const double h = 18 + 10 * std::sin(x * 0.05) + 6 * std::sin(x * 0.13);
      art::Line(bank, {double(x), double(bank.Height())}, {x + 4.0, bank.Height() - h - 20}, art::kGrass, 5);
    }
    art::FillBox(bank, {0, double(bank.Height()) - 22, double(kWorldWidth), 22}, art::kGrassDark);
    art::WriteSprite(tree, PathOf(SpriteBank), {art::SpriteFrame(bank, art::ArtTarget(kStory))});
  }
}


// The gosling and its shadow are the goose game's ("er.rr", "shadow.rr",
// produce_goose_game.cpp), lent to it by the scene.
void WriteGosling(DemoTree& tree) {
  // The walker turns into the gosling (0..7) and back (8..15), in a puff of stars.
  WriteFrames(tree, SpriteBecomeGosling, 80, 150, 0, 0, [](art::Picture& p, int f) {
    const double t =
        f < kBecomeFrames ? (f + 1) / double(kBecomeFrames) : 1 - (f - kBecomeFrames) / double(kBecomeFrames);
    const art::Picture child = art2::ChildPicture(0);
    const double scale = std::max(0.05, 1 - t);
    art::Paste(p, child, 40 - 30 * scale, 140 - 140 * scale, scale);
    const double g = std::max(0.1, t);
    art::DrawFigure(p, art::kGoose, {40 - 28 * g, 85 + 56 - 52 * g, 56 * g, 52 * g});
    for (int k = 0; k < 3; ++k) {
      const double a = f * 0.8 + k * 2.1;
      art::DrawFigure(p, art::kStar, {34 + 28 * std::cos(a), 70 + 40 * std::sin(a), 14, 14});
    }
  });
  art::WriteSprite(tree, PathOf(SpriteMorph3), [] {
    std::vector<RrFrameArt> frames;
    for (int f = 0; f < FramesOf(SpriteMorph3); ++f)
      frames.push_back(art::SpriteFrame(art2::ChildPicture(f), art::ArtTarget(kStory)));
    return frames;
  }());
}

// The final question: the swan and the crocodile on cards.
std::vector<uint8_t> FinalPanel() {
  RrSpriteArt a;
  for (int lit = 0; lit < 2; ++lit) {
    art::Picture pic(196, 150);
    art::DrawPanel(pic, {0, 0, 196, 150}, art::PanelKind::Paper);
    const art::Colour card = lit ? art::Rgb(255, 214, 80) : art::Rgb(240, 232, 210);
    const art::Figure* models[2] = {&kSwan, &kCrocodile};
    for (int i = 0; i < 2; ++i) {
      const plat::Rect& s = goose::kFinalHighlights[i].source;
      const art::Box box{double(s.left), double(s.top), double(s.right), double(s.bottom)};
      art::RoundBox(pic, box, 6, card, art::kWoodDark, lit ? 3 : 1);
      art::DrawFigure(pic, *models[i], box.Inset(3));
    }
    art::DrawText(pic, {10, 100, 176, 40}, "WALK ON >", art::TitleStyle(18, art::Rgb(60, 110, 40)));
    a.frames.push_back(art::SpriteFrame(pic, art::ArtTarget(kStory), 0, 20));
  }
  return EncodeRr(a);
}

void WriteSounds(DemoTree& tree) {
  for (const Narration& n : kNarrations) WriteDemoNarration(tree, In(kGooseSoundFolder, n.file), n.text);
  double pitch = 600.0;
  for (const char* e : kSceneEffects) {
    WriteDemoEffect(tree, In(kGooseEffectFolder, e), 600, pitch);
    pitch *= 1.05;
  }
}

}  // namespace

void ProduceGooseScene(DemoTree& tree) {
  art::WriteBitmap(tree, In(kGooseSpriteFolder, kBackground), World(), kStory);
  WriteFigures(tree);
  WriteGosling(tree);
  // The play and replay questions open through more frames here than the fox's.
  const std::string panel = PathOf(SpriteQuestionPanel);
  tree.Write(panel, art2::QuestionPanelSprite(
                        std::max(FramesOf(SpriteQuestionPanel), art2::SpriteFramesWritten(tree, panel))));
  tree.Write(kResourcePaths[kFirstSharedSpritePath + size_t(SpriteS5x)].Path(), FinalPanel());
  WriteSounds(tree);
}
