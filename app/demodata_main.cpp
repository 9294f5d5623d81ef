// velmora-demodata TREE: writes the free placeholder data tree into TREE.
#include <cstdio>
#include <cstring>

#include "demodata/generator.h"

namespace {
constexpr char kUsage[] =
    "usage: velmora-demodata TREE\n"
    "Writes a complete free placeholder data tree for Velmora into the folder TREE\n"
    "(made when missing); start the program on it with VELMORA_DATA=TREE.\n";
}

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A folder name that starts with "-" is taken for an option it is not.
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return GenerateDemoTree(argv[1]) ? 0 : 1;
}
