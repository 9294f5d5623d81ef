// What the fox-and-monkey scene opens: its world, the stone, its figures,
// its narrations and sounds; from the scene's own layout tables.
#include <string>

#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/produce_scenes2_art.h"
#include "demodata/tree.h"
#include "scenes2/fox_scene_layout.h"
#include "scenes2/monkey_game_layout.h"

using namespace scene2;
using namespace fox;

namespace {

// Fills the tree with the fox scene's bitmaps, sprites, narrations and effects, taking names and
// folders from the layout tables. ProduceFoxScene writes the two bitmaps, then walks the sprite
// table by index, then hands the sound files to WriteSounds.
std::string In(const char* folder, const char* file) { return std::string(folder) + file; }

bool DrawnForTheGame(const std::string& file) {
  for (const char* f : monkey::kSpritesDrawnForTheGame) {
    if (file == f) return true;
  }
  return false;
}

void WriteSounds(DemoTree& tree) {
  for (const Narration& n : kNarrations) WriteDemoNarration(tree, In(kFoxSoundFolder, n.file), n.text);
  for (const Narration& n : kPublicWords) WriteDemoNarration(tree, In(kPublicSoundFolder, n.file), n.text);
  WriteDemoNarration(tree, In(kHelpFolder, kHelpNarration), kHelpText);
  double pitch = 660.0;
  for (const char* e : kPublicEffects) {
    WriteDemoEffect(tree, In(kPublicEffectFolder, e), 300, pitch);
    pitch *= 1.1;
  }
  // The pitch runs on from the loop above, so the scene effects start where the public ones
  // stopped.
  for (const char* e : kSceneEffects) {
    WriteDemoEffect(tree, In(kFoxEffectFolder, e), 600, pitch);
    pitch *= 1.07;
  }
}

}  // namespace

void ProduceFoxScene(DemoTree& tree) {
  art::WriteBitmap(tree, In(kFoxSpriteFolder, kBackground), art2::FoxWorld(), DemoPaletteKind::Story);
  art::WriteBitmap(tree, In(kMonkeySpriteFolder, kStonePicture), art2::Stone(), DemoPaletteKind::Story);
  for (int i = 0; i < kFoxSpriteCount; ++i) {
    const SpriteFile& f = kSprites[i];
    if (DrawnForTheGame(f.file)) continue;  // the monkey game's producer draws it
    // The index doubles as the FoxSprite value, so kSprites must keep the enum's order. The frame
    // count is read while the arguments are evaluated, before Write stores the new sprite under
    // the same path.
    tree.Write(In(f.folder, f.file),
               art2::FoxSceneSprite(FoxSprite(i), art2::SpriteFramesWritten(tree, In(f.folder, f.file))));
  }
  WriteSounds(tree);
}
