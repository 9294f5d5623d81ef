// A whole run through the wood on the generated tree: the bee's and the
// bear's stories as the child walks in, the game refused, then started
// from the menu and won with the bear joining in, played again and lost,
// and the closing that ends in the choice panel and a lesson.
//
// On the virtual clock one script always plays the same game, but which
// food falls when, and when a lid is shut, follow from the art and the
// program's timings. The run starts from a plan known to win; when the
// trace shows the plan no longer fits (a new kind of food, a drop on a
// shut lid), the plan learns from it and the run is tried again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "scenes1/bear_scene_layout.h"
#include "scenes1/bear_story_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/support/bear_game_plan.h"
#include "tests/support/bear_wood_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using namespace steps;

// The guide after the bear's story, beside the avatar at 641 (scroll 640).
constexpr plat::Point kGuideAfterStory = {194, 236};
// A place inside the guide's No that does not walk the avatar once free.
constexpr plat::Point kGuideNo = {500, 300};
constexpr plat::Point kGuideYes = {114, 279};

// This run's game, found by the learning on the generated tree. The game
// starts from the menu here, which the lids feel: their timings are this
// run's own.
BearPlan KnownPlan() {
  return {{0, 0, 1, 2, 2, 3, 0, 1, 1, 2, 3, 0, 0, 1, 2, 3, 3, 0, 1, 2, 2, 3, 0, 0, 1, 2, 3, 3, 0, 1},
          {{950, 1350, 150, 150}, {1350, 150, 150, 150}, {150, 150, 150, 150}, {150, 150, 150, 150},
           {150, 150, 950, 150},  {150, 150, 150, 150},  {150, 150, 150, 150}, {150, 1350, 150, 150},
           {150, 150, 150, 1350}, {1750, 150, 150, 150}, {150, 150, 150, 150}, {150, 150, 150, 150},
           {150, 150, 950, 150},  {150, 550, 150, 150},  {550, 150, 150, 150}, {950, 150, 150, 950},
           {150, 150, 150, 1350}, {150, 150, 150, 150},  {150, 150, 150, 150}, {150, 150, 950, 150},
           {150, 150, 1350, 150}, {150, 950, 150, 150},  {550, 150, 150, 150}, {1350, 150, 150, 150},
           {150, 150, 150, 150},  {150, 150, 150, 150},  {150, 150, 150, 150}, {150, 150, 150, 150},
           {150, 150, 1750, 150}, {150, 150, 150, 150}}};
}

std::string Sound(const std::string& path) { return "sound " + path + " loop=0 music=0"; }
std::string Until(const std::string& line) { return "until " + line + "\n"; }

std::string Script(const BearPlan& plan, const std::string& shots) {
  std::string s = ToTheBearWood();
  // Walk in: the bee wakes and tells its story, then the camera stops at
  // the bear, who tells his, and the guide invites the child to help.
  s += "move 630 240\nwait 60000\nshot " + shots + "invitation.png\n";
  // No: the guide says so and the child may walk on.
  s += BearClick(kGuideNo) + "wait 12000\n";
  // The menu's game item starts the game on this very frame.
  s += BearClick(kGuideAfterStory) + "wait 800\n" + ClickAt(kSceneMenuItemRects[ItemGame]);
  s += PlayTheBearGame(plan, "shot " + shots + "game.png\n");
  // Won: the walker and the bear tell of it, the bear sings and walks off,
  // and the guide asks to play again. Yes: another game, left to be lost.
  // (A game lost while the plan learns ends in the same question.)
  const std::string replay = Until("stop ..\\wav\\public\\Q2.wav") + "wait 500\n";
  s += replay + "shot " + shots + "won.png\n" + BearClick(kGuideYes);
  // Lost: the result, the question again; No turns the child back and
  // leads to the choice panel, where the bear is chosen.
  s += Until(Sound(kGameLostEffect)) + replay + BearClick(kGuideNo) + Until(Sound(kPanelOpensEffect)) +
       "wait 1500\nshot " + shots + "choice.png\n";
  s += ClickAt({kBearChoices[1].left, kBearChoices[1].top, kBearChoices[1].right, kBearChoices[1].bottom});
  s += "wait 3000\nquit\n";
  return s;
}

