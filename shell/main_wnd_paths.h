// Names for the rows of the main window's resource path table.
#pragma once

enum ResourcePathIndex {
  kPathFirstSharedSprite = 3,  // shared sprite i is row 3 + i
  kPathCursorBitmap = 20,
  kPathStoryPalette = 21,
  kPathInterfacePalette = 22,
  kPathEditSurface = 23,
  kPathFirstVideo = 24,
};

inline int SharedSpritePathIndex(int sprite) { return kPathFirstSharedSprite + sprite; }
