// A headless run whose user resumes in the bear's wood, at its start: the
// start screen's name and game button lead straight into the wood.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "scenes1/bear_scene_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

// A user whose saved scene is the wood, at its start.
inline std::vector<uint8_t> BearUserFile() {
  std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
  userbytes::Put16(file, 16 + 62, ModeBear);  // savedMode
  userbytes::Put32(file, 16 + 56, kBearStartX);
  return file;
}

inline std::unique_ptr<ProgramRun> BearWoodRun() {
  auto run = std::make_unique<ProgramRun>();
  if (!run->HasTree()) return run;
  run->WriteUserFile(BearUserFile());
  return run;
}

// From the program's start to the wood: the intros, the name, the game button.
inline std::string ToTheBearWood() {
  return steps::kWaitThroughIntros + steps::kStopTheStartTour + steps::kFirstListedName + steps::kGameButton +
         "wait 1000\n";
}
