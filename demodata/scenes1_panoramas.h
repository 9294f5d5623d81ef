// The panoramas of the hawk, bear and frog scenes.
#pragma once
#include "demodata/canvas.h"

Canvas FarmyardPanorama();
Canvas WoodPanorama();
Canvas PondPanorama();
