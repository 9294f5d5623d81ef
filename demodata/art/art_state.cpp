/*
 * Keeps the art kit's one shared state, built on first use.
 */
#include "demodata/art/art_state.h"

namespace art {

ArtState& TheArtState() {
  static ArtState state;
  return state;
}

}  // namespace art
