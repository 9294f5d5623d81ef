// The wood's figures, drawn from the clips the scene's layout names: the
// bee in its tree, the bear by its cave, the crow on its branch, the ant,
// the squirrel, the butterflies and birds passing by, the apples swaying
// in a row, the bear's happy notes and the ferns in front of everything.
#include <algorithm>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/bear_game_art.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/scenes1_panels.h"
#include "demodata/tree.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/bear_story_layout.h"

namespace {

// Every sprite written here is matched to this one palette, so figures, passers and layers share
// their colours.
constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

const art::Figure kBee{"\U0001F41D", art::Rgb(250, 200, 40), 0.5, 0.6, 0.0, 0.5, 0.35, 0.3};
const art::Figure kAnt{"\U0001F41C", art::Rgb(120, 50, 30)};
const art::Figure kCrow{"\U0001F426", art::Rgb(50, 50, 64), 0.3, 0.4, 0.12, 0.55, 0.5, 0.3};

// Left and right looks fall together here, because only the kind of movement is taken from the
// clip, not its side. Any look not listed gives a still figure.
art::Motion MotionOf(ClipLook look) {
  switch (look) {
    case LookWalkLeft:
    case LookWalkRight:
      return art::Motion::Walk;
    case LookTalkLeft:
    case LookTalkRight:
      return art::Motion::Talk;
    case LookWave:
    case LookPointLeft:
    case LookPointRight:
      return art::Motion::Wave;
    case LookCheer:
    case LookJump:
      return art::Motion::Jump;
    case LookFlyLeft:
    case LookFlyRight:
      return art::Motion::Fly;
    case LookStandLeft:
    case LookStandRight:
      return art::Motion::Idle;
    default:
      return art::Motion::Still;
  }
}

// One pose per frame of the sprite, from the clip that names the frame.
std::vector<art::Pose> PosesOf(const ActorClip* clips, int count, int sprite, art::Motion override, bool useOverride) {
  // The sprite needs as many frames as the highest last frame of its clips plus one, whatever
  // order the clips come in. With none for this sprite the result is empty.
  int frames = 0;
  for (int i = 0; i < count; ++i) {
    if (clips[i].sprite == sprite) frames = std::max(frames, clips[i].last + 1);
  }
  // Frames that no clip covers keep the default pose, so frame numbers still match the clips.
  std::vector<art::Pose> poses(static_cast<size_t>(frames));
  for (int i = 0; i < count; ++i) {
    const ActorClip& c = clips[i];
    // A clip whose last frame lies before its first would ask for zero or fewer poses.
    if (c.sprite != sprite || c.last < c.first) continue;
    const art::Motion m = useOverride ? override : MotionOf(c.look);
    // Each clip starts its motion afresh: frames 4 to 7 ask for four poses, and pose 0 lands on
    // frame 4. Where clips overlap, the later one in the table wins.
    const std::vector<art::Pose> clip = art::Clip(m, c.last - c.first + 1);
    for (int f = c.first; f <= c.last; ++f) poses[size_t(f)] = clip[size_t(f - c.first)];
  }
  return poses;
}

// Holds pointers only, so the figure and the clip table must outlive the entry; the ones used here
// are constants.
struct FigureArt {
  const char* file;
  const art::Figure* figure;
  const ActorClip* clips;
  int clipCount;
  int sprite;
  int width;
  int height;
  int dx;
  int dy;
};

// The clip count is deduced from the array, so it cannot drift from the table's length.
template <int N>
FigureArt Art(const char* file, const art::Figure& figure, const ActorClip (&clips)[N], int sprite, int w, int h,
              int dx, int dy) {
  return {file, &figure, clips, N, sprite, w, h, dx, dy};
}

std::string OwnPath(const char* file) { return std::string(kBearSceneFolder) + file; }

// A figure that passes through: the same drawing moving across its frame.
void WritePasser(DemoTree& tree, const char* file, const art::Figure& figure, int frames, int dx, int dy, bool flying) {
  // The last argument is the one the walker's right-facing rows set, which suits a drawing that
  // moves rightwards.
  std::vector<art::Pose> poses = art::Clip(flying ? art::Motion::Fly : art::Motion::Walk, frames, true);
  std::vector<art::Picture> pictures;
  for (int f = 0; f < frames; ++f) {
    art::Picture p(260, 90);
    // With 16 frames each step is 12.5 px, so the last frame starts at 197.5 and its 44 px box
    // ends at 241.5, inside the 260 px picture.
    const double x = 10 + f * 200.0 / frames;
    art::DrawFigure(p, figure, {x, 20 + (f % 3) * 6.0, 44, 44}, poses[size_t(f)]);
    pictures.push_back(std::move(p));
  }
  WriteBearSprite(tree, file, art::SpriteFrames(pictures, art::ArtTarget(kStory), dx, dy), 120);
}

// The two layers differ only in file name and seed. Adding or moving a draw from the generator
// changes everything drawn after it.
void WriteLayer(DemoTree& tree, const char* file, uint32_t seed) {
  art::Picture p(260, 130);
  art::Random r(seed);
  for (int k = 0; k < 7; ++k) {
    const double x = r.Range(10, 250);
    art::DrawBush(p, x, 130, r.Range(60, 110), k % 2 ? art::kGrassDark : art::Rgb(40, 100, 40));
  }
  for (int k = 0; k < 5; ++k) {
    const double x = r.Range(20, 240);
    // The braces evaluate left to right, so the two random draws come in a fixed order.
    art::Line(p, {x, 130}, {x + r.Range(-30, 30), r.Range(20, 60)}, art::Rgb(60, 130, 50), 5);
  }
  art::WriteSprite(tree, OwnPath(file), {art::SpriteFrame(p, art::ArtTarget(kStory))});
}

}  // namespace

