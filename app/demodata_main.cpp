// velmora-demodata [--sheet DIR] TREE: writes the free placeholder data tree
// into TREE; with --sheet, also a contact sheet per folder of it into DIR.
#include <cstdio>
#include <string>

#include "demodata/contact_sheet.h"
#include "demodata/generator.h"

namespace {
constexpr char kUsage[] =
    "usage: velmora-demodata [--sheet DIR] TREE\n"
    "Writes a complete free placeholder data tree for Velmora into the folder TREE\n"
    "(made when missing); start the program on it with VELMORA_DATA=TREE.\n"
    "--sheet DIR also writes a contact sheet of each folder of the tree into DIR.\n";
}

int main(int argc, char** argv) {
  std::string tree;
  std::string sheets;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--sheet" && i + 1 < argc) {
      sheets = argv[++i];
    } else if (tree.empty() && !arg.empty() && arg[0] != '-') {
      // A folder name that starts with "-" is taken for an option it is not.
      tree = arg;
    } else {
      usage = true;
    }
  }
  if (usage || (tree.empty() && sheets.empty())) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Only sheets asked for: the tree goes beside them.
  if (tree.empty()) tree = sheets + "/tree";
  if (!GenerateDemoTree(tree)) return 1;
  if (!sheets.empty() && !WriteContactSheets(tree, sheets)) return 1;
  return 0;
}
