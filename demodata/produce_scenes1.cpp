// What the hawk, bear and frog scenes open: their panoramas, the avatar's
// and the guide's sprites with every clip their tables name, the ambient
// animations, and labelled stand-ins for the figures still to come. All of
// it from the scenes' own layout tables.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/rr_writer.h"
#include "demodata/scene_shapes.h"
#include "demodata/scenes1_figures.h"
#include "demodata/scenes1_panoramas.h"
#include "demodata/sprite_art.h"
#include "demodata/tree.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "shell/resource_paths.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

struct SceneTables {
  const char* folder;
  const SceneSprite* sprites;
  int spriteCount;
  const ActorClip* avatarClips;
  int avatarClipCount;
  const int* guideSprites;
  const int* ambient;
  int ambientCount;
};

template <int N, int M, int A, int G>
constexpr SceneTables Tables(const char* folder, const SceneSprite (&sprites)[N], const ActorClip (&clips)[M],
                             const int (&guide)[G], const int (&ambient)[A]) {
  return {folder, sprites, N, clips, M, guide, ambient, A};
}

const SceneTables kScenes[] = {
    Tables(kHawkSceneFolder, kHawkSprites, kHawkAvatarClips, kHawkGuideSprites, kHawkAmbientSprites),
    Tables(kBearSceneFolder, kBearSprites, kBearAvatarClips, kBearGuideSprites, kBearAmbientSprites),
    Tables(kFrogSceneFolder, kFrogSprites, kFrogAvatarClips, kFrogGuideSprites, kFrogAmbientSprites),
};

std::string PathOf(const SceneTables& scene, const SceneSprite& s) {
  return std::string(s.table == SceneRes::Public ? kScenePublicFolder : scene.folder) + s.file;
}

// What frame f of a sprite shows: the look of the clip that names it, and
// where in that clip it lies.
struct FramePlan {
  ClipLook look = LookStill;
  int index = 0;
  int count = 1;
};

void Plan(std::vector<FramePlan>& frames, const ActorClip& clip) {
  if (clip.last < clip.first || clip.first < 0) return;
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

MorphAnimal AnimalOf(const std::string& file) {
  if (file == "m-wu.rr") return MorphAnimal::BearCub;
  if (file == "m-fog.rr") return MorphAnimal::Frog;
  if (file == "m-hare.rr") return MorphAnimal::Hare;
  return MorphAnimal::Dog;
}

// The avatar's and the guide's sprites, planned from every scene's tables.
void WriteAvatarAndGuide(DemoTree& tree, std::map<std::string, bool>& written) {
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
      roles[path] = GuideRole(clip.sprite);
    }
  }
  for (auto& [path, frames] : avatar) {
    const std::string file = path.substr(path.rfind('\\') + 1);
    RrSpriteArt art;
    for (const FramePlan& f : frames) {
      art.frames.push_back(AvatarFrame(f.look == LookStill ? LookStandRight : f.look, f.index, f.count, AnimalOf(file)));
    }
    tree.Write(path, EncodeRr(art));
    written[path] = true;
  }
  for (auto& [path, frames] : guide) {
    RrSpriteArt art;
    for (const FramePlan& f : frames) art.frames.push_back(GuideFrame(roles[path], f.look, f.index, f.count));
    tree.Write(path, EncodeRr(art));
    written[path] = true;
  }
}

// ---- Ambient animations, drawn at their frames' world places ----

using AmbientPainter = void (*)(Canvas&, int frame, int frames);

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

void WindmillSails(Canvas& c, int f, int n) {
  const double a0 = f * 2 * 3.14159 / (n * 4);
  for (int k = 0; k < 4; ++k) {
    const double a = a0 + k * 3.14159 / 2;
    ThickLine(c, 40, 40, 40 + std::cos(a) * 36, 40 + std::sin(a) * 36, 7, c.Color(250, 250, 240));
  }
  FillEllipse(c, 40, 40, 5, 5, c.Color(90, 70, 50));
}

void Smoke(Canvas& c, int f, int n) {
  for (int k = 0; k < 3; ++k) {
    const double t = std::fmod((f + k * n / 3.0) / n, 1.0);
    FillEllipse(c, 20 + t * 14, 70 - t * 62, 6 + t * 8, 5 + t * 6, c.Color(220, 220, 225));
  }
}

