// The goose game plays on the middle third of the goose scene's world, so
// the scene's picture has the game's pond painted into it: water over the
// game's view from its bank line down, and the rack of six places.
#pragma once
#include "demodata/art/art.h"

void DrawGooseGamePond(art::Picture& world);
