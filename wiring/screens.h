// The program's screens above the shell, wired into the main window: the
// one place that knows every screen class.
#pragma once
#include "shell/screen_wiring.h"

const CScreenWiring& VelmoraScreens();