void Flag(Canvas& c, int f, int) {
  c.FillRect(4, 0, 3, 50, c.Color(90, 60, 40));
  for (int x = 0; x < 30; ++x) {
    const int wave = int(std::sin(x * 0.3 + f) * 3);
    c.FillRect(7 + x, 3 + wave, 1, 16, c.Color(250, 220, 60));
  }
}

void Hen(Canvas& c, int f, int) {
  const uint8_t white = c.Color(250, 250, 245);
  const int peck = (f % 4 == 1 || f % 4 == 2) ? 10 : 0;
  FillEllipse(c, 24, 30, 16, 11, white);
  FillEllipse(c, 38, 20 + peck, 7, 7, white);
  FillEllipse(c, 38, 13 + peck, 3, 3, c.Color(220, 40, 40));
  FillPolygon(c, {{44.0, 19.0 + peck}, {50.0, 22.0 + peck}, {44.0, 24.0 + peck}}, c.Color(240, 160, 40));
  c.FillRect(20, 40, 2, 8, c.Color(240, 160, 40));
  c.FillRect(28, 40, 2, 8, c.Color(240, 160, 40));
}

void Butterfly(Canvas& c, int f, int) {
  const double open = (f % 2) ? 0.35 : 1.0;
  const int y = 20 + int(std::sin(f) * 6);
  FillEllipse(c, 20 - 9 * open, y - 4, 9 * open, 8, c.Color(250, 140, 40));
  FillEllipse(c, 20 + 9 * open, y - 4, 9 * open, 8, c.Color(250, 140, 40));
  FillEllipse(c, 20 - 7 * open, y + 6, 6 * open, 5, c.Color(250, 200, 60));
  FillEllipse(c, 20 + 7 * open, y + 6, 6 * open, 5, c.Color(250, 200, 60));
  c.FillRect(19, y - 8, 2, 18, c.Color(40, 30, 30));
}

void Leaves(Canvas& c, int f, int n) {
  for (int k = 0; k < 4; ++k) {
    const double t = std::fmod((f + k * n / 4.0) / n, 1.0);
    FillEllipse(c, 20 + k * 18 + std::sin(t * 9) * 8, 6 + t * 150, 5, 3, c.Color(220, 150, 40));
  }
}

void Bird(Canvas& c, int f, int n) {
  const int x = f * 80 / n;
  const int wing = (f % 2) ? -6 : 6;
  ThickLine(c, x + 2, 20, x + 10, 20 + wing, 3, c.Color(40, 40, 60));
  ThickLine(c, x + 10, 20 + wing, x + 18, 20, 3, c.Color(40, 40, 60));
}

void Ripples(Canvas& c, int f, int n) {
  for (int k = 0; k < 3; ++k) {
    const double t = std::fmod((f + k * n / 3.0) / n, 1.0);
    const double rx = 10 + t * 40;
    const uint8_t light = c.Color(200, 230, 250);
    for (int a = 0; a < 40; ++a) {
      const double ang = a * 3.14159 * 2 / 40;
      c.Set(int(60 + k * 90 + std::cos(ang) * rx), int(20 + std::sin(ang) * rx * 0.25), light);
    }
  }
}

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
    RrSpriteArt art;
    for (int f = 0; f < a.frames; ++f) {
      Canvas c(a.width, a.height, kStory);
      a.paint(c, f, a.frames);
      art.frames.push_back(RrFrameArt{c.Width(), c.Height(), a.worldX, a.y, c.Pixels()});
    }
    art.frameDelay = 120;
    const SceneTables& scene = kScenes[a.scene];
    const std::string path = PathOf(scene, scene.sprites[a.sprite]);
    tree.Write(path, EncodeRr(art));
    written[path] = true;
  }
}

}  // namespace

void ProduceFirstSeriesScenes(DemoTree& tree) {
  tree.WriteBitmap(std::string(kHawkSceneFolder) + kHawkPanorama, FarmyardPanorama());
  tree.WriteBitmap(std::string(kBearSceneFolder) + kBearPanorama, WoodPanorama());
  tree.WriteBitmap(std::string(kFrogSceneFolder) + kFrogPanorama, PondPanorama());

  std::map<std::string, bool> written;
  written[kMenuDisableSprite.Path()] = true;  // the main window's producer writes it
  WriteAvatarAndGuide(tree, written);
  WriteAmbient(tree, written);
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
