// velmora-demodata [--sheet DIR] TREE: writes the free placeholder data tree
// into TREE; with --sheet, also a contact sheet per folder of it into DIR.
#include <cstdio>
#include <string>

#include "demodata/contact_sheet.h"
#include "demodata/generator.h"

int main(int argc, char** argv) {
  std::string tree;
  std::string sheets;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sheet" && i + 1 < argc) {
      sheets = argv[++i];
    } else if (tree.empty() && !arg.empty() && arg[0] != '-') {
      tree = arg;
    } else {
      usage = true;
    }
  }
  if (usage || (tree.empty() && sheets.empty())) {
    std::fprintf(stderr, "usage: velmora-demodata [--sheet DIR] TREE\n");
    return 2;
  }
  // Only sheets asked for: the tree goes beside them.
  if (tree.empty()) tree = sheets + "/tree";
  if (!GenerateDemoTree(tree)) return 1;
  if (!sheets.empty() && !WriteContactSheets(tree, sheets)) return 1;
  return 0;
}
