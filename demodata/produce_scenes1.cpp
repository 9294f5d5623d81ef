// What the hawk, bear and frog scenes open: their panoramas, the avatar's
// and the guide's sprites with every clip their tables name, the ambient
// animations, and labelled stand-ins for the figures still to come. All of
// it from the scenes' own layout tables.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/bear_game_art.h"
#include "demodata/generator.h"
#include "demodata/rr_writer.h"
#include "demodata/scenes1_figures.h"
#include "demodata/scenes1_panels.h"
#include "demodata/scenes1_panoramas.h"
#include "demodata/sprite_art.h"
#include "demodata/tree.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "shell/resource_paths.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

// Borrowed pointers into the layout headers' arrays; nothing here owns or copies them.
struct SceneTables {
  const char* folder;
  const SceneSprite* sprites;
  int spriteCount;
  const ActorClip* avatarClips;
  int avatarClipCount;
  // Maps a guide clip's sprite number to an index in sprites. It has no count because kGuideClips
  // alone supplies the numbers, so each scene's list must cover all of those.
  const int* guideSprites;
  const int* ambient;
  int ambientCount;
};

// The array sizes are deduced from the arguments, so the stored counts follow the tables when a
// row is added.
template <int N, int M, int A, int G>
constexpr SceneTables Tables(const char* folder, const SceneSprite (&sprites)[N], const ActorClip (&clips)[M],
                             const int (&guide)[G], const int (&ambient)[A]) {
  return {folder, sprites, N, clips, M, guide, ambient, A};
}

// AmbientArt refers to these by position (0 hawk, 1 bear, 2 frog), so reordering them means
// renumbering kAmbient.
const SceneTables kScenes[] = {
    Tables(kHawkSceneFolder, kHawkSprites, kHawkAvatarClips, kHawkGuideSprites, kHawkAmbientSprites),
    Tables(kBearSceneFolder, kBearSprites, kBearAvatarClips, kBearGuideSprites, kBearAmbientSprites),
    Tables(kFrogSceneFolder, kFrogSprites, kFrogAvatarClips, kFrogGuideSprites, kFrogAmbientSprites),
};

// A public sprite gives the same path in every scene, which is what lets the plans and the
// "written" map treat it as one file.
std::string PathOf(const SceneTables& scene, const SceneSprite& s) {
  return std::string(s.table == SceneRes::Public ? kScenePublicFolder : scene.folder) + s.file;
}

// What frame f of a sprite shows: the look of the clip that names it, and
// where in that clip it lies.
struct FramePlan {
  // The defaults mark a frame that no clip has claimed.
  ClipLook look = LookStill;
  int index = 0;
  int count = 1;
};

// The longest clip wins a frame, whatever order the clips come in; between equal lengths the first
// stays. With clips 4..9 and 6..6, frame 6 is shown as index 2 of 6. A single-frame clip counts
// only where nothing else has claimed the frame.
void Plan(std::vector<FramePlan>& frames, const ActorClip& clip) {
  if (clip.last < clip.first || clip.first < 0) return;
  // Grows and never shrinks, so the list reaches the highest frame named by any clip. This comes
  // before the look is tested, so a still clip also gets its frames.
  if (frames.size() < size_t(clip.last) + 1) frames.resize(size_t(clip.last) + 1);
  const int n = clip.last - clip.first + 1;
  for (int f = clip.first; f <= clip.last; ++f) {
    FramePlan& plan = frames[size_t(f)];
    // A held single frame shows what the longer clip around it shows.
    if (plan.look != LookStill && (n == 1 || plan.count >= n)) continue;
    if (clip.look == LookStill) continue;
    plan = {clip.look, f - clip.first, n};
  }
}

// Exact file names only; any other avatar file is given the dog.
MorphAnimal AnimalOf(const std::string& file) {
  if (file == "m-wu.rr") return MorphAnimal::BearCub;
  if (file == "m-fog.rr") return MorphAnimal::Frog;
  if (file == "m-hare.rr") return MorphAnimal::Hare;
  return MorphAnimal::Dog;
}

