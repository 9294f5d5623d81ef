// The generated lessons' paper: a valley fold keeps the paper's area and
// halves what shows, the flap lands mirrored with its other side up, a
// turn-over mirrors the whole sheet, half way the flap stands on edge, and
// no lesson loses paper on the way.
#include "demodata/paper_fold.h"

#include <gtest/gtest.h>

#include <cmath>

#include "demodata/lesson_recipes.h"

namespace {

double Area(const std::vector<PaperPoint>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const PaperPoint& u = p[i];
    const PaperPoint& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

double TotalArea(const std::vector<PaperLayer>& layers) {
  double a = 0;
  for (const PaperLayer& l : layers) a += Area(l.corners);
  return a;
}

const FoldStep kTopDown{FoldMove::Valley, {0, 0}, {10, 0}, {5, -5}};  // the line y = 0, the top turns

TEST(PaperFold, AValleyFoldTurnsTheTopHalfOverWithItsOtherSideUp) {
  const PaperSheet sheet = SquareSheet(0, 0, 10);
  const PaperSheet folded = ApplyFold(sheet, kTopDown);
  ASSERT_EQ(folded.layers.size(), 2u);
  EXPECT_NEAR(TotalArea(folded.layers), 400, 1e-6);
  EXPECT_TRUE(folded.layers[0].colouredSideUp);
  EXPECT_FALSE(folded.layers[1].colouredSideUp);  // the flap, on top
  for (const PaperLayer& l : folded.layers) {
    for (const PaperPoint& p : l.corners) EXPECT_GE(p.y, -1e-9);  // everything below the line now
  }
}

TEST(PaperFold, HalfWayTheFlapStandsOnEdgeAlongTheLine) {
  const FoldPose pose = PoseDuring(SquareSheet(0, 0, 10), kTopDown, 0.5);
  ASSERT_EQ(pose.layers.size(), 2u);
  EXPECT_NEAR(Area(pose.layers[1].corners), 0, 1e-6);
  EXPECT_LT(pose.shade[1], 1.0);
}

TEST(PaperFold, ATurnOverMirrorsTheSheetAndFlipsEveryLayer) {
  PaperSheet sheet = ApplyFold(SquareSheet(0, 0, 10), FoldStep{FoldMove::Valley, {-10, 10}, {10, -10}, {-10, -10}});
  const PaperSheet over = ApplyFold(sheet, FoldStep{FoldMove::TurnOver, {}, {}, {}});
  ASSERT_EQ(over.layers.size(), sheet.layers.size());
  EXPECT_NEAR(TotalArea(over.layers), TotalArea(sheet.layers), 1e-6);
  // The last layer on top before is the first (bottom) one after, mirrored left to right.
  EXPECT_EQ(over.layers.front().colouredSideUp, !sheet.layers.back().colouredSideUp);
  EXPECT_NEAR(over.layers.front().corners[0].x, -sheet.layers.back().corners[0].x, 1e-6);
}

TEST(PaperFold, EveryLessonKeepsItsPaper) {
  for (const LessonRecipe& r : LessonRecipes()) {
    SCOPED_TRACE(r.title);
    PaperSheet sheet = FirstSheet(r);
    const double area = TotalArea(sheet.layers);
    for (const StepRecipe& s : r.steps) {
      sheet = ApplyFold(sheet, s.fold);
      EXPECT_NEAR(TotalArea(sheet.layers), area, area * 1e-6);
    }
  }
}

}  // namespace
