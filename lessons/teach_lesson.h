// One folding lesson as "Teach.ini" describes it: the names of its
// pictures, video and sounds, its steps' frame counts, and the pictures
// loaded while the lesson screen is visited.
#pragma once
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/surface.h"

// Paths are empty when the file did not give them ("absent").
struct TeachLesson {
  std::string stepTilesPath;
  std::string nameSoundPath;  // without ".wav"
  std::unique_ptr<CSprite> stepTiles;
  std::array<std::string, 2> printFile;  // "NULL" names no file
  std::string stepVideoPath;
  std::string stepPanelPath;
  std::unique_ptr<CSprite> stepPanel;
  std::string endPicturesPath;
  std::unique_ptr<CSprite> endPictures;
  std::string endImagePath;
  std::unique_ptr<plat::Surface> endImage;
  std::string endSoundPath;  // without ".wav"
  std::string thumbnailsPath;
  std::unique_ptr<CSprite> thumbnails;
  std::vector<std::string> stepSoundPaths;  // stepCount + 1 once read, each without ".wav"
  std::vector<std::string> stepPrintFiles;  // 5 once read
  int stepCount = 0;
  std::vector<int> stepFrames;  // stepCount once read

  // The objects loaded for a visit go; the names stay.
  void ReleaseLoaded();
  // The frames of steps 0 .. i: the first frame after step i; 0 for i < 0.
  int FramesThrough(int step) const;
  int FrameCount(int step) const { return step >= 0 && step < int(stepFrames.size()) ? stepFrames[size_t(step)] : 0; }
  // The number of step tiles (0 when the sprite is absent or empty).
  int TileCount() const;
  // The end page exists exactly when its sprite was loaded.
  bool HasEndPage() const { return endPictures != nullptr; }
};

// True when `path` names nothing: exactly "NULL" (or absent).
inline bool IsNullName(const std::string& path) { return path.empty() || path == "NULL"; }
// Whether the first four characters, upper-cased, are "NULL".
inline bool BeginsWithNull(const std::string& s) {
  static const char kNull[] = "NULL";
  if (s.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if (std::toupper(static_cast<unsigned char>(s[i])) != kNull[i]) return false;
  }
  return true;
}
// A sound path with ".wav" appended.
inline std::string WavOf(const std::string& path) { return path + ".wav"; }
