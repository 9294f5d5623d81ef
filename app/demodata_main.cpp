// velmora-demodata TREE: writes the free placeholder data tree into TREE.
#include <cstdio>

#include "demodata/generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-demodata TREE\n");
    return 2;
  }
  return GenerateDemoTree(argv[1]) ? 0 : 1;
}