// The avatar's and the guide's sprites, planned from every scene's tables.
void WriteAvatarAndGuide(DemoTree& tree, std::map<std::string, bool>& written) {
  // Everything is collected before anything is drawn, because several scenes may name clips in the
  // same file and a sprite written per scene would lack the others' frames.
  std::map<std::string, std::vector<FramePlan>> avatar;
  std::map<std::string, std::vector<FramePlan>> guide;
  std::map<std::string, GuideRole> roles;
  for (const SceneTables& scene : kScenes) {
    for (int i = 0; i < scene.avatarClipCount; ++i) {
      const ActorClip& clip = scene.avatarClips[i];
      Plan(avatar[PathOf(scene, scene.sprites[clip.sprite])], clip);
    }
    for (const ActorClip& clip : kGuideClips) {
      const std::string path = PathOf(scene, scene.sprites[scene.guideSprites[clip.sprite]]);
      Plan(guide[path], clip);
      // The clip's sprite number is cast straight to a role, so GuideRole's values must follow the
      // order of the guideSprites lists.
      roles[path] = GuideRole(clip.sprite);
    }
  }
  for (auto& [path, frames] : avatar) {
    // Without a backslash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string file = path.substr(path.rfind('\\') + 1);
    RrSpriteArt sprite;
    for (const FramePlan& f : frames) {
      // Frames left unclaimed, such as gaps between clips, show the avatar standing to the right.
      // The guide's painter below gets LookStill unchanged.
      sprite.frames.push_back(
          AvatarFrame(f.look == LookStill ? LookStandRight : f.look, f.index, f.count, AnimalOf(file)));
    }
    tree.Write(path, EncodeRr(sprite));
    written[path] = true;
  }
  for (auto& [path, frames] : guide) {
    RrSpriteArt sprite;
    for (const FramePlan& f : frames) sprite.frames.push_back(GuideFrame(roles[path], f.look, f.index, f.count));
    tree.Write(path, EncodeRr(sprite));
    written[path] = true;
  }
}

// ---- Ambient animations, drawn at their frames' world places ----

using AmbientPainter = void (*)(art::Picture&, int frame, int frames);

// One row per animation. The width and height are the canvas the painter's fixed coordinates are
// made for, so change them together.
struct AmbientArt {
  int scene;   // in kScenes
  int sprite;  // in that scene's sprite list
  int frames;
  int width;
  int height;
  int worldX;
  int y;
  AmbientPainter paint;
};

void WindmillSails(art::Picture& c, int f, int n) {
  // The whole loop is only a quarter turn: four equal sails look the same after 90 degrees, so the
  // last frame runs on into the first. With 8 frames each step is 11.25 degrees.
  const double a0 = f * 2 * 3.14159 / (n * 4);
  for (int k = 0; k < 4; ++k) {
    const double a = a0 + k * 3.14159 / 2;
    art::Line(c, {40, 40}, {40 + std::cos(a) * 36, 40 + std::sin(a) * 36}, art::Rgb(250, 250, 240), 7);
  }
  art::Ellipse(c, 40, 40, 5, 5, art::Rgb(90, 70, 50));
}

void Smoke(art::Picture& c, int f, int n) {
  for (int k = 0; k < 3; ++k) {
    // Three puffs share one path, a third of the loop apart; fmod sends a puff back to the bottom.
    // With 12 frames, puff 1 starts at t = 0.33 and begins again at frame 8.
    const double t = std::fmod((f + k * n / 3.0) / n, 1.0);
    art::Ellipse(c, 20 + t * 14, 70 - t * 62, 6 + t * 8, 5 + t * 6, art::Rgb(220, 220, 225));
  }
}

void Flag(art::Picture& c, int f, int) {
  art::FillBox(c, {double(4), double(0), double(3), double(50)}, art::Rgb(90, 60, 40));
  for (int x = 0; x < 30; ++x) {
    // Each one-pixel column is shifted by the wave. A frame adds one radian, so six frames come
    // close to the 6.28 of a full wave and the loop nearly closes.
    const int wave = int(std::sin(x * 0.3 + f) * 3);
    art::FillBox(c, {double(7 + x), double(3 + wave), double(1), double(16)}, art::Rgb(250, 220, 60));
  }
}

void Hen(art::Picture& c, int f, int) {
  const art::Colour white = art::Rgb(250, 250, 245);
  // The head is down in the middle two of every four frames, so 8 frames hold two pecks.
  const int peck = (f % 4 == 1 || f % 4 == 2) ? 10 : 0;
  art::Ellipse(c, 24, 30, 16, 11, white);
  art::Ellipse(c, 38, 20 + peck, 7, 7, white);
  art::Ellipse(c, 38, 13 + peck, 3, 3, art::Rgb(220, 40, 40));
  art::Polygon(c, {{44.0, 19.0 + peck}, {50.0, 22.0 + peck}, {44.0, 24.0 + peck}}, art::Rgb(240, 160, 40));
  art::FillBox(c, {double(20), double(40), double(2), double(8)}, art::Rgb(240, 160, 40));
  art::FillBox(c, {double(28), double(40), double(2), double(8)}, art::Rgb(240, 160, 40));
}

void Butterfly(art::Picture& c, int f, int) {
  // Centre and radius shrink together, which keeps the upper wings' inner edges on the body at x
  // 20: half closed, 16.85 + 3.15 is still 20.
  const double open = (f % 2) ? 0.35 : 1.0;
  const int y = 20 + int(std::sin(f) * 6);
  art::Ellipse(c, 20 - 9 * open, y - 4, 9 * open, 8, art::Rgb(250, 140, 40));
  art::Ellipse(c, 20 + 9 * open, y - 4, 9 * open, 8, art::Rgb(250, 140, 40));
  art::Ellipse(c, 20 - 7 * open, y + 6, 6 * open, 5, art::Rgb(250, 200, 60));
  art::Ellipse(c, 20 + 7 * open, y + 6, 6 * open, 5, art::Rgb(250, 200, 60));
  art::FillBox(c, {double(19), double(y - 8), double(2), double(18)}, art::Rgb(40, 30, 30));
}

