// The farmyard's own figures and the hawk game's actors, drawn with the art
// kit from the scene's clip tables: the cock, the farm dog, the butterfly
// and the peacock; the wild goose of the middle story and its flight; the
// hawk flying, diving, carrying a chick off, hit and perched on the barn;
// the child's dog running and waiting; the chicks; the hen and her chicks
// who say thank you. Then the scene's sound effects. The frames of the
// game's actors are placed over the yard (offsets of 640), as the game's
// rules measure them, and sized so that a dive reaches its chick.
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/tree.h"
#include "scenes1/hawk_scene_layout.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

const art::Figure kChick = {"\U0001F424", art::Rgb(250, 220, 60)};
const art::Figure kHen = {"\U0001F414", art::Rgb(240, 240, 230)};
const art::Figure kCock = {"\U0001F413", art::Rgb(230, 120, 60), 0.3, 0.3, 0.08};
const art::Figure kFarmDog = {"\U0001F415", art::Rgb(200, 150, 90), 0.2, 0.45, 0.12};
const art::Figure kPeacock = {"\U0001F99A", art::Rgb(40, 140, 160)};

enum class Decor { None, Notice, Crow, Bark, Carry, Stars, Wide, Perch, Cheer };

// How one state of a sprite looks.
struct StateLook {
  int state;
  art::Motion motion;
  bool mirror;  // facing right (the font's animals mostly face left)
  Decor decor = Decor::None;
};

struct SpriteArt {
  const char* file;
  const art::Figure* figure;
  int frames;
  int width;
  int height;
  int dx;
  int dy;
  const ActorClip* clips;
  int clipCount;
  std::vector<StateLook> looks;
  int delayMs = 100;
};

template <int N>
SpriteArt Art(const char* file, const art::Figure& f, int frames, int w, int h, int dx, int dy,
              const ActorClip (&clips)[N], std::vector<StateLook> looks, int delayMs = 100) {
  return {file, &f, frames, w, h, dx, dy, clips, N, std::move(looks), delayMs};
}

void DrawDecor(art::Picture& p, Decor decor, int k, bool mirror) {
  const double w = p.Width();
  const double h = p.Height();
  switch (decor) {
    case Decor::Notice:
      art::DrawText(p, {mirror ? w * 0.7 : 0, 0, w * 0.3, h * 0.3}, "!",
                    art::TitleStyle(h * 0.25, art::Rgb(220, 40, 40)));
      break;
    case Decor::Crow:
    case Decor::Bark:
      if (k % 2 == 0) {
        const char* word = decor == Decor::Crow ? "doodle-doo!" : "Woof!";
        art::DrawText(p, {0, 0, w, h * 0.28}, word, art::TitleStyle(h * 0.18, art::Rgb(200, 40, 30)));
      }
      break;
    case Decor::Carry:
      art::DrawFigure(p, kChick, {w * 0.38, h * 0.62, w * 0.26, h * 0.38}, {});
      break;
    case Decor::Stars:
      for (int i = 0; i < 5; ++i) {
        const double a = (i + k * 0.5) * 1.2566;
        art::Ellipse(p, w / 2 + std::cos(a) * w * 0.4, h / 2 + std::sin(a) * h * 0.4, 4, 4, art::Rgb(255, 230, 60));
      }
      art::DrawText(p, {0, 0, w, h * 0.3}, "Ouch!", art::TitleStyle(h * 0.2, art::Rgb(220, 40, 40)));
      break;
    case Decor::Cheer:
      art::DrawText(p, {0, 0, w, h * 0.2}, k % 2 ? "Thank you!" : "Peep!",
                    art::TitleStyle(h * 0.14, art::Rgb(200, 60, 30)));
      break;
    default:
      break;
  }
}

std::vector<RrFrameArt> DrawSprite(const SpriteArt& a) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < a.frames; ++f) {
    // The longest clip that shows this frame says how it looks.
    const ActorClip* clip = nullptr;
    for (int i = 0; i < a.clipCount; ++i) {
      const ActorClip& c = a.clips[i];
      if (f < c.first || f > c.last) continue;
      if (!clip || c.last - c.first > clip->last - clip->first) clip = &c;
    }
    StateLook look{-1, art::Motion::Idle, false};
    for (const StateLook& l : a.looks) {
      if (clip && l.state == clip->state) look = l;
    }
    const int first = clip ? clip->first : f;
    const int count = clip ? clip->last - clip->first + 1 : 1;
    art::Pose pose = art::Clip(look.motion, count, look.mirror)[size_t(f - first)];
    art::Picture p(a.width, a.height);
    art::Box box{0, a.height * 0.22, double(a.width), a.height * 0.78};
    if (look.decor == Decor::Wide) pose.sx *= 1.0 + 0.5 * (f - first + 1) / count;
    if (look.decor == Decor::Carry) box = {a.width * 0.1, 0, a.width * 0.8, a.height * 0.7};
    art::DrawFigure(p, *a.figure, box, pose);
    DrawDecor(p, look.decor, f - first, look.mirror);
    frames.push_back(art::SpriteFrame(p, art::ArtTarget(kStory), a.dx, a.dy));
  }
  return frames;
}

void WriteArt(DemoTree& tree, const SpriteArt& a) {
  RrSpriteArt sprite;
  sprite.frames = DrawSprite(a);
  sprite.frameDelay = a.delayMs;
  tree.Write(std::string(kHawkSceneFolder) + a.file, EncodeRr(sprite));
}

using M = art::Motion;

