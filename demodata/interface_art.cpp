/*
 * Supplies the shared drawing targets of the interface screens and writes their frames as encoded
 * sprites.
 */
#include "demodata/interface_art.h"

#include "demodata/tree.h"

const art::PaletteTarget& InterfaceTarget(bool keyed) {
  // Both targets are built once and last until the program ends, so callers may keep the
  // reference.
  static const art::PaletteTarget withKey = art::ArtTarget(DemoPaletteKind::Interface, true);
  static const art::PaletteTarget opaque = art::ArtTarget(DemoPaletteKind::Interface, false);
  return keyed ? withKey : opaque;
}

void WriteInterfaceSprite(DemoTree& tree, const std::string& path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt sprite;
  sprite.frames = std::move(frames);
  sprite.transparent = keyed;
  tree.Write(path, EncodeRr(sprite));
}
