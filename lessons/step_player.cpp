/*
 * Plays a lesson's step video in time with its spoken steps, as a state machine in which positive
 * play states run and negative ones are stopped. The screen calls UpdateVideo for each drawn
 * frame: it starts narrations, holds the picture while one is still speaking, advances the video,
 * and lets EndCheck and PlaceKnob settle the state and the knob. Frame numbers run over the whole
 * video, and m_nStepStartFrame is the frame at the left end of the track. Attach has to come
 * before SelectLesson, or the lesson's video is not opened.
 */
#include "lessons/step_player.h"

#include "lessons/teach_screen_layout.h"

// Leaves the lesson, the current frame and the paused flag alone; SelectLesson sets those, but
// does not touch the page.
void CStepPlayer::Reset() {
  m_nFirstStep = 0;
  m_nLastFrame = 2;
  m_nStepStartFrame = 0;
  m_nPlayState = StoppedAll;
  m_nHighlightStep = 0;
  m_bSliderPressed = 0;
  m_bPlayLit = 0;
  m_bStopLit = 1;
}

void CStepPlayer::SelectLesson(const TeachLesson* lesson) {
  m_bVideoPaused = 0;
  m_pLesson = lesson;
  if (m_pVideo) {
    m_pVideo->Close();
    if (lesson) m_pVideo->Open(lesson->stepVideoPath);
  }
  m_bPlayLit = 0;
  m_bStopLit = 1;
  m_nStepStartFrame = 0;
  m_nFrame = 0;
  m_nPlayState = StoppedAll;
  // A lesson with 0 or 1 frames in all still has a last frame index of 2.
  m_nLastFrame = S(StepCount() - 1) - 1;
  if (m_nLastFrame <= 0) m_nLastFrame = 2;
  // Uses the last frame and the play state set above, so it has to come after both.
  UpdateProgressScale();
}

void CStepPlayer::UpdateProgressScale() {
  int n = m_nLastFrame;
  if (m_nPlayState == PlayOneStep || m_nPlayState == StoppedStep) {
    // Only a step that exists and has more than one frame has a track to
    // spread; otherwise the knob stays at the track's start.
    const int step = CurrentStep();
    n = step < StepCount() ? (m_pLesson ? m_pLesson->FrameCount(step) : 0) - 1 : 0;
  }
  // Pixels per frame. A step of 41 frames has 40 moves, which puts its first frame at the left end
  // and its last at the right.
  m_dProgressScale = n > 0 ? double(kTrackPixels) / n : 0.0;
}

void CStepPlayer::PlayStepSound(int step) {
  if (!m_pLesson || !m_pSounds || step < 0 || step >= int(m_pLesson->stepSoundPaths.size())) return;
  const std::string& path = m_pLesson->stepSoundPaths[size_t(step)];
  if (IsNullName(path)) return;
  const std::string wav = WavOf(path);
  if (!m_pSounds->IsPlaying(wav)) m_pSounds->Play(wav);
}

bool CStepPlayer::NarrationPlaying(int step) {
  if (!m_pLesson || !m_pSounds || step < 0 || step >= int(m_pLesson->stepSoundPaths.size())) return false;
  const std::string& path = m_pLesson->stepSoundPaths[size_t(step)];
  // A step without a sound counts as not playing, so it does not hold up the video.
  return !IsNullName(path) && m_pSounds->IsPlaying(WavOf(path));
}

