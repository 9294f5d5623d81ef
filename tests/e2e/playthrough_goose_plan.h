// The goose game's plan in the playthrough: the start it was found for (the
// game's start line in the trace) and the pointer's moves, each timed from
// the start to the game step that first reads it.
#pragma once
#include <string>
#include <vector>

// Where the pointer goes, `afterMs` after the game's start.
struct GoosePointerMove {
  int afterMs, x, y;
};

namespace playthrough {

struct GoosePlan {
  std::string start;
  std::vector<GoosePointerMove> moves;
};

// Found by LearnGoosePlan on the generated tree, in the whole way.
inline GoosePlan KnownGoosePlan() { return GoosePlan{"", {}}; }

}  // namespace playthrough
