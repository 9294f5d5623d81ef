/*
 * Holds each lesson as a list of folding steps and derives the rest from it: the side of the paper
 * that starts up, the frame count of a step, and whether it is silent. The steps are shared
 * constants in the coordinates of one 240 x 180 picture, so a move fits only a sheet in the state
 * that the earlier steps leave. Each step also carries a key, which PhraseText turns into its
 * sentence.
 */
#include "demodata/lesson_recipes.h"

#include <algorithm>
#include <cstring>

#include "demodata/canvas.h"

namespace {

// The sheet: a diamond (or a square) around (120, 90) of the 240 x 180 video.
constexpr double kCx = 120;
constexpr double kCy = 90;
// Half the diagonal: 120 + 70 and 90 - 70 give the right corner's x of 190 and the top corner's y
// of 20. The moves below spell these corners out, so a change here must be carried into them.
constexpr double kDiamond = 70;
// Half the side: 120 - 62 = 58 and 90 - 62 = 28 give the top left corner that the square moves
// use.
constexpr double kSquare = 62;

// The first two points set the crease; the third lies on the part that moves and so tells which
// side is folded over. In kTopDown the crease is y = 90 and the top corner (120, 20) lands on
// (120, 160).
FoldStep Valley(double ax, double ay, double bx, double by, double mx, double my) {
  return FoldStep{FoldMove::Valley, {ax, ay}, {bx, by}, {mx, my}};
}

// Diamond moves: top (120, 20), right (190, 90), bottom (120, 160), left (50, 90).
const StepRecipe kTopDown{Valley(40, 90, 200, 90, 120, 20), "top_down"};
const StepRecipe kBottomUp{Valley(40, 90, 200, 90, 120, 160), "bottom_up"};
const StepRecipe kEarDownLeft{Valley(95, 90, 78, 128, 50, 90), "ear_down_left"};
const StepRecipe kEarDownRight{Valley(145, 90, 162, 128, 190, 90), "ear_down_right"};
const StepRecipe kEarUpLeft{Valley(92, 90, 70, 62, 50, 90), "ear_up_left"};
const StepRecipe kEarUpRight{Valley(148, 90, 170, 62, 190, 90), "ear_up_right"};
// The tip at y = 160 turns over the crease at 138 and ends at 116.
const StepRecipe kTipUp{Valley(95, 138, 145, 138, 120, 160), "tip_up"};
// Meant for a sheet already folded by kTopDown, whose top edge lies at y = 90: the strip from 90
// to 100 turns down as far as 110. The moving point has to lie inside that strip, hence 92.
const StepRecipe kTopStrip{Valley(40, 100, 200, 100, 120, 92), "top_edge"};
// The lower left edge leaves the bottom corner at 45 degrees from the vertical. This crease runs
// at about 22.5 degrees, halfway, so the edge lands on the middle line x = 120.
const StepRecipe kKiteLeft{Valley(120, 160, 85.5, 76.8, 50, 90), "kite_left"};
const StepRecipe kKiteRight{Valley(120, 160, 154.5, 76.8, 190, 90), "kite_right"};
// Halves the angle again, to about 11.25 degrees, so it needs the first kite folds done before it.
const StepRecipe kKiteLeft2{Valley(120, 160, 102.4, 71.7, 90, 110), "kite_left_again"};
const StepRecipe kKiteRight2{Valley(120, 160, 137.6, 71.7, 150, 110), "kite_right_again"};
// The top point goes from y = 20 to 116, mirrored at 68.
const StepRecipe kTopPointDown{Valley(60, 68, 180, 68, 120, 20), "top_point_down"};
const StepRecipe kHalfLeftRight{Valley(120, 0, 120, 180, 60, 90), "half_left_right"};
// For a diamond already folded by kBottomUp: the crease starts at the middle of the upper left
// edge, (85, 55), and takes the left corner (50, 90) exactly to the top, (120, 20).
const StepRecipe kCornerUpLeft{Valley(85, 55, 120, 90, 50, 90), "corner_up_left"};
const StepRecipe kCornerUpRight{Valley(155, 55, 120, 90, 190, 90), "corner_up_right"};
// Square moves: corners (58, 28), (182, 28), (182, 152), (58, 152).
const StepRecipe kCornerTL{Valley(58, 90, 120, 28, 58, 28), "corner_top_left"};
const StepRecipe kCornerTR{Valley(120, 28, 182, 90, 182, 28), "corner_top_right"};
const StepRecipe kCornerBR{Valley(182, 90, 120, 152, 182, 152), "corner_bottom_right"};
const StepRecipe kCornerBL{Valley(120, 152, 58, 90, 58, 152), "corner_bottom_left"};
// This move and kFace have no crease, so their points stay empty.
const StepRecipe kTurnOver{FoldStep{FoldMove::TurnOver, {}, {}, {}}, "turn_over"};
const StepRecipe kFace{FoldStep{FoldMove::Face, {}, {}, {}}, "face"};

using S = std::vector<StepRecipe>;
// Brings each corner of the square to the centre (120, 90) and leaves a diamond with corners (120,
// 28), (182, 90), (120, 152) and (58, 90). A lesson that starts with it must have its square flag
// set to true.
const S kBlintz = {kCornerTL, kCornerTR, kCornerBR, kCornerBL};

// `a` is a copy, so kBlintz stays as it is for the next lesson that extends it.
S Then(S a, const S& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// The table is built on the first call from the constants above. kBlintz is itself filled at
// program start, so another file's static initialiser must not call this.
const std::vector<LessonRecipe>& LessonRecipes() {
  static const std::vector<LessonRecipe> lessons = {
      {"HAWK", {150, 90, 50}, false, {kKiteLeft, kKiteRight, kTopPointDown, kTurnOver, kTipUp, kFace}},
      {"DUCK", {60, 150, 70}, false, {kKiteLeft, kKiteRight, kTurnOver, kTopPointDown, kHalfLeftRight, kFace}},
      {"CRAB", {220, 70, 50}, true, Then(kBlintz, {kTurnOver, kBottomUp, kCornerUpLeft, kCornerUpRight, kFace})},
      {"PUPPY", {210, 170, 110}, false, {kTopDown, kEarDownLeft, kEarDownRight, kTipUp, kFace}},
      {"PARROT", {60, 200, 80}, false, {kKiteLeft, kKiteRight, kTopPointDown, kHalfLeftRight, kFace}},
      {"CROCODILE", {50, 120, 60}, false, {kKiteLeft, kKiteRight, kKiteLeft2, kKiteRight2, kTurnOver, kTipUp, kFace}},
      {"ROOSTER", {220, 60, 60}, false, {kKiteLeft, kKiteRight, kTurnOver, kTopPointDown, kTipUp, kFace}},
      {"BUTTERFLY", {170, 90, 200}, false, {kBottomUp, kCornerUpLeft, kCornerUpRight, kTurnOver, kTopPointDown, kFace}},
      {"DRAGONFLY", {70, 130, 220}, false, {kBottomUp, kCornerUpLeft, kCornerUpRight, kTopPointDown, kFace}},
      {"BUNNY", {240, 160, 190}, false, {kTopDown, kEarUpLeft, kEarUpRight, kTipUp, kTurnOver, kFace}},
      {"DEER", {190, 130, 80}, false, {kTopDown, kEarUpLeft, kEarUpRight, kTopStrip, kTipUp, kFace}},
      {"BEAR", {130, 80, 40}, false, {kTopDown, kEarDownLeft, kEarDownRight, kTopStrip, kTipUp, kTurnOver, kFace}},
      {"MONKEY", {190, 110, 50}, false, {kTopDown, kEarDownLeft, kEarDownRight, kTopStrip, kFace}},
      {"WASP", {240, 200, 40}, false, {kBottomUp, kCornerUpLeft, kCornerUpRight, kTurnOver, kFace}},
      {"CROW", {70, 70, 90}, false, {kKiteLeft, kKiteRight, kTopPointDown, kFace}},
      {"FLYING CROW",
       {60, 80, 120},
       false,
       {kKiteLeft, kKiteRight, kTurnOver, kTopPointDown, kHalfLeftRight, kTipUp, kFace}},
      {"FOX", {240, 130, 40}, false, {kTopDown, kEarUpLeft, kEarUpRight, kTipUp, kTurnOver, kFace}},
      {"DOG", {200, 150, 90}, false, {kTopDown, kEarDownLeft, kEarDownRight, kTipUp, kTurnOver, kFace}},
      {"PEACOCK",
       {40, 150, 150},
       false,
       {kKiteLeft, kKiteRight, kKiteLeft2, kKiteRight2, kTopPointDown, kTurnOver, kHalfLeftRight, kFace}},
      {"CRANE",
       {230, 120, 160},
       false,
       {kKiteLeft, kKiteRight, kTurnOver, kKiteLeft2, kKiteRight2, kTopPointDown, kHalfLeftRight, kTipUp, kFace}},
      {"FROG", {70, 180, 60}, true, Then(kBlintz, {kTurnOver, kTopDown, kEarUpLeft, kEarUpRight, kFace})},
      {"ANTS", {170, 60, 40}, false, {kBottomUp, kCornerUpLeft, kCornerUpRight, kTurnOver}},
      {"MONKEY FACE",
       {160, 100, 60},
       false,
       {kTopDown, kEarDownLeft, kEarDownRight, kTipUp, kTopStrip, kTurnOver, kFace}},
      {"RABBIT", {230, 190, 200}, false, {kTopDown, kEarUpLeft, kEarUpRight, kTopStrip, kTurnOver, kFace}},
      {"WHALE", {60, 110, 210}, false, {kKiteLeft, kKiteRight, kTopPointDown, kTipUp, kTurnOver, kFace}},
      {"BIG CRANE",
       {210, 50, 60},
       false,
       {kKiteLeft, kKiteRight, kTurnOver, kKiteLeft2, kKiteRight2, kTurnOver, kTopPointDown, kHalfLeftRight, kTipUp,
        kTurnOver, kFace}},
      {"CAT", {150, 150, 160}, false, {kTopDown, kEarUpLeft, kEarUpRight, kTipUp, kTurnOver, kFace}},
      {"MOUSE", {170, 170, 180}, false, {kTopDown, kEarDownLeft, kEarDownRight, kTopStrip, kFace}},
      {"GOLDEN CRANE",
       {220, 180, 60},
       false,
       {kKiteLeft, kKiteRight, kKiteLeft2, kKiteRight2, kTopPointDown, kHalfLeftRight, kFace}},
      {"TURTLE", {60, 150, 90}, true, Then(kBlintz, {kTurnOver, kTopDown, kTipUp, kFace})},
      {"SWAN",
       {120, 170, 230},
       false,
       {kKiteLeft, kKiteRight, kTurnOver, kKiteLeft2, kKiteRight2, kTopPointDown, kHalfLeftRight, kFace}},
  };
  return lessons;
}

// Every key used by the steps above has an entry here; a new move needs one too, or PhraseText
// finds no sentence for it. "well_done" belongs to no step.
const std::vector<StepPhrase>& StepPhrases() {
  static const std::vector<StepPhrase> phrases = {
      {"top_down", "Fold the top corner down to the bottom corner."},
      {"bottom_up", "Fold the bottom corner up to the top corner."},
      {"ear_down_left", "Fold the left corner down to make an ear."},
      {"ear_down_right", "Fold the right corner down to make the other ear."},
      {"ear_up_left", "Fold the left corner up to make a pointy ear."},
      {"ear_up_right", "Fold the right corner up to make the other ear."},
      {"tip_up", "Fold the bottom tip up a little."},
      {"top_edge", "Fold the top edge down a little."},
      {"kite_left", "Fold the left edge in to the middle line."},
      {"kite_right", "Fold the right edge in to the middle line."},
      {"kite_left_again", "Fold the left edge to the middle again. Make it thin."},
      {"kite_right_again", "Fold the right edge to the middle again."},
      {"top_point_down", "Fold the top point down."},
      {"half_left_right", "Fold the paper in half, the left side over the right side."},
      {"corner_up_left", "Fold the left corner up to the top."},
      {"corner_up_right", "Fold the right corner up to the top."},
      {"corner_top_left", "Fold the top left corner in to the middle."},
      {"corner_top_right", "Fold the top right corner in to the middle."},
      {"corner_bottom_right", "Fold the bottom right corner in to the middle."},
      {"corner_bottom_left", "Fold the last corner in to the middle."},
      {"turn_over", "Turn the paper over."},
      {"face", "Now draw the eyes and the nose."},
      {"well_done", "Well done!"},
  };
  return phrases;
}

// An unknown key gives an empty string, never null. The text returned is not owned by the caller.
const char* PhraseText(const std::string& key) {
  for (const StepPhrase& p : StepPhrases()) {
    if (key == p.key) return p.text;
  }
  return "";
}

PaperSheet FirstSheet(const LessonRecipe& lesson) {
  PaperSheet sheet = lesson.squareSheet ? SquareSheet(kCx, kCy, kSquare) : DiamondSheet(kCx, kCy, kDiamond);
  // The sheet starts with the side up that makes most of the finished
  // model show its colour: fold it once, look at what shows from above.
  PaperSheet done = sheet;
  // The trial folds go into a copy, because the unfolded sheet is what is returned.
  for (const StepRecipe& s : lesson.steps) done = ApplyFold(done, s.fold);
  Canvas seen(240, 180, DemoPaletteKind::Interface, 0);
  // 1 and 2 only mark which side shows and are not meant as colours. Later layers paint over
  // earlier ones, so the counts below cover just what is visible from above.
  for (const PaperLayer& l : done.layers) FillConvex(seen, l.corners, l.colouredSideUp ? 1 : 2);
  const long coloured = std::count(seen.Pixels().begin(), seen.Pixels().end(), uint8_t(1));
  const long white = std::count(seen.Pixels().begin(), seen.Pixels().end(), uint8_t(2));
  // Turning the starting sheet over swaps the two sides throughout the finished model. With 3000
  // coloured and 5000 white pixels the sheet therefore starts white side up; a tie keeps the
  // coloured side up. This relies on the trial having started with the coloured side up.
  for (PaperLayer& l : sheet.layers) l.colouredSideUp = coloured >= white;
  return sheet;
}

// Folding steps take 12, 15 or 18 frames, and neighbouring steps of a lesson differ: lesson 4 has
// 15 at step 3 and 18 at step 4. The face step has no folding motion and gets 0.
int StepFrameCount(int lesson, int step, const StepRecipe& recipe) {
  if (recipe.fold.move == FoldMove::Face) return 0;
  return 12 + 3 * ((lesson + step) % 3);
}

// Lessons 1, 4, 7 and so on go without an end page.
bool LessonHasEndPage(int lesson) { return lesson % 3 != 1; }

// Only turning the paper over can be silent, and only in lessons 3, 7, 11 and so on; folds always
// count as spoken.
bool StepIsSilent(int lesson, int step, const StepRecipe& recipe) {
  return lesson % 4 == 3 && recipe.fold.move == FoldMove::TurnOver;
}
