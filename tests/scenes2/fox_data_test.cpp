// The fox scene's tables agree with each other: every narration a step
// tells is one the generator writes, every state a transition names has a
// step, every frame a step or pose draws exists in its sprite.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes2/fox_scene.h"
#include "scenes2/fox_scene_layout.h"

namespace {

using namespace scene2;

// Gathered into strings, so the lookups below compare text, and a file listed twice counts once.
std::set<std::string> NarrationFiles() {
  std::set<std::string> files;
  for (const Narration& n : fox::kNarrations) files.insert(n.file);
  return files;
}

// Checks both directions: the loop over the steps looks each told narration up in the written set
// and notes it in `told`, then the second loop looks for written files that no step told.
TEST(FoxStoryTable, EveryLineTellsANarrationTheGeneratorWrites) {
  const std::set<std::string> written = NarrationFiles();
  size_t count = 0;
  const StoryStepRow* rows = fox::StorySteps(&count);
  std::set<std::string> told;
  for (size_t i = 0; i < count; ++i) {
    std::vector<const StoryLine*> lines;
    for (size_t l = 0; l < rows[i].lineCount; ++l) lines.push_back(&rows[i].lines[l]);
    // The skip line is optional and sits outside the row's `lines` array, so it is added here;
    // otherwise a narration told only there would look untold.
    if (rows[i].skipLine) lines.push_back(rows[i].skipLine);
    for (const StoryLine* line : lines) {
      // A line may have no narration, and then there is nothing to look up.
      if (!line->narration) continue;
      EXPECT_TRUE(written.count(line->narration)) << line->narration;
      told.insert(line->narration);
    }
  }
  // And every narration written is told by some step (the game question by its own).
  for (const std::string& file : written) {
    EXPECT_TRUE(told.count(file) || file == fox::kGameQuestion) << file;
  }
}

TEST(FoxStoryTable, EveryTransitionLeadsToAStateWithAStep) {
  size_t steps = 0;
  const StoryStepRow* rows = fox::StorySteps(&steps);
  auto hasStep = [&](int state) {
    for (size_t i = 0; i < steps; ++i) {
      if (rows[i].state == state) return true;
    }
    return false;
  };
  size_t count = 0;
  const Transition* t = fox::StoryTransitions(&count);
  // The states that some transition starts from; the last loop uses it to find a step without a
  // way out.
  std::set<int> left;
  for (size_t i = 0; i < count; ++i) {
    EXPECT_TRUE(hasStep(t[i].state)) << t[i].state;
    // StateFree is the one target that may lack a step row.
    EXPECT_TRUE(t[i].next == StateFree || hasStep(t[i].next)) << t[i].state << " -> " << t[i].next;
    left.insert(t[i].state);
  }
  // Every step has a way on.
  for (size_t i = 0; i < steps; ++i) EXPECT_TRUE(left.count(rows[i].state)) << rows[i].state;
}

TEST(FoxStoryTable, EveryPoseDrawsFramesItsSpriteHas) {
  size_t count = 0;
  const StoryStepRow* rows = fox::StorySteps(&count);
  for (size_t i = 0; i < count; ++i) {
    for (size_t l = 0; l < rows[i].lineCount; ++l) {
      const StoryLine& line = rows[i].lines[l];
      // A negative first frame marks a line without a walker range to check.
      if (line.walker.first >= 0) {
        EXPECT_LE(line.walker.first, line.walker.last) << rows[i].state;
        // `last` is itself a frame index, so it must stay below the count: with 10 frames, 9 is
        // the highest that passes.
        EXPECT_LT(line.walker.last, kStandingFrameCount) << rows[i].state;
      }
      if (line.guide.sprite == GuideSprite::Guide) {
        EXPECT_LT(line.guide.last, kGuideFrameCount) << rows[i].state;
      }
      if (line.guide.sprite == GuideSprite::SecondGuide) {
        EXPECT_LT(line.guide.last, kSecondGuideFrameCount) << rows[i].state;
      }
    }
  }
  // The figures' frames the scene steps through.
  EXPECT_GE(fox::kSprites[fox::SpriteNest].frameCount, 16);
  // Frames count from 0, so a count of 34 covers indices 0 to 33.
  EXPECT_GE(fox::kSprites[fox::SpriteCrane].frameCount, 34);
  EXPECT_GE(fox::kSprites[fox::SpriteFox].frameCount, 36);
  EXPECT_GE(fox::kSprites[fox::SpriteMonkeyFace].frameCount, 5);
  EXPECT_GE(fox::kSprites[fox::SpriteMonkeyHang].frameCount, 10);
  EXPECT_GE(fox::kSprites[fox::SpriteTurnIntoMonkey].frameCount, 16);
}

// Walks each table in order with `next` as the first frame not yet named, so a gap, an overlap or
// a row out of order fails. After a pose 0 to 3, the following one must start at 4.
TEST(SecondSeriesLayout, ThePosesNameEveryFrameOnce) {
  struct Table {
    const NamedPose* poses;
    size_t count;
    int frames;
  };
  for (const Table& t : {Table{kWalkerPoses, std::size(kWalkerPoses), kStandingFrameCount},
                         Table{kGuidePoses, std::size(kGuidePoses), kGuideFrameCount}}) {
    int next = 0;
    for (size_t i = 0; i < t.count; ++i) {
      EXPECT_EQ(t.poses[i].first, next) << t.poses[i].name;
      // A one-frame pose has first equal to last; a reversed range would move `next` backwards or
      // leave it where it was.
      EXPECT_GE(t.poses[i].last, t.poses[i].first) << t.poses[i].name;
      next = t.poses[i].last + 1;
    }
    // Catches frames left unnamed at the end, or poses that run past the sprite.
    EXPECT_EQ(next, t.frames);
  }
}

TEST(SecondSeriesLayout, TheStoryPointsCanBeReachedFromTheirWalkTargets) {
  for (const StoryPoint& p : fox::kStoryPoints) {
    // Both trigger edges count as inside, so a walk target may lie exactly on either.
    EXPECT_GE(p.walkTargetX, p.triggerLeft);
    EXPECT_LE(p.walkTargetX, p.triggerRight);
    // Strictly less: the whole trigger range lies left of the walker's rightmost position.
    EXPECT_LT(p.triggerRight, fox::kRightmostWalkerX);
  }
}

}  // namespace
