// The panoramas of the hawk, bear and frog scenes.
#pragma once
#include "demodata/art/art.h"

art::Picture FarmyardPanorama();
art::Picture WoodPanorama();
art::Picture PondPanorama();
