// The hawk, bear and frog scenes the main window creates and calls:
// Enter(window) and Frame(now) on every frame of their mode, and the
// music it restarts when it pops back to them.
#pragma once
#include "scenes1/bear_scene.h"
#include "scenes1/frog_scene.h"
#include "scenes1/hawk_scene.h"
