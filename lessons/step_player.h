// The lesson's step player: one step video whose frames the lesson's
// steps divide among them, played whole with each step's spoken text in
// step, or one step at a time, with a progress knob that can be dragged.
// It draws and speaks through two small seams so that it runs the same on
// the real video player and sound manager and on test doubles.
#pragma once
#include <string>

#include "lessons/teach_lesson.h"
#include "platform/types.h"

// The step video as the player uses it.
class StepVideo {
 public:
  virtual ~StepVideo() = default;
  virtual void Open(const std::string& path) = 0;
  virtual void Close() = 0;
  // -1: timed (1 a new frame, 0 the same one, -1 the end or unreadable);
  // a frame number: shows it (1, or -1 when unreadable).
  virtual int DrawFrame(long frame) = 0;
  // The video's frame counter, read after each timed step.
  virtual long CurrentFrame() const = 0;
};

// The lesson sounds, each named with its ".wav".
class StepSounds {
 public:
  virtual ~StepSounds() = default;
  virtual void Play(const std::string& wav) = 0;  // no loop, not music
  virtual bool IsPlaying(const std::string& wav) = 0;
  virtual void Remove(const std::string& wav) = 0;
};

enum PlayState { PlayAll = 1, PlayOneStep = 2, StoppedAll = -1, StoppedStep = -2 };

class CStepPlayer {
 public:
  // The seams live as long as the player uses them.
  void Attach(StepVideo* video, StepSounds* sounds) {
    m_pVideo = video;
    m_pSounds = sounds;
  }
  // A new visit: the first page, nothing played.
  void Reset();
  // Makes `lesson` the shown one and opens its video (null: no lesson).
  void SelectLesson(const TeachLesson* lesson);
  // -1 plays all; 0..3 that step of the shown page.
  void PlayStep(int step);
  void StopNarration();
  void StopSounds();
  void UpdateProgressScale();
  // One frame of the video after the lesson page is drawn.
  void UpdateVideo();
  // The page arrows: the video moves to the frame the page rule gives
  // (unless playing all). Call before the page changes.
  void MoveToPage();
  void PressKnob(int x);
  void DragKnob(int x);
  void ReleaseKnob() { m_bSliderPressed = 0; }

  bool Playing() const { return m_nPlayState == PlayAll || m_nPlayState == PlayOneStep; }
  const TeachLesson* Lesson() const { return m_pLesson; }
  // The step number whose band and tile are the current ones.
  int CurrentStep() const { return m_nFirstStep + m_nPlayStep; }

  int m_nPlayStep = 0;
  int m_nLastFrame = 2;
  int m_nFrame = 0;
  int m_nStepStartFrame = 0;
  int m_nPlayState = StoppedAll;
  double m_dProgressScale = 0.0;
  int m_nGrabX = 0;
  int m_nHighlightStep = 0;
  int m_bVideoPaused = 0;
  int m_bSliderPressed = 0;
  int m_bPlayLit = 0;
  int m_bStopLit = 1;
  int m_nFirstStep = 0;
  plat::Rect m_prcKnob{235, 183, 245, 200};
  int m_nNarratedStep = 0;

 private:
  int StepCount() const { return m_pLesson ? m_pLesson->stepCount : 0; }
  int S(int step) const { return m_pLesson ? m_pLesson->FramesThrough(step) : 0; }
  // The step whose frames hold `frame` (steps 1 and up), or -1.
  int StepOfFrame(int frame) const;
  void MakeCurrent(int step);
  void StartNarratedStep(int step);
  bool NarrationPlaying(int step);
  void PlayStepSound(int step);
  void StopLessonSounds();
  void EndCheck(int drawResult, bool holding);
  void PlaceKnob();

  StepVideo* m_pVideo = nullptr;
  StepSounds* m_pSounds = nullptr;
  const TeachLesson* m_pLesson = nullptr;
};
