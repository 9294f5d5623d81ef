// The step player's arithmetic on a fake video, fake sounds and a fake
// clock: the video keeps its frame counter as the real player does (the
// next frame to decode, one past the end once it ended).
#include "lessons/step_player.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lessons/teach_screen_layout.h"

namespace {

struct FakeClock {
  uint32_t now = 1000;
};

class FakeVideo : public StepVideo {
 public:
  explicit FakeVideo(FakeClock& clock) : clock_(clock) {}
  void Open(const std::string& path) override {
    open_ = !path.empty();
    next_ = 0;
    last_ = 0;
    opened.push_back(path);
  }
  void Close() override { open_ = false; }
  int DrawFrame(long frame) override {
    if (!open_) return -1;
    if (frame == -1) {
      if (next_ != end + 1) {
        if (clock_.now - last_ <= kFrameMs) {
          ++draws;
          return 0;
        }
        last_ = clock_.now;
      }
    } else {
      next_ = frame;
    }
    if (next_ < end) shown = next_;  // a read at the end leaves the last picture
    ++draws;
    if (frame >= 0) return 1;
    if (next_ >= end) {
      next_ = end + 1;
      return -1;
    }
    ++next_;
    return 1;
  }
  long CurrentFrame() const override { return next_; }

  static constexpr uint32_t kFrameMs = 66;
  long end = 0;  // frames in the stream
  long shown = -1;
  int draws = 0;
  std::vector<std::string> opened;

 private:
  FakeClock& clock_;
  bool open_ = false;
  long next_ = 0;
  uint32_t last_ = 0;
};

class FakeSounds : public StepSounds {
 public:
  explicit FakeSounds(FakeClock& clock) : clock_(clock) {}
  void Play(const std::string& wav) override {
    played.push_back(wav);
    auto it = length.find(wav);
    if (it != length.end()) endsAt[wav] = clock_.now + it->second;  // a file with no length is missing
  }
  bool IsPlaying(const std::string& wav) override {
    auto it = endsAt.find(wav);
    return it != endsAt.end() && clock_.now < it->second;
  }
  void Remove(const std::string& wav) override {
    removed.push_back(wav);
    endsAt.erase(wav);
  }
  std::map<std::string, uint32_t> length;
  std::map<std::string, uint32_t> endsAt;
  std::vector<std::string> played;
  std::vector<std::string> removed;

 private:
  FakeClock& clock_;
};

TeachLesson LessonWithFrames(const std::vector<int>& frames) {
  TeachLesson l;
  l.stepCount = int(frames.size());
  l.stepFrames = frames;
  l.stepVideoPath = "..\\paperres\\teach\\StepAvi\\L.avi";
  for (size_t i = 0; i <= frames.size(); ++i) l.stepSoundPaths.push_back("s" + std::to_string(i));
  l.stepPrintFiles.resize(5);
  l.stepTiles = std::make_unique<CSprite>();
  l.stepTiles->m_nFrameCount = int(frames.size());
  l.endSoundPath = "NULL";
  return l;
}

class StepPlayerTest : public ::testing::Test {
 protected:
  void Select(const std::vector<int>& frames) {
    lesson_ = LessonWithFrames(frames);
    int total = 0;
    for (int f : frames) total += f;
    video_.end = total;
    player_.Attach(&video_, &sounds_);
    player_.Reset();
    player_.SelectLesson(&lesson_);
  }
  // One screen frame, 20 ms after the last.
  void Frame() {
    clock_.now += 20;
    player_.UpdateVideo();
  }
  void FramesUntilStopped(int limit = 5000) {
    for (int i = 0; i < limit && player_.Playing(); ++i) Frame();
  }
  std::string Sound(int step) { return "s" + std::to_string(step) + ".wav"; }

