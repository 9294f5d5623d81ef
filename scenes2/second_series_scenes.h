// The second-series screens the main window runs: the fox-and-monkey
// scene, the goose scene and their two mini games.
#pragma once

#include "scenes2/fox_scene.h"
#include "scenes2/goose_scene.h"
#include "scenes2/goose_game.h"
#include "scenes2/monkey_game.h"
