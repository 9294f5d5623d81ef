// The path tables of the hawk, bear and frog scenes: one for the sprites
// the three share and one for each scene's own files, each slot a buffer
// holding folder and file name. The scene constructors fill them and the
// destructors free them; every visit's LoadSprites reads them.
#pragma once
#include <memory>
#include <vector>

#include "scenes1/first_series_layout.h"

class ResPathTable {
 public:
  ResPathTable(const char* folder, const char* const* files, int count);

  // Fills the slots that are still empty, so the first scene built fills
  // the shared table and the later ones find it filled.
  void Fill();
  // Empties every slot; a second call finds nothing to free.
  void Free();

  int Count() const { return int(slots_.size()); }
  const char* File(int slot) const { return files_[slot]; }
  // The slot's path, or null while the table is not filled.
  const char* Path(int slot) const { return slots_[size_t(slot)].get(); }
  // The path of the first slot naming `file`, or null.
  const char* PathOf(const char* file) const;
  int FilledCount() const;

 private:
  const char* folder_;
  const char* const* files_;
  std::vector<std::unique_ptr<char[]>> slots_;
};

// A new buffer of kResPathBufferSize bytes holding folder + name.
std::unique_ptr<char[]> MakeResPath(const char* folder, const char* name);

// The first-series scenes' process-wide state in one place: their four
// path tables. Tests start from empty tables with ResetScenes1State().
struct Scenes1State {
  ResPathTable publicPaths;
  ResPathTable hawk;
  ResPathTable bear;
  ResPathTable frog;
  int bearHmCycles = 0;  // the bear's "hm" cycles shown in this run
};
Scenes1State& TheScenes1State();
void ResetScenes1State();

inline ResPathTable& PublicResPaths() { return TheScenes1State().publicPaths; }
inline ResPathTable& HawkResPaths() { return TheScenes1State().hawk; }
inline ResPathTable& BearResPaths() { return TheScenes1State().bear; }
inline ResPathTable& FrogResPaths() { return TheScenes1State().frog; }

// The scenes' own names for filling and freeing them.
inline void LoadPublicResPaths() { PublicResPaths().Fill(); }
inline void FreePublicResPaths() { PublicResPaths().Free(); }
inline void LoadHawkResPaths() { HawkResPaths().Fill(); }
inline void FreeHawkResPaths() { HawkResPaths().Free(); }
inline void LoadBearResPaths() { BearResPaths().Fill(); }
inline void FreeBearResPaths() { BearResPaths().Free(); }
inline void LoadFrogResPaths() { FrogResPaths().Fill(); }
inline void FreeFrogResPaths() { FrogResPaths().Free(); }