TEST(BearSceneRun, TheStoriesTheGameWonAndLostAndTheChoiceOfAModel) {
  BearPlan plan = KnownPlan();
  std::vector<std::string> trace;
  std::string shots;
  bool won = false;
  std::unique_ptr<ProgramRun> run;
  for (int attempt = 0; attempt < 12 && !won; ++attempt) {
    run = BearWoodRun();
    ASSERT_TRUE(run->HasTree());
    shots = run->Path("");
    ASSERT_EQ(run->Run(Script(plan, shots), {}, 240), 0);
    trace = run->Trace();
    won = BearGameWon(FirstBearGame(trace));
    if (!won && LearnBearPlan(trace, plan)) std::printf("plan learned: %s\n", BearPlanText(plan).c_str());
  }
  ASSERT_TRUE(won) << BearPlanText(plan);

  auto at = [&](const std::string& line, int from = 0) { return IndexOf(trace, line, from); };
  const std::string bear = kBearNarrationFolder;
  const int bee = at(Sound(bear + "B1_01.wav"));
  const int story = at(Sound(bear + "B2_01.wav"), bee);
  const int offer = at(Sound(kBearGameOffer), story);
  const int refused = at(Sound(bear + "B2_16.wav"), offer);
  const int wonAt = at(Sound(kGameWonEffect), refused);
  const int sings = at(Sound(bear + "B2_31.wav"), wonAt);
  const int replay = at(Sound(bear + "B2_26.wav"), sings);
  const int lost = at(Sound(kGameLostEffect), replay);
  const int told = at(Sound(bear + "B2_36.wav"), lost);
  const int turnBack = at(Sound(bear + "B2_38.wav"), told);
  const int choice = at(Sound(kPanelOpensEffect), turnBack);
  const int lesson = at("mode 6 3", choice);
  EXPECT_GE(bee, 0);
  EXPECT_GT(story, bee);
  EXPECT_GT(offer, story);
  EXPECT_GT(refused, offer);
  EXPECT_GT(wonAt, refused);
  EXPECT_GT(sings, wonAt) << "the bear was there: it joins in";
  EXPECT_GT(replay, sings);
  EXPECT_GT(lost, replay);
  EXPECT_GT(told, lost);
  EXPECT_GT(turnBack, told);
  EXPECT_GT(choice, turnBack);
  EXPECT_GT(lesson, choice) << "the bear's lesson from the choice panel";
  EXPECT_EQ(run->TraceLinesStartingWith("missing "), std::vector<std::string>{});
  // The bear walked off for good and the game's result was kept.
  const auto saved = run->TraceLinesStartingWith("user saved mode=6 ");
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.back().find("scores=25,25,"), std::string::npos) << saved.back() << ": +5, then -5";
  for (const char* shot : {"invitation.png", "game.png", "won.png", "choice.png"}) {
    RgbImage image;
    EXPECT_TRUE(ReadShotPng(shots + shot, image)) << shot;
  }
}

TEST(BearSceneRun, TheInstructionsSkippedTwoGamesLostAndThePanelClosed) {
  std::unique_ptr<ProgramRun> run = BearWoodRun();
  ASSERT_TRUE(run->HasTree());
  std::string s = ToTheBearWood() + "move 630 240\nwait 60000\n" + BearClick(kGuideYes);
  // Presses on the sky all through the instructions: the first one in the
  // last three skips to "Ready? Go!"; the others touch nothing.
  for (int i = 0; i < 30; ++i) s += "wait 1000\nclick 320 100\n";
  // The game is left to be lost; Yes to playing again, lost again, then No.
  s += "wait 60000\n" + BearClick(kGuideYes) + "wait 50000\n" + BearClick(kGuideNo) + "wait 25000\n";
  s += "click 320 100\nwait 2000\nquit\n";
  ASSERT_EQ(run->Run(s, {}, 240), 0);
  const auto trace = run->Trace();
  const std::string bear = kBearNarrationFolder;
  const int intro = IndexOf(trace, Sound(bear + "B2_17.wav"));
  const int morph = IndexOf(trace, Sound(kBearMorphSound), intro);
  const int go = IndexOf(trace, Sound(bear + "B2_23.wav"), intro);
  const int lost = IndexOf(trace, Sound(kGameLostEffect), go);
  const int again = IndexOf(trace, Sound(bear + "B2_37.wav"), lost);
  const int lostAgain = IndexOf(trace, Sound(kGameLostEffect), again);
  const int choice = IndexOf(trace, Sound(kPanelOpensEffect), lostAgain);
  const int closed = IndexOf(trace, Sound(kAnswerEffect), choice);
  ASSERT_GE(intro, 0);
  EXPECT_GT(morph, intro) << "the child becomes the walker";
  EXPECT_GT(go, morph);
  EXPECT_EQ(IndexOf(trace, Sound(bear + "B2_22.wav")), -1) << "skipped";
  EXPECT_GT(lost, go);
  EXPECT_GT(again, lost);
  EXPECT_EQ(IndexOf(trace, Sound(bear + "B2_26.wav")), -1) << "after a loss only the short way back in";
  EXPECT_GT(lostAgain, again);
  EXPECT_GT(choice, lostAgain);
  EXPECT_GT(closed, choice);
  EXPECT_EQ(IndexOf(trace, "mode 6 3"), -1) << "no model chosen: no lesson";
  EXPECT_EQ(run->TraceLinesStartingWith("missing "), std::vector<std::string>{});
}

}  // namespace
