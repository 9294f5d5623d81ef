// Many narrations at once: the speech is made on several threads and the
// files written in order, so a tree full of spoken steps stays quick to make.
#pragma once
#include <string>
#include <utility>
#include <vector>

class DemoTree;

// (program path, text) pairs.
using NarrationList = std::vector<std::pair<std::string, std::string>>;
void WriteNarrations(DemoTree& tree, const NarrationList& list);
