// Scratch folders and trace capture for the engine's file tests.
#pragma once
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"