std::vector<SpriteArt> HawkSceneArt() {
  std::vector<SpriteArt> all;
  // The figures, standing on the ground in front of the house, the kennel,
  // the flowers and the fence (their hot spots are the layout's).
  all.push_back(Art("h-ji.rr", kCock, 27, 90, 90, 110, 220, kHawkCockClips,
                    {{0, M::Idle, true}, {1, M::Jump, true, Decor::Notice}, {2, M::Talk, true, Decor::Crow}}));
  all.push_back(Art("h-dog.rr", kFarmDog, 30, 100, 80, 90, 120, kHawkDogClips,
                    {{0, M::Idle, false},
                     {1, M::Wave, false, Decor::Notice},
                     {2, M::Jump, false},
                     {3, M::Talk, false, Decor::Bark},
                     {4, M::Walk, false},
                     {5, M::Still, false}}));
  all.push_back(Art("h-buffer.rr", art::kButterfly, 30, 70, 60, 0, 100, kHawkButterflyClips,
                    {{0, M::Fly, false},
                     {1, M::Jump, false},
                     {2, M::Idle, false},
                     {3, M::Fly, true},
                     {4, M::Wave, false},
                     {6, M::Fly, true}}));
  all.push_back(Art("h-kong.rr", kPeacock, 30, 130, 130, 0, 200, kHawkPeacockClips,
                    {{0, M::Idle, false}, {1, M::Idle, false, Decor::Wide}, {2, M::Wave, false}, {3, M::Walk, false}}));
  // The wild goose resting in the middle of the yard, and flying on.
  static constexpr ActorClip kGooseRest[] = {{0, 9, 0, 5}};
  all.push_back(Art("h-co01.rr", art::kGoose, 6, 80, 80, 980, 320, kGooseRest, {{0, M::Idle, false}}, 150));
  static constexpr ActorClip kGooseFly[] = {{0, 12, 0, 3}};
  all.push_back(Art("h-yan.rr", art::kGoose, 4, 80, 60, 0, 0, kGooseFly, {{0, M::Fly, true}}, 80));
  // The hawk high over the yard; it dives from this height at the chicks below.
  std::vector<StateLook> hawk;
  // States 0 and 2 fly left and right; the others hover, half of them facing right.
  for (int s = 0; s <= kHawkCarryState; ++s) hawk.push_back({s, M::Fly, s == 2 || (s != 0 && s % 2 == 1)});
  hawk[kHawkCarryState].decor = Decor::Carry;
  all.push_back(Art("hawk.rr", art::kHawk, kHawkFrames, 90, 60, 640, 40, kHawkClips, hawk, 120));
  all.push_back(Art("hawk02.rr", art::kHawk, kHawkPerchedFrames, 80, 85, 0, 0, kHawkClips,
                    {{18, M::Idle, false}, {19, M::Talk, false}, {20, M::Jump, false}}));
  static constexpr ActorClip kHit[] = {{0, 35, 0, 2}};
  all.push_back(Art("hawk01.rr", art::kHawk, 3, 90, 70, 0, 0, kHit, {{0, M::Jump, false, Decor::Stars}}, 100));
  // The child's dog: in the game over the yard, waiting beside the avatar's place.
  const std::vector<StateLook> dog = {{0, M::Walk, false},
                                      {1, M::Walk, false},
                                      {2, M::Walk, true},
                                      {3, M::Walk, true},
                                      {4, M::Jump, false},
                                      {5, M::Jump, true},
                                      {6, M::Idle, false},
                                      {7, M::Idle, true},
                                      {8, M::Talk, false, Decor::Bark},
                                      {9, M::Talk, true, Decor::Bark}};
  all.push_back(Art("dog.rr", kFarmDog, kHawkDogFrames, 100, 70, 640, 370, kHawkDogGameClips, dog, 80));
  all.push_back(Art("dogwait.rr", kFarmDog, kHawkDogFrames, 100, 70, 20, 0, kHawkDogGameClips, dog, 100));
  // The chicks toddle (20 px a step): slow enough for a child's dog to keep up.
  all.push_back(Art("chick.rr", kChick, kHawkChickFrames, 40, 36, 640, 400, kHawkChickClips,
                    {{0, M::Walk, false},
                     {1, M::Idle, true},
                     {2, M::Walk, true},
                     {3, M::Talk, true},
                     {4, M::Jump, false},
                     {5, M::Jump, true},
                     {6, M::Idle, false},
                     {7, M::Idle, true},
                     {8, M::Talk, false},
                     {9, M::Wave, true}},
                    220));
  // The hen and her chicks, who come to say thank you after a won game.
  all.push_back(Art("h-co02.rr", kHen, kHawkCoFrames, 90, 90, 1000, 310, kHawkCoHenClips,
                    {{0, M::Walk, false}, {1, M::Talk, false, Decor::Cheer}, {2, M::Walk, true}, {4, M::Wave, false}}));
  all.push_back(Art("h-co03.rr", kChick, kHawkCoFrames, 90, 50, 1095, 350, kHawkCoChicksClips,
                    {{0, M::Walk, false}, {1, M::Jump, false, Decor::Cheer}, {3, M::Walk, true}, {5, M::Wave, false}}));
  return all;
}

}  // namespace

void ProduceHawkScene(DemoTree& tree) {
  for (const SpriteArt& a : HawkSceneArt()) WriteArt(tree, a);
  for (const char* effect : kHawkSceneEffects) WriteDemoEffect(tree, effect, 300, 520.0);
}
