/*
 * Provides one shared wiring whose routes keep their do-nothing defaults.
 */
#include "shell/screen_wiring.h"

const CScreenWiring& NoScreensAbove() {
  static const CScreenWiring none;
  return none;
}