void CStepPlayer::PlayStep(int k) {
  // Comes first because it resets the frame, the lights and the pause that the branches below
  // build on.
  StopNarration();
  if (k == -1) {
    m_bPlayLit = 1;
    m_bStopLit = 0;
    m_nPlayState = PlayAll;
    m_nFirstStep = 0;
    m_nStepStartFrame = 0;
  } else if (k >= 0 && k < kStepsPerPage) {
    const int s = m_nFirstStep + k;
    if (s >= StepCount()) return;  // the stop stands
    PlayStepSound(s);
    m_nPlayStep = k;
    m_nHighlightStep = k;
    // The sound and the highlight are already set, so such a step is still spoken while the play
    // state stays stopped.
    if (m_pLesson->FrameCount(s) == 0) return;  // a step without video
    m_bPlayLit = 1;
    m_bStopLit = 0;
    m_nPlayState = PlayOneStep;
    // The frames of all earlier steps: after steps of 10 and 20 frames, the third starts at frame
    // 30.
    m_nStepStartFrame = S(s - 1);
  } else {
    return;
  }
  m_nFrame = m_nStepStartFrame;
  UpdateProgressScale();
  if (m_pVideo) m_pVideo->DrawFrame(m_nFrame);
}

void CStepPlayer::StopLessonSounds() {
  if (!m_pLesson || !m_pSounds) return;
  auto removeIfPlaying = [this](const std::string& path) {
    if (IsNullName(path)) return;
    const std::string wav = WavOf(path);
    if (m_pSounds->IsPlaying(wav)) m_pSounds->Remove(wav);
  };
  removeIfPlaying(m_pLesson->endSoundPath);
  const int tiles = m_pLesson->TileCount();
  if (m_nFirstStep < tiles) {
    // Tries the sounds of all tiles, not just the shown page's. The path list may be shorter than
    // the tile count, hence both bounds.
    for (int s = 0; s < tiles && s < int(m_pLesson->stepSoundPaths.size()); ++s) {
      removeIfPlaying(m_pLesson->stepSoundPaths[size_t(s)]);
    }
  }
}

void CStepPlayer::StopNarration() {
  m_bVideoPaused = 0;
  StopLessonSounds();
  m_bPlayLit = 0;
  m_bStopLit = 1;
  // Each playing state has its own stopped state, so UpdateProgressScale still knows whether the
  // track stands for one step or the whole video.
  if (m_nPlayState == PlayAll) m_nPlayState = StoppedAll;
  if (m_nPlayState == PlayOneStep) m_nPlayState = StoppedStep;
  m_nFrame = m_nStepStartFrame;
}

// A pause, unlike StopNarration: play state and frame are kept, and UpdateVideo redraws the same
// frame until the flag is cleared.
void CStepPlayer::StopSounds() {
  m_bVideoPaused = 1;
  StopLessonSounds();
}

int CStepPlayer::StepOfFrame(int frame) const {
  // With steps ending before frames 10, 30 and 45, frames 10 to 29 give 1 and 30 to 44 give 2.
  // Frames 0 to 9 and anything from 45 on give -1.
  for (int k = 0; k + 1 < StepCount(); ++k) {
    if (S(k) <= frame && frame < S(k + 1)) return k + 1;
  }
  return -1;
}

void CStepPlayer::MakeCurrent(int t) {
  m_nHighlightStep = t % kStepsPerPage;
  m_nPlayStep = t % kStepsPerPage;
  m_nFirstStep = t - t % kStepsPerPage;
}

void CStepPlayer::StartNarratedStep(int t) {
  m_nNarratedStep = t;
  MakeCurrent(t);
  PlayStepSound(t);
}

void CStepPlayer::EndCheck(int drawResult, bool holding) {
  if (!Playing()) return;
  if (drawResult == -1) {
    m_bPlayLit = 0;
    m_bStopLit = 1;
    if (m_nPlayState == PlayOneStep) {
      m_nFrame -= 1;
      m_nPlayState = StoppedStep;
    } else if (!holding) {
      // The whole video has ended, so it returns to the first frame and page. A held frame is kept
      // out of this, so that the last narration can finish.
      m_nFrame = 0;
      m_nPlayState = StoppedAll;
      m_nFirstStep = 0;
      m_nHighlightStep = 0;
      m_nPlayStep = 0;
    }
  } else if (m_nPlayState == PlayOneStep && m_nFrame >= S(CurrentStep())) {
    // The step's last frame stays on screen.
    m_bPlayLit = 0;
    m_bStopLit = 1;
    // The counter already stands on the next step's first frame: a step ending before frame 30
    // stops at 30 and goes back to 29.
    m_nFrame -= 1;
    m_nPlayState = StoppedStep;
  }
}