void Leaves(art::Picture& c, int f, int n) {
  for (int k = 0; k < 4; ++k) {
    // The leaves start a quarter of the loop apart, at frames 0, 4, 8 and 12 of 16, so the fall
    // never pauses.
    const double t = std::fmod((f + k * n / 4.0) / n, 1.0);
    art::Ellipse(c, 20 + k * 18 + std::sin(t * 9) * 8, 6 + t * 150, 5, 3, art::Rgb(220, 150, 40));
  }
}

void Bird(art::Picture& c, int f, int n) {
  // Crosses 80 pixels in one loop; in the last of 12 frames x is 73.3 and the far wing tip 91.3,
  // still within the 100-pixel canvas.
  const double x = f * 80.0 / n;
  const double wing = (f % 2) ? -6 : 6;
  art::Line(c, {x + 2, 20}, {x + 10, 20 + wing}, art::Rgb(40, 40, 60), 3);
  art::Line(c, {x + 10, 20 + wing}, {x + 18, 20}, art::Rgb(40, 40, 60), 3);
}

void Ripples(art::Picture& c, int f, int n) {
  for (int k = 0; k < 3; ++k) {
    const double t = std::fmod((f + k * n / 3.0) / n, 1.0);
    const double rx = 10 + t * 40;
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    cairo_translate(cr, 60 + k * 90, 20);
    cairo_scale(cr, rx, rx * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159);
    // Restored before the stroke: the path keeps its flattened shape, while the pen is back to an
    // even 2 pixels. Stroked under the scale, the line would be stretched with the ellipse.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 1.0 - t * 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// The scene number and the ambient list in a row must belong to the same scene, since the sprite
// index is looked up in that scene's table.
const AmbientArt kAmbient[] = {
    {0, kHawkAmbientSprites[0], 8, 80, 80, 1800, 130, WindmillSails},
    {0, kHawkAmbientSprites[1], 12, 60, 80, 140, 40, Smoke},
    {0, kHawkAmbientSprites[2], 6, 40, 56, 866, 40, Flag},
    {0, kHawkAmbientSprites[3], 8, 56, 50, 1060, 350, Hen},
    {0, kHawkAmbientSprites[4], 6, 40, 40, 1330, 290, Butterfly},
    {1, kBearAmbientSprites[0], 16, 100, 170, 980, 60, Leaves},
    {1, kBearAmbientSprites[1], 12, 100, 40, 1200, 60, Bird},
    {2, kFrogAmbientSprites[0], 12, 300, 40, 900, 330, Ripples},
};

void WriteAmbient(DemoTree& tree, std::map<std::string, bool>& written) {
  for (const AmbientArt& a : kAmbient) {
    RrSpriteArt sprite;
    for (int f = 0; f < a.frames; ++f) {
      art::Picture c(a.width, a.height);
      a.paint(c, f, a.frames);
      // The painters draw from their own canvas corner; the world place goes in as the frame's
      // offsets.
      sprite.frames.push_back(art::SpriteFrame(c, art::ArtTarget(kStory), a.worldX, a.y));
    }
    sprite.frameDelay = 120;
    const SceneTables& scene = kScenes[a.scene];
    const std::string path = PathOf(scene, scene.sprites[a.sprite]);
    tree.Write(path, EncodeRr(sprite));
    written[path] = true;
  }
}

}  // namespace

void ProduceFirstSeriesScenes(DemoTree& tree) {
  art::WriteBitmap(tree, std::string(kHawkSceneFolder) + kHawkPanorama, FarmyardPanorama(), kStory);
  art::WriteBitmap(tree, std::string(kBearSceneFolder) + kBearPanorama, WoodPanorama(), kStory);
  art::WriteBitmap(tree, std::string(kFrogSceneFolder) + kFrogPanorama, PondPanorama(), kStory);

  std::map<std::string, bool> written;
  // Marked although nothing is written here, so the loop at the end leaves that file alone.
  written[kMenuDisableSprite.Path()] = true;  // the main window's producer writes it
  WriteAvatarAndGuide(tree, written);
  WriteAmbient(tree, written);
  WriteBearGameArt(tree, written);
  WriteBearFigureArt(tree, written);
  WriteBearStoryArt(tree, written);
  WriteScenePanels(tree, written);
  // Every other sprite a scene loads: a labelled stand-in until its figure comes.
  for (const SceneTables& scene : kScenes) {
    for (int i = 0; i < scene.spriteCount; ++i) {
      const std::string path = PathOf(scene, scene.sprites[i]);
      if (written[path]) continue;
      WriteDemoSprite(tree, path, 8, 48, 48, kStory);
      written[path] = true;
    }
  }
}
