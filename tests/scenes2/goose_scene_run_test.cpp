// The whole goose story, headless on the generated tree with the real sound
// manager: from the scene's start past every introduction, into the pond,
// through the game's question and hand-over, a won game, the replay
// question and the final question, on to the right end of the world and the
// start screen; shots along the way, and no file missing.
#include <filesystem>

#include "engine/surfaces.h"
#include "platform/system.h"
#include "tests/scenes2/goose_scene_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using namespace scene2;

class GooseSceneRun : public GooseSceneTest {
 protected:
  void SetUp() override {
    GooseSceneTest::SetUp();
    scene_->UseSound(nullptr);
  }
  void Shot(const std::string& name) {
    BlitClipped(wnd_->m_pPrimary.get(), 0, 0, 640, 480, wnd_->m_pBackBuffer.get(), 0, 0, 640, 480, FALSE);
    const char* dir = std::getenv("VELMORA_GOOSE_SHOTS");
    plat::System::Get().TakeShot((dir ? std::string(dir) : dir_.File("")) + "/" + name + ".png");
  }
  // Frames until the state is `state` (or gone past `limit` frames).
  bool RunUntil(int state, int limit = 20000) {
    for (int i = 0; i < limit && scene_->m_nStoryState != state; ++i) Frame(25);
    return scene_->m_nStoryState == state;
  }
  bool RunWhile(int state, int limit = 20000) {
    for (int i = 0; i < limit && scene_->m_nStoryState == state; ++i) Frame(25);
    return scene_->m_nStoryState != state;
  }
  bool AskedAfterItsPanel(int state) {
    for (int i = 0; i < 2000 && scene_->RunStep(state, OpPhase) < 2; ++i) Frame(25);
    return scene_->RunStep(state, OpPhase) >= 2;
  }
};

TEST_F(GooseSceneRun, TheWholeStoryFromTheStartToTheGameAndOnToTheEnd) {
  TraceCapture trace;
  EnterAt(0);
  Point(620, 300);
  // The stork's introduction, then the turtle's.
  ASSERT_TRUE(RunUntil(7));
  Frames(40);
  Shot("goose-stork-intro");
  ASSERT_TRUE(RunWhile(7));
  ASSERT_TRUE(RunUntil(8));
  Frames(60);
  Shot("goose-turtle-intro");
  ASSERT_TRUE(RunWhile(8));
  // Into the pond: the walker turns into the gosling.
  ASSERT_TRUE(RunUntil(25));
  Frames(12);
  Shot("goose-becoming-gosling");
  ASSERT_TRUE(RunWhile(25));
  EXPECT_EQ(scene_->m_bGooseForm, 1);
  Frames(10);
  Shot("goose-gosling-swims");
  // The game's introduction and question; yes.
  ASSERT_TRUE(RunUntil(11));
  ASSERT_TRUE(RunUntil(12));
  ASSERT_TRUE(AskedAfterItsPanel(12));
  Shot("goose-game-question");
  Point(320, 100);
  Click(kYesNoQuestions[QuestionGame].yes);
  ASSERT_TRUE(RunUntil(15));
  Frames(20);
  Shot("goose-before-the-game");
  for (int i = 0; i < 20000 && wnd_->m_nSubMode == SubStory; ++i) Frame(25);
  ASSERT_EQ(wnd_->m_nSubMode, SubMiniGame);
  // The game is won; the scene tells of it and asks for another round: no.
  wnd_->m_nSubMode = SubStory;
  wnd_->m_bMiniGameOver = 1;
  wnd_->m_bMiniGameWon = 1;
  Frame();
  ASSERT_EQ(scene_->m_nStoryState, 16);
  Frames(60);
  Shot("goose-game-won");
  ASSERT_TRUE(RunUntil(17));
  ASSERT_TRUE(AskedAfterItsPanel(17));
  Click(kYesNoQuestions[QuestionReplay].no);
  ASSERT_TRUE(RunUntil(24));
  ASSERT_TRUE(AskedAfterItsPanel(24));
  Point(300, 260);
  Frames(30);
  Shot("goose-final-question");
  // Walk on.
  Click(600, 450);
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, 0);
  // On to the right: out of the pond, the dragonfly's and the whale's
  // introductions, and off the world's right end to the start screen.
  Point(620, 300);
  ASSERT_TRUE(RunUntil(26));
  ASSERT_TRUE(RunWhile(26));
  EXPECT_EQ(scene_->m_bGooseForm, 0);
  ASSERT_TRUE(RunUntil(9));
  Frames(40);
  Shot("goose-dragonfly-intro");
  ASSERT_TRUE(RunWhile(9));
  ASSERT_TRUE(RunUntil(10));
  Frames(120);
  Shot("goose-whale-intro");
  ASSERT_TRUE(RunWhile(10));
  for (int i = 0; i < 20000 && scene_->m_bEntered; ++i) Frame(25);
  EXPECT_EQ(scene_->m_bEntered, 0);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeStart);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(Progress()[f], 1u) << f;
  std::vector<std::string> missing;
  for (const std::string& line : trace.Lines()) {
    if (line.rfind("missing ", 0) == 0) missing.push_back(line);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
