// The generated data tree the tests read. CTest generates it once per test
// run (the fixture that sets VELMORA_TEST_TREE); a test binary started by
// hand generates one of its own, once. No test writes into it: a test that
// changes the tree works on a copy.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace testtree {

// The folder of the tree, empty when it could not be made.
inline const std::string& Shared() {
  static const std::string path = [] {
    if (const char* given = std::getenv("VELMORA_TEST_TREE"); given && *given) return std::string(given);
    static TempDir own;
    const std::string tree = own / "tree";
    const std::string cmd = std::string(VELMORA_DEMODATA_BINARY) + " '" + tree + "' >/dev/null";
    return std::system(cmd.c_str()) == 0 ? tree : std::string();
  }();
  return path;
}

// Copies the tree to `to` (which must not exist yet) for a test that
// changes it.
inline bool CopyTo(const std::string& to) {
  if (Shared().empty()) return false;
  std::error_code ec;
  std::filesystem::copy(Shared(), to, std::filesystem::copy_options::recursive, ec);
  return !ec;
}

}  // namespace testtree
