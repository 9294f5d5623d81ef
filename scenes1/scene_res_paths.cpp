/*
 * Builds and keeps the folder-plus-file paths that scenes hand to sprite loading. One
 * function-local static holds the four tables, created on first use with every slot empty. Fill
 * gives empty slots a buffer through MakeResPath and Free drops them, so a pointer from Path or
 * PathOf is valid only until its table's next Free.
 */
#include "scenes1/scene_res_paths.h"

#include <cstring>

#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"

ResPathTable::ResPathTable(const char* folder, const char* const* files, int count)
    : folder_(folder), files_(files), slots_(size_t(count)) {}

void ResPathTable::Fill() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) slots_[i] = MakeResPath(folder_, files_[i]);
  }
}

void ResPathTable::Free() {
  for (auto& slot : slots_) slot.reset();
}

const char* ResPathTable::PathOf(const char* file) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    // A match on an unfilled slot also gives null, the same answer as an unknown file.
    if (std::strcmp(files_[i], file) == 0) return slots_[i].get();
  }
  return nullptr;
}

int ResPathTable::FilledCount() const {
  int n = 0;
  for (const auto& slot : slots_) n += slot ? 1 : 0;
  return n;
}

std::unique_ptr<char[]> MakeResPath(const char* folder, const char* name) {
  // make_unique zeroes the buffer, so its last byte still ends the string when strncpy fills all
  // the others.
  auto buffer = std::make_unique<char[]>(kResPathBufferSize);
  // The names are short; a longer one is cut at the buffer, not overrun.
  std::strncpy(buffer.get(), folder, kResPathBufferSize - 1);
  const size_t used = std::strlen(buffer.get());
  std::strncat(buffer.get(), name, kResPathBufferSize - 1 - used);
  return buffer;
}

Scenes1State& TheScenes1State() {
  static Scenes1State tables{
      {kScenePublicFolder, kPublicResFiles, kPublicResCount},
      {kHawkSceneFolder, kHawkResFiles, kHawkResCount},
      {kBearSceneFolder, kBearResFiles, kBearResCount},
      {kFrogSceneFolder, kFrogResFiles, kFrogResCount},
  };
  return tables;
}

void ResetScenes1State() {
  Scenes1State& state = TheScenes1State();
  for (ResPathTable* table : {&state.publicPaths, &state.hawk, &state.bear, &state.frog}) table->Free();
  state.bearHmCycles = 0;
}