void WriteBearFigureArt(DemoTree& tree, std::map<std::string, bool>& written) {
  // The two ant files share a figure and a clip table; the sprite number picks which clips, and so
  // which frames, each gets.
  const FigureArt figures[] = {
      Art("h-bee.rr", kBee, kBeeClips, 19, 70, 70, 0, 0),
      Art("bear.rr", art::kBear, kBearClips, 23, 200, 210, 40, 190),
      Art("h-wu.rr", kCrow, kWuClips, 22, 90, 90, 0, 60),
      Art("h-ant01.rr", kAnt, kAntClips, 20, 60, 50, 0, 330),
      Art("h-ant02.rr", kAnt, kAntClips, 21, 60, 50, 0, 330),
      Art("mi02.rr", art::kSquirrel, kMi02Clips, 25, 80, 80, 0, 150),
  };
  for (const FigureArt& a : figures) {
    // Compares addresses, which works because Art keeps a pointer to the very constant it was
    // given.
    const bool flies = a.figure == &kBee || a.figure == &kCrow;
    // Only the bee is made to fly in all its clips; for the others the Fly argument is ignored and
    // each clip's look decides.
    std::vector<art::Pose> poses = PosesOf(a.clips, a.clipCount, a.sprite, art::Motion::Fly, a.figure == &kBee);
    if (flies) {
      for (art::Pose& p : poses) p.wings = true;
    }
    art::WriteFigureSprite(tree, OwnPath(a.file), *a.figure, a.width, a.height, poses, kStory, a.dx, a.dy);
    written[OwnPath(a.file)] = true;
  }
  WritePasser(tree, "mi01.rr", art::kButterfly, 16, 120, 90, true);
  WritePasser(tree, "mi03.rr", art::kBird, 16, 120, 40, true);
  // Apples swaying on their twigs, in a row of three.
  art::WriteFigureSprite(tree, OwnPath("s2-3y.rr"), art::kApple, 40, 50, art::Clip(art::Motion::Wave, 8), kStory, 0, 0);
  // The bear's happy notes.
  art::WriteFigureSprite(tree, OwnPath("hm.rr"), art::kMusic, 60, 60, art::Clip(art::Motion::Jump, 8), kStory, 0, 130);
  WriteLayer(tree, "b-lay01.rr", 21);
  WriteLayer(tree, "b-lay02.rr", 22);
  // The writers called after the loop do not fill in `written` themselves, so a file added there
  // must be listed here too.
  for (const char* file : {"mi01.rr", "mi03.rr", "s2-3y.rr", "hm.rr", "b-lay01.rr", "b-lay02.rr"}) {
    written[OwnPath(file)] = true;
  }
}

void WriteBearStoryArt(DemoTree& tree, std::map<std::string, bool>& written) {
  const art::Figure* choices[] = {&kCrow, &art::kBear};
  WriteSceneChoicePanel(tree, written, OwnPath(kBearChoiceSprite), kBearChoices,
                        int(sizeof kBearChoices / sizeof kBearChoices[0]), choices);
  // The lines are gathered first and handed over in one call. Neither they nor the two effects
  // below are noted in `written` here.
  NarrationList speech;
  for (const BearNarrationText& n : kBearNarrationTexts) {
    speech.emplace_back(std::string(kBearNarrationFolder) + n.file, n.text);
  }
  WriteNarrations(tree, speech);
  WriteDemoEffect(tree, kBearMorphSound, 700, 520.0);
  WriteDemoEffect(tree, kBearSongSound, 1500, 392.0);
}