  FakeClock clock_;
  FakeVideo video_{clock_};
  FakeSounds sounds_{clock_};
  TeachLesson lesson_;
  CStepPlayer player_;
};

TEST_F(StepPlayerTest, AStepPlaysFromItsFirstFrameAndStopsOnItsLast) {
  Select({10, 20, 30});
  EXPECT_EQ(player_.m_nLastFrame, 59);
  player_.PlayStep(1);
  EXPECT_EQ(player_.m_nPlayState, PlayOneStep);
  EXPECT_EQ(player_.m_nFrame, 10);
  EXPECT_EQ(video_.shown, 10);
  EXPECT_TRUE(player_.m_bPlayLit);
  EXPECT_EQ(sounds_.played, std::vector<std::string>{Sound(1)});
  FramesUntilStopped();
  EXPECT_EQ(player_.m_nPlayState, StoppedStep);
  EXPECT_EQ(player_.m_nFrame, 29);
  EXPECT_EQ(video_.shown, 29);
  EXPECT_TRUE(player_.m_bStopLit);
  EXPECT_FALSE(player_.m_bPlayLit);
  // The stopped player keeps showing the step's last frame.
  Frame();
  EXPECT_EQ(video_.shown, 29);
}

TEST_F(StepPlayerTest, PlayingAllHoldsTheNextStepUntilTheNarrationEnds) {
  Select({10, 20, 30});
  sounds_.length[Sound(0)] = 3000;  // far longer than step 0's 660 ms of video
  sounds_.length[Sound(1)] = 100;
  player_.PlayStep(-1);
  Frame();
  EXPECT_EQ(sounds_.played, std::vector<std::string>{Sound(0)});
  const uint32_t start = clock_.now;
  while (clock_.now - start < 2900) Frame();
  EXPECT_EQ(player_.m_nPlayState, PlayAll);
  EXPECT_EQ(video_.shown, 10);  // the first frame of step 1, held
  EXPECT_EQ(player_.m_nHighlightStep, 0);
  EXPECT_EQ(sounds_.played.size(), 1u);
  while (clock_.now - start < 3100) Frame();
  ASSERT_EQ(sounds_.played.size(), 2u);
  EXPECT_EQ(sounds_.played[1], Sound(1));
  EXPECT_EQ(player_.m_nHighlightStep, 1);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(video_.shown, 10);
}

TEST_F(StepPlayerTest, PlayingAllEndsOnTheFirstPageAtFrameZeroWithStopLit) {
  Select({10, 20, 30, 5, 5});  // two pages
  player_.PlayStep(-1);
  bool sawSecondPage = false;
  for (int i = 0; i < 5000 && player_.Playing(); ++i) {
    Frame();
    sawSecondPage = sawSecondPage || player_.m_nFirstStep == 4;
  }
  EXPECT_TRUE(sawSecondPage);
  EXPECT_EQ(video_.shown, 69);  // the last frame was shown
  EXPECT_EQ(player_.m_nPlayState, StoppedAll);
  EXPECT_EQ(player_.m_nFrame, 0);
  EXPECT_EQ(player_.m_nFirstStep, 0);
  EXPECT_EQ(player_.m_nHighlightStep, 0);
  EXPECT_TRUE(player_.m_bStopLit);
  // Every step's narration was started once, in order ("NULL" never).
  EXPECT_EQ(sounds_.played, (std::vector<std::string>{Sound(0), Sound(1), Sound(2), Sound(3), Sound(4)}));
}

TEST_F(StepPlayerTest, AStepWithoutFramesStopsHighlightsAndSpeaksButLeavesTheVideo) {
  Select({10, 0, 30});
  player_.PlayStep(2);
  for (int i = 0; i < 5; ++i) Frame();
  const long shown = video_.shown;
  player_.PlayStep(1);
  EXPECT_EQ(player_.m_nPlayState, StoppedStep);
  EXPECT_EQ(player_.m_nHighlightStep, 1);
  EXPECT_EQ(sounds_.played.back(), Sound(1));
  Frame();
  EXPECT_EQ(video_.shown, player_.m_nStepStartFrame);
  EXPECT_EQ(player_.m_nStepStartFrame, 10);  // where the stopped step 2 began
  EXPECT_GE(shown, 10);
}

TEST_F(StepPlayerTest, AOneFrameStepPlaysItsFrameWithTheKnobAtTheTrackStart) {
  Select({10, 1, 30});
  player_.PlayStep(1);
  EXPECT_EQ(player_.m_dProgressScale, 0.0);
  FramesUntilStopped();
  EXPECT_EQ(player_.m_nFrame, 10);
  EXPECT_EQ(video_.shown, 10);
  EXPECT_EQ(player_.m_prcKnob.left, kTrackLeft);
}

TEST_F(StepPlayerTest, ASilentStepAndAMissingNarrationNeverHoldTheVideo) {
  Select({5, 5, 5});
  lesson_.stepSoundPaths[0] = "NULL";  // s1 has no length: its file is missing
  player_.PlayStep(-1);
  FramesUntilStopped(200);
  EXPECT_EQ(player_.m_nPlayState, StoppedAll);
  EXPECT_EQ(sounds_.played, (std::vector<std::string>{Sound(1), Sound(2)}));
}

TEST_F(StepPlayerTest, TheNextPageMovesTheStoppedVideoToTheLastFrameOfThePage) {
  Select({10, 20, 30, 40, 50});
  player_.MoveToPage();
  EXPECT_EQ(player_.m_nFrame, 99);
  EXPECT_EQ(player_.m_nPlayState, StoppedAll);
  player_.m_nFirstStep += kStepsPerPage;
  Frame();
  EXPECT_EQ(video_.shown, 99);
  EXPECT_EQ(player_.m_prcKnob.left, kTrackLeft);  // the knob stands at the range's start
  // While playing one step the page turn stops it on the same rule.
  player_.PlayStep(0);  // step 4: frames 100 to 149
  Frame();
  player_.MoveToPage();
  EXPECT_EQ(player_.m_nPlayState, StoppedStep);
  EXPECT_EQ(player_.m_nFrame, 149);
}

TEST_F(StepPlayerTest, WhilePlayingAllAPageTurnLeavesTheVideoGoing) {
  Select({10, 20, 30, 40, 50});
  player_.PlayStep(-1);
  for (int i = 0; i < 5; ++i) Frame();
  const int frame = player_.m_nFrame;
  player_.MoveToPage();
  EXPECT_EQ(player_.m_nPlayState, PlayAll);
  EXPECT_EQ(player_.m_nFrame, frame);
}

TEST_F(StepPlayerTest, DraggingTheKnobTurnsThePageToTheDraggedStep) {
  Select({10, 20, 30, 40, 50});  // L = 149
  Frame();
  const int grab = kTrackLeft + 2;  // two pixels into the knob at the track's start
  player_.PressKnob(grab);
  EXPECT_EQ(player_.m_nGrabX, grab);
  // Into step 0's frames: page and band stay.
  player_.DragKnob(grab + 10);
  Frame();
  EXPECT_LT(player_.m_nFrame, 10);
  EXPECT_EQ(player_.m_nFirstStep, 0);
  EXPECT_EQ(player_.m_nHighlightStep, 0);
  // Frame 110 lies in step 4: page 2, band 0; frame 149 in step 4 too.
  player_.DragKnob(grab + int(110 * 200.0 / 149) + 1);
  Frame();
  EXPECT_EQ(player_.m_nFirstStep, 4);
  EXPECT_EQ(player_.m_nHighlightStep, 0);
  EXPECT_EQ(video_.shown, player_.m_nFrame);
  // Outside the track the knob stays.
  const plat::Rect knob = player_.m_prcKnob;
  player_.DragKnob(kTrackDragEnd);
  EXPECT_EQ(player_.m_prcKnob, knob);
  player_.ReleaseKnob();
  EXPECT_FALSE(player_.m_bSliderPressed);
}

TEST_F(StepPlayerTest, APausedVideoKeepsItsFrameAndGoesOnWhenResumed) {
  Select({10, 20, 30});
  player_.PlayStep(-1);
  for (int i = 0; i < 20; ++i) Frame();
  player_.StopSounds();
  Frame();  // shows the frame counter's frame
  const long shown = video_.shown;
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(video_.shown, shown);
  EXPECT_EQ(player_.m_nPlayState, PlayAll);
  player_.m_bVideoPaused = 0;  // the list closed
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_GT(video_.shown, shown);
}

TEST_F(StepPlayerTest, StoppingRemovesThePlayingStepNarrationsOfTheShownPage) {
  Select({10, 20, 30});
  sounds_.length[Sound(1)] = 5000;
  player_.PlayStep(1);
  player_.StopNarration();
  EXPECT_EQ(sounds_.removed, std::vector<std::string>{Sound(1)});
  EXPECT_EQ(player_.m_nFrame, 10);
  EXPECT_EQ(player_.m_nPlayState, StoppedStep);
}

TEST_F(StepPlayerTest, AVideoThatCannotBeOpenedEndsPlayingAtOnce) {
  Select({10, 20});
  lesson_.stepVideoPath.clear();
  player_.SelectLesson(&lesson_);
  player_.PlayStep(-1);
  Frame();
  EXPECT_EQ(player_.m_nPlayState, StoppedAll);
  EXPECT_TRUE(player_.m_bStopLit);
}

TEST_F(StepPlayerTest, ALessonWithoutFramesStillHasALastFrameOfTwo) {
  Select({});
  EXPECT_EQ(player_.m_nLastFrame, 2);
  Select({1});
  EXPECT_EQ(player_.m_nLastFrame, 2);
  player_.PlayStep(3);  // past the steps: only the stop
  EXPECT_EQ(player_.m_nPlayState, StoppedAll);
}

}  // namespace