void CStepPlayer::PlaceKnob() {
  const int left = kTrackLeft + int((m_nFrame - m_nStepStartFrame) * m_dProgressScale);
  m_prcKnob = plat::Rect{left, kKnobTop, left + kKnobWidth, kKnobTop + kKnobHeight};
}

void CStepPlayer::UpdateVideo() {
  auto draw = [this](long frame) { return m_pVideo ? m_pVideo->DrawFrame(frame) : -1; };
  if (m_bVideoPaused) {
    draw(m_nFrame);
    return;
  }
  if (m_bSliderPressed) {
    // The page follows the dragged frame; the knob follows the pointer.
    const int t = StepOfFrame(m_nFrame);
    if (t >= 0) MakeCurrent(t);
    EndCheck(draw(m_nFrame), false);
    return;
  }
  bool holding = false;
  if (m_nPlayState == PlayAll) {
    const int t = StepOfFrame(m_nFrame);
    if (m_nFrame == 0) {
      // Repeats while the frame is still 0, which is harmless because PlayStepSound skips a sound
      // that is already playing.
      StartNarratedStep(0);
    } else if (t >= 0 && t != m_nNarratedStep) {
      if (NarrationPlaying(m_nNarratedStep)) {
        // The video has reached the next step but the previous one is still being spoken, so the
        // picture waits.
        holding = true;
      } else {
        StartNarratedStep(t);
      }
    } else if (m_nFrame == m_nLastFrame - 1) {
      // Waits just before the end, as the end would reset the lesson while the last step is
      // speaking.
      holding = NarrationPlaying(m_nNarratedStep);
    }
  }
  int result = 0;
  if (Playing() && !holding) {
    result = draw(-1);
    if (m_pVideo) m_nFrame = int(m_pVideo->CurrentFrame());
  } else {
    result = draw(m_nFrame);
  }
  EndCheck(result, holding);
  PlaceKnob();
}

void CStepPlayer::MoveToPage() {
  if (m_nPlayState == PlayAll) return;  // the next step start sets the page
  int frames = 0;
  for (int s = 0; s < m_nFirstStep + kStepsPerPage && s < StepCount(); ++s) frames += m_pLesson->FrameCount(s);
  // The last frame of the shown page: four first steps of 10 frames each give 39.
  m_nStepStartFrame = frames > 0 ? frames - 1 : 0;
  // Must follow the new start frame, which it copies into m_nFrame.
  StopNarration();
}

void CStepPlayer::PressKnob(int x) {
  UpdateProgressScale();
  m_bSliderPressed = 1;
  // Remembers where on the knob the pointer took hold, so it does not jump: pressed at 240 with
  // its left edge at 235, a drag to 260 puts the edge at 255.
  m_nGrabX = x - m_prcKnob.left + kTrackLeft;
}

void CStepPlayer::DragKnob(int x) {
  if (!m_bSliderPressed || x < kTrackLeft || x >= kTrackDragEnd) return;
  const int left = x - m_nGrabX + kTrackLeft;
  m_prcKnob = plat::Rect{left, kKnobTop, left + kKnobWidth, kKnobTop + kKnobHeight};
  if (m_dProgressScale <= 0.0) return;
  // The reverse of PlaceKnob: 50 pixels along the track at 0.5 pixels per frame is 100 frames
  // after the start. A frame out of range is ignored, though the knob has moved.
  const int f = m_nStepStartFrame + int((x - m_nGrabX) / m_dProgressScale);
  if (f >= m_nStepStartFrame && f <= m_nLastFrame && f != m_nFrame) m_nFrame = f;
}
