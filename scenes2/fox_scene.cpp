/*
 * Gives the second-series story scene its fox-scene content: the setup tables, the figures living
 * in the panorama, the sound zones and the acting of the story states. StartFigure must run when a
 * state begins, because it resets the phase and frame counters that RunFigure then advances a
 * little on each call. While a state acts with a figure, DrawPointFigures leaves that figure out,
 * so it is not drawn twice. Cues and finished steps change the fox's mode, which DrawSwingsAndFox
 * turns into frames and movement. The fox's x, the heron's wait and the camera pan are kept in the
 * shared Scenes2State, outside this object.
 */
#include "scenes2/fox_scene.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "scenes2/fox_scene_layout.h"
#include "scenes2/monkey_game.h"
#include "scenes2/scenes2_state.h"
#include "shell/main_wnd.h"

using namespace scene2;
using namespace fox;

namespace {

std::string In(const char* folder, const char* file) { return std::string(folder) + file; }

SceneSetup FoxSetup() {
  SceneSetup s;
  s.mode = ModeFox;
  s.background = In(kFoxSpriteFolder, kBackground);
  s.music = In(kFoxSoundFolder, kMusic);
  s.ambientLoop = In(kFoxEffectFolder, kAmbientLoop);
  s.help = In(kHelpFolder, kHelpNarration);
  // Paths are pushed in the order of kSprites, the same table passed on below, so a sprite index
  // fits both lists.
  for (const SpriteFile& f : kSprites) s.spritePaths.push_back(In(f.folder, f.file));
  s.sprites = kSprites;
  s.standingSprite = SpriteStanding;
  s.walkingSprite = SpriteWalking;
  s.questionPanelSprite = SpriteQuestionPanel;
  s.secondGuideSprite = SpriteSecondGuide;
  for (const char* loop : kLoopsStoppedOnLeave) s.loopsStoppedOnLeave.push_back(In(kFoxEffectFolder, loop));
  s.points = kStoryPoints;
  s.pointCount = 4;
  s.rightmostX = kRightmostWalkerX;
  s.leftmostX = kLeftmostWalkerX;
  s.rightExitMode = ModeMorphToGoose;
  s.leftExitMode = ModeFrog;
  s.leftExitResumeX = kFrogSceneResumeX;
  s.resumeY = kResumeY;
  s.walkOffEndX = kWalkOffEndX;
  s.ownSceneButton = 3;
  s.otherSceneButton = 4;
  s.otherSceneMode = ModeGoose;
  s.gameAvailableFlag = kGameAvailableFlag;
  s.finalModels = kFinalModels;
  // The table function also fills in the count, which keeps the two in agreement; the transitions
  // work the same way.
  s.steps = StorySteps(&s.stepCount);
  s.transitions = StoryTransitions(&s.transitionCount);
  s.gameQuestion = In(kFoxSoundFolder, kGameQuestion);
  s.replayQuestion = In(kPublicSoundFolder, kReplayQuestion);
  s.lessonQuestion = In(kPublicSoundFolder, kFinalQuestion);
  s.finalQuestion = In(kPublicSoundFolder, kFinalQuestion);
  SetPublicAnswerWords(s);
  s.questionOpens = In(kPublicEffectFolder, kQuestionOpens);
  s.questionAnswered = In(kPublicEffectFolder, kQuestionAnswered);
  s.narrationFolder = kFoxSoundFolder;
  return s;
}

// The next frame of a loop over first..last (inclusive); outside it, first.
int Cycle(int frame, int first, int last) { return frame < first || frame >= last ? first : frame + 1; }

constexpr int kFoxStillFrame = 24;

}  // namespace

CFoxScene::CFoxScene() : CSecondSeriesScene(FoxSetup()) {}

// Leave runs here, while the members of this class still exist for it to free.
CFoxScene::~CFoxScene() { Leave(); }

std::string CFoxScene::MusicPath() { return kFoxMusicPath; }

CSceneArtBorrower* CFoxScene::MiniGame() { return m_pMainWnd ? m_pMainWnd->m_pMonkeyGame.get() : nullptr; }

// Points straight into the current user's record, so a write through it, as in JumpIntoGame, takes
// effect without a separate save step here. It needs m_pMainWnd to be set.
uint32_t* CFoxScene::Progress() { return m_pMainWnd->m_currentUser.foxProgress; }

bool CFoxScene::GameAvailable() { return Progress()[kGameAvailableFlag] != 0; }

std::string CFoxScene::Effect(const char* file) const { return In(kFoxEffectFolder, file); }

void CFoxScene::LoadFigures() {
  // Mode -1 hides the fox; it appears at the start only when the user's first option is set.
  m_nFoxMode = m_pMainWnd->m_currentUser.options[0] ? 0 : -1;
  m_bPoint4Alternate = 0;
  m_bHeronZone = 0;
  m_pStoneSurface = LoadBitmapSurface(&m_pMainWnd->m_display, In(kMonkeySpriteFolder, kStonePicture));
  if (m_pStoneSurface) m_pStoneSurface->SetColorKey(uint8_t(0));
  // A pan left unfinished by the last visit does not replay.
  TheScenes2State().panActive = 0;
}

void CFoxScene::FreeFigures() { m_pStoneSurface.reset(); }

void CFoxScene::ResetAfterGame() {
  m_nFoxMode = 0;
  if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = kFoxStillFrame;
}

void CFoxScene::SaveFigure(int&, int& frame) {
  if (CSprite* f = Sprite(SpriteFox)) frame = f->m_nFrame;
}

void CFoxScene::RestoreFigure(int mode, int frame) {
  m_nFoxMode = mode;
  if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = frame;
}

// Turns a world position into a screen position by taking off the scroll: world x 900 at scroll
// 640 is drawn at 260. The scene scrolls sideways only, so y stays as it is.
void CFoxScene::DrawAtWorld(int sprite, int frame, int worldX, int worldY) {
  DrawFrame(Sprite(sprite), frame, worldX - m_nScrollX, worldY);
}

// Draws before it steps, so the last frame is still shown before the run ends. On true, frame
// equals the frame count and the caller must reset it. A missing sprite also reports the end, so
// that a story cannot wait for it forever.
bool CFoxScene::RunFrames(int sprite, int& frame, uint32_t& last, uint32_t intervalMs) {
  DrawAtWorld(sprite, frame, 0, 0);
  if (Tick(last, intervalMs)) ++frame;
  CSprite* s = Sprite(sprite);
  return !s || frame >= s->m_nFrameCount;
}

void CFoxScene::CycleFrames(int sprite, int& frame, uint32_t& last, uint32_t intervalMs, int first, int lastFrame) {
  // Pulls a frame left over from another run into range before drawing: with a loop of 7 to 14,
  // frame 33 becomes 7.
  if (frame < first || frame > lastFrame) frame = first;
  DrawAtWorld(sprite, frame, 0, 0);
  if (Tick(last, intervalMs)) frame = Cycle(frame, first, lastFrame);
}

void CFoxScene::DrawWorldFigures() {
  DrawSwingsAndFox();
  Scenes2State& g = TheScenes2State();
  for (int i = 0; i < 2; ++i) {
    DrawFrame(Shared(SpriteFlash), g.sparkleFrame[i], kSparklePlaces[i].x - m_nScrollX, kSparklePlaces[i].y);
  }
  // One clock steps both sparkles, while each keeps its own frame, so a difference between them
  // lasts.
  if (Tick(m_clock.sparkles, 500)) {
    for (int& f : g.sparkleFrame) f = (f + 1) % 4;
  }
  DrawPointFigures();
}

int CFoxScene::FoxFrameCount() {
  CSprite* f = Sprite(SpriteFox);
  return f ? f->m_nFrameCount : 0;
}

// Draws the empty swings at places 0 and 2 with the rider's between them, then the rider figure
// while the game is not yet available, and the fox last. One 100 ms clock moves both swing
// sprites.
void CFoxScene::DrawSwingsAndFox() {
  CSprite* rider = Sprite(SpriteRiderSwing);
  CSprite* empty = Sprite(SpriteEmptySwing);
  if (empty) {
    DrawAtWorld(SpriteEmptySwing, empty->m_nFrame, kSwingPlaces[0].x, kSwingPlaces[0].y);
    DrawAtWorld(SpriteEmptySwing, empty->m_nFrame, kSwingPlaces[2].x, kSwingPlaces[2].y);
  }
  if (rider) DrawAtWorld(SpriteRiderSwing, rider->m_nFrame, kSwingPlaces[1].x, kSwingPlaces[1].y);
  if (Tick(m_clock.swings, 100)) {
    for (CSprite* s : {rider, empty}) {
      if (s && s->m_nFrameCount > 0) s->m_nFrame = (s->m_nFrame + 1) % s->m_nFrameCount;
    }
  }
  if (!GameAvailable()) {
    if (CSprite* xh = Sprite(SpriteRider)) {
      DrawAtWorld(SpriteRider, xh->m_nFrame, kRiderPlace.x, kRiderPlace.y);
      if (Tick(m_clock.rider, 200) && xh->m_nFrameCount > 0) xh->m_nFrame = (xh->m_nFrame + 1) % xh->m_nFrameCount;
    }
  }
  CSprite* fox = Sprite(SpriteFox);
  if (!fox || m_nFoxMode < 0) return;
  // A reference to the shared state, so the steps below move the fox for later calls too.
  int& x = TheScenes2State().foxX;
  DrawFrame(fox, fox->m_nFrame, x - m_nScrollX, kFoxY);
  if (!Tick(m_clock.fox, 200)) return;
  // The frame is stepped first and then forced into the range of the present mode, so a change of
  // mode shows at the next 200 ms tick at the latest.
  int& f = fox->m_nFrame;
  ++f;
  switch (m_nFoxMode) {
    case 0:
      // Frames below 24 run up to it one tick at a time, and then 25 is set back to 24, which
      // holds the fox still.
      if (f >= kFoxStillFrame + 1) f = kFoxStillFrame;
      break;
    case 1:
      if (f < 32 || f > 35) f = 32;
      break;
    case 2:
      if (f < 24 || f > 27) f = 24;
      break;
    case 3:
    case 4:
      // Mode 3 covers 10 pixels a tick and mode 4 covers 20, each with its own run of four frames.
      if (x <= kFoxRunsOffPast) x += m_nFoxMode == 3 ? 10 : 20;
      if (m_nFoxMode == 3 && (f < 20 || f > 23)) f = 20;
      if (m_nFoxMode == 4 && (f < 12 || f > 15)) f = 12;
      if (x > kFoxRunsOffPast) {
        // Once off the scene the fox goes back to its starting x and is hidden until something
        // sets its mode again.
        x = kFoxStartX;
        m_nFoxMode = -1;
      }
      break;
    default:
      break;
  }
}

// Holds frame 0 before each round: heronWait climbs from 0 to 5 in five ticks, and the sixth sets
// it to -1 and moves on, about 0.6 seconds in all. The end of a round sets it back to 0. The
// standing heron and story state 3 share this wait.
void CFoxScene::DrawHeron(int& frame, uint32_t& last) {
  Scenes2State& g = TheScenes2State();
  DrawAtWorld(SpriteHeron, frame, 0, 0);
  if (!Tick(last, 100)) return;
  if (frame == 0 && g.heronWait >= 0 && g.heronWait < 5) {
    ++g.heronWait;
    return;
  }
  if (frame == 0) {
    g.heronWait = -1;
    if (m_nWalkerX >= kHeronZoneLeft && m_nWalkerX <= kHeronZoneRight) {
      // Removing the sound first makes it start from the beginning even if the last call is still
      // playing.
      Sound().Remove(Effect(kHeronSound));
      Sound().Play(Effect(kHeronSound), false, false);
    }
  }
  CSprite* heron = Sprite(SpriteHeron);
  if (++frame >= (heron ? heron->m_nFrameCount : 1)) {
    frame = 0;
    g.heronWait = 0;
  }
}

// Callers draw the stone after the deer, so it covers the deer where the two overlap.
void CFoxScene::DrawStone() {
  const plat::Rect& r = kWorldRects[kStoneRect];
  BlitClipped(BackBuffer(), r.left - m_nScrollX, r.top, r.Width(), r.Height(), m_pStoneSurface.get(), 0, 0, r.Width(),
              r.Height(), TRUE);
}

// Draws the idle figures except those the current state acts with: the nest in 1 and 8, the crane
// in 2 and 8, the heron in 3, the deer and stone in 4. RunFigure draws these itself, so a new
// state that uses one of them must be added to the tests here.
void CFoxScene::DrawPointFigures() {
  const int state = m_nStoryState;
  Scenes2State& g = TheScenes2State();
  if (state != 1 && state != 8) {
    if (CSprite* nest = Sprite(SpriteNest)) CycleFrames(SpriteNest, nest->m_nFrame, m_clock.nest, 200, 3, 15);
  }
  if (state != 2 && state != 8) CycleFrames(SpriteCrane, g.craneFrame, m_clock.crane, 200, 7, 14);
  if (state != 3) {
    const bool inZone = m_nWalkerX >= kHeronZoneLeft && m_nWalkerX <= kHeronZoneRight;
    const std::string heronSound = Effect(kHeronSound);
    // The flag remembers that the sound was started for this stay in the zone, so it is not begun
    // again on every pass. Walking out clears the flag and cuts the sound off.
    if (inZone && !m_bHeronZone && !Sound().IsPlaying(heronSound)) {
      Sound().Play(heronSound, false, false);
      m_bHeronZone = 1;
    } else if (!inZone && m_bHeronZone) {
      m_bHeronZone = 0;
      if (Sound().IsPlaying(heronSound)) Sound().Remove(heronSound);
    }
    if (CSprite* heron = Sprite(SpriteHeron)) DrawHeron(heron->m_nFrame, m_clock.heron);
  }
  if (state == 4) return;
  if (!m_bPoint4Alternate) {
    if (CSprite* deer = Sprite(SpriteDeer)) {
      DrawAtWorld(SpriteDeer, deer->m_nFrame, 0, 0);
      if (Tick(m_clock.deer, 200) && deer->m_nFrameCount > 0)
        deer->m_nFrame = (deer->m_nFrame + 1) % deer->m_nFrameCount;
    }
  } else {
    // The leap has its own effect, so the stream falls silent during it and returns as a loop when
    // the last frame is over.
    if (Sound().IsPlaying(Effect(kStreamSound))) Sound().Remove(Effect(kStreamSound));
    if (!Sound().IsPlaying(Effect("f3-2-asb.wav"))) Sound().Play(Effect("f3-2-asb.wav"), false, false);
    if (RunFrames(SpriteDeerLeap, m_nFigureFrame, m_clock.figure, 100)) {
      Sound().Remove(Effect("f3-2-asb.wav"));
      if (!Sound().IsPlaying(Effect(kStreamSound))) Sound().Play(Effect(kStreamSound), true, false);
      m_bPoint4Alternate = 0;
      m_nFigureFrame = 0;
    }
  }
  DrawStone();
}

// Loops a sound while the walker is between its inclusive limits and removes it outside them.
// Checking IsPlaying first keeps the loop from starting again on every pass. Once the game is
// available, nothing is started or stopped here.
void CFoxScene::UpdateSoundZones() {
  if (GameAvailable()) return;
  struct Zone {
    const char* sound;
    int left;
    int right;
  };
  for (const Zone& z :
       {Zone{kSwingCreak, kSwingZoneLeft, kSwingZoneRight}, Zone{kStreamSound, kStreamZoneLeft, kStreamZoneRight}}) {
    const std::string path = Effect(z.sound);
    if (m_nWalkerX >= z.left && m_nWalkerX <= z.right) {
      if (!Sound().IsPlaying(path)) Sound().Play(path, true, false);
    } else if (Sound().IsPlaying(path)) {
      Sound().Remove(path);
    }
  }
}

// Returns true while the pan has hold of the camera, including the pass that ends it. The camera
// goes 20 pixels in each 100 ms tick, so 200 pixels take about a second; then it is set to
// kPanCameraEnd and state 11 starts.
bool CFoxScene::UpdatePan() {
  Scenes2State& g = TheScenes2State();
  if (!g.panActive) return false;
  if (m_nScrollX < kPanStopsAt) {
    if (Tick(m_clock.figure2, 100)) m_nScrollX = std::min(m_nScrollX + 20, kCameraMax);
  } else {
    m_nScrollX = kPanCameraEnd;
    g.panActive = 0;
    StartState(11);
  }
  return true;
}

void CFoxScene::CheckTriggers() {
  // One introduction at most starts in a pass, the first in table order whose zone holds the
  // walker and whose flag is still clear. The early return also keeps the pan from starting with
  // it.
  for (const IntroTrigger& t : kIntroTriggers) {
    if (m_nWalkerX >= t.left && m_nWalkerX <= t.right && !Progress()[t.flag]) {
      StartState(t.state);
      return;
    }
  }
  // The scroll test keeps the pan from starting when the camera already stands at or beyond its
  // stopping place.
  if (m_nWalkerX >= kPanTriggerLeft && m_nWalkerX <= kPanTriggerRight && !GameAvailable() && m_nScrollX < kPanStopsAt) {
    TheScenes2State().panActive = 1;
  }
}

// Marks the game as available and sets the camera, walker and fox before StartState, so the replay
// state begins with the scene already in place.
void CFoxScene::JumpIntoGame() {
  Progress()[kGameAvailableFlag] = 1;
  m_nScrollX = kGameJumpCameraX;
  m_nWalkerX = kGameJumpWalkerX;
  m_bFacingRight = 1;
  m_nFoxMode = 0;
  if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = kFoxStillFrame;
  StartState(StateReplay);
}

void CFoxScene::StartFigure(int state) {
  m_nPhase = 0;
  m_bSoundStarted = false;
  switch (state) {
    case 1:
    case 3:
    case 4:
      m_nFigureFrame = 0;
      break;
    case 2:
      // Frame 16 is the first of the crane's long run in RunFigure.
      m_nFigure2Frame = 16;
      break;
    case 8:
      // State 8 shows the nest and the crane at rest, so both start on the first frame of their
      // idle loops.
      if (CSprite* nest = Sprite(SpriteNest)) nest->m_nFrame = 3;
      m_nFigure2Frame = 7;
      break;
    case 11:
      m_nWalkOffGuideX = m_nWalkerX;
      m_nWalkOff = 0;
      break;
    case 14:
      m_nLeapFrame = 0;
      m_nTurnFrame = 0;
      break;
    case 19:
    case 23:
      // Turning back uses frames 8 to 15 of the sprite whose frames 0 to 7 turn the walker into
      // the monkey in state 14.
      m_nTurnFrame = 8;
      // The fox runs off in both states, at the slower pace in 19 and the faster in 23.
      m_nFoxMode = state == 19 ? 3 : 4;
      if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = state == 19 ? 20 : 12;
      break;
    default:
      break;
  }
}

void CFoxScene::DrawMonkeyAtWalker() {
  DrawFrame(Sprite(SpriteMonkeyFace), 4, m_nWalkerX - m_nScrollX + 60, m_nWalkerY + 50, false, true);
}

// Draws the acting of a state and moves it on by at most a tick for each clock; m_nPhase tells
// which part is playing. FigurePartOver means that the main action has ended but one round of the
// following idle movement is still to finish.
int CFoxScene::RunFigure(int state) {
  switch (state) {
    case 1: {  // the egg hatches, the duckling flies up, then the nest settles
      const std::string crack = Effect("f1-2-asa.wav");
      if (m_nPhase == 0) {
        if (!Sound().IsPlaying(crack)) Sound().Play(crack, false, false);
        if (RunFrames(SpriteNestHatch, m_nFigureFrame, m_clock.figure, 100)) {
          Sound().Remove(crack);
          m_nPhase = 1;
          m_nFigureFrame = 0;
        }
      } else if (m_nPhase == 1) {
        if (RunFrames(SpriteNestFly, m_nFigureFrame, m_clock.figure, 50)) {
          m_nPhase = 2;
          // Starts at the first frame of the idle loop, which goes on for as long as the state
          // lasts.
          m_nFigureFrame = 3;
        }
      } else {
        CycleFrames(SpriteNest, m_nFigureFrame, m_clock.figure, 200, 3, 15);
      }
      return m_nPhase >= 2 ? FigureDone : FigureRunning;
    }
    case 2: {  // the crane dances one long run and two short ones
      const std::string call = Effect("f1-3-asa.wav");
      if (m_nPhase < 3) {
        // The long run is 16 to 33, 18 frames, and each short one 19 to 28, 10 frames. At 100 ms a
        // frame the dance takes about 3.8 seconds.
        const int first = m_nPhase == 0 ? 16 : 19;
        const int last = m_nPhase == 0 ? 33 : 28;
        if (m_nPhase == 0 && !Sound().IsPlaying(call)) Sound().Play(call, false, false);
        if (m_nFigure2Frame < first) m_nFigure2Frame = first;
        DrawAtWorld(SpriteCrane, m_nFigure2Frame, 0, 0);
        // The frame is raised only when the tick is due, because the second half of the test is
        // skipped otherwise.
        if (Tick(m_clock.figure2, 100) && ++m_nFigure2Frame > last) {
          m_nFigure2Frame = 19;
          if (++m_nPhase == 3) {
            Sound().Remove(call);
            m_nFigure2Frame = 7;
          }
        }
      } else {
        CycleFrames(SpriteCrane, m_nFigure2Frame, m_clock.figure2, 200, 7, 14);
      }
      return m_nPhase >= 3 ? FigureDone : FigureRunning;
    }
    case 3: {  // the heron fishes, then stands again
      if (m_nPhase == 0) {
        if (Sound().IsPlaying(Effect(kHeronSound))) Sound().Remove(Effect(kHeronSound));
        if (!Sound().IsPlaying(Effect("f3-1-bsa.wav"))) Sound().Play(Effect("f3-1-bsa.wav"), false, false);
        if (RunFrames(SpriteHeronFish, m_nFigureFrame, m_clock.figure, 100)) {
          Sound().Remove(Effect("f3-1-bsa.wav"));
          m_nPhase = 1;
          m_nFigureFrame = 0;
        }
        return FigureRunning;
      }
      const int before = m_nFigureFrame;
      DrawHeron(m_nFigureFrame, m_clock.figure);
      // Falling from a later frame back to 0 shows that the heron has finished a full round; the
      // hold on frame 0 does not count as one.
      if (m_nPhase == 1 && before > 0 && m_nFigureFrame == 0) m_nPhase = 2;
      return m_nPhase >= 2 ? FigureDone : FigurePartOver;
    }
    case 4: {  // the deer drinks by the stone, then grazes
      if (m_nPhase == 0) {
        if (Sound().IsPlaying(Effect(kStreamSound))) Sound().Remove(Effect(kStreamSound));
        if (!Sound().IsPlaying(Effect("f3-2-bsa.wav"))) Sound().Play(Effect("f3-2-bsa.wav"), false, false);
        const bool ended = RunFrames(SpriteDeerDrink, m_nFigureFrame, m_clock.figure, 100);
        // The stone is drawn before the end of the run is handled, so the last drinking frame has
        // it too.
        DrawStone();
        if (ended) {
          Sound().Remove(Effect("f3-2-bsa.wav"));
          if (!Sound().IsPlaying(Effect(kStreamSound))) Sound().Play(Effect(kStreamSound), true, false);
          m_nPhase = 1;
          m_nFigureFrame = 0;
        }
        return FigureRunning;
      }
      CSprite* deer = Sprite(SpriteDeer);
      DrawAtWorld(SpriteDeer, m_nFigureFrame, 0, 0);
      if (Tick(m_clock.figure, 200) && ++m_nFigureFrame >= (deer ? deer->m_nFrameCount : 1)) {
        m_nFigureFrame = 0;
        m_nPhase = 2;
      }
      DrawStone();
      return m_nPhase >= 2 ? FigureDone : FigurePartOver;
    }
    case 8:
      if (CSprite* nest = Sprite(SpriteNest)) CycleFrames(SpriteNest, nest->m_nFrame, m_clock.nest, 200, 3, 15);
      CycleFrames(SpriteCrane, m_nFigure2Frame, m_clock.crane, 200, 7, 14);
      return FigureDone;
    case 11:  // the guide flies in to the swings
      if (m_nWalkOff == 0) {
        // The guide flies 8 world pixels per 100 ms tick from the walker's place to kWalkOffEndX;
        // 400 pixels would take about 5 seconds. A walk-off value of -1 then marks it as arrived.
        DrawFrame(Shared(SpriteGuide), m_nGuideAnimFrame % 6, m_nWalkOffGuideX - m_nScrollX + kGuidePoseBesideX,
                  m_nWalkerY - kGuideAboveY);
        if (Tick(m_clock.figure, 100)) {
          m_nWalkOffGuideX += 8;
          m_nGuideAnimFrame = (m_nGuideAnimFrame + 1) % 6;
          if (m_nWalkOffGuideX > kWalkOffEndX - 1) m_nWalkOff = -1;
        }
        return FigureRunning;
      }
      if (StepOf(11).line < 3) AnimateGuidePose(0, 6, kGuideAtSwingsX, true);
      return FigureDone;
    case 14: {  // the walker turns into the monkey and leaps onto the swing
      const StepProgress& p = StepOf(14);
      if (m_nPhase == 0 && p.line >= 1) {
        m_nPhase = 1;
        Sound().Play(In(kPublicEffectFolder, kTurnIntoMonkeySound), false, false);
      }
      if (m_nPhase <= 1)
        DrawAtWorld(SpriteRider, Sprite(SpriteRider) ? Sprite(SpriteRider)->m_nFrame : 0, kRiderPlace.x, kRiderPlace.y);
      if (m_nPhase == 1) {
        DrawFrame(Sprite(SpriteTurnIntoMonkey), m_nTurnFrame, m_nWalkerX - m_nScrollX, m_nWalkerY);
        // Eight frames at 200 ms make the change last about 1.6 seconds before the leap begins.
        if (Tick(m_clock.turn, 200) && ++m_nTurnFrame > 7) {
          m_nPhase = 2;
          Sound().Play(Effect("f2-6sd.wav"), false, false);
        }
      } else if (m_nPhase == 2) {
        CSprite* leap = Sprite(SpriteLeap);
        const int lastFrame = leap ? leap->m_nFrameCount - 1 : 0;
        DrawFrame(leap, m_nLeapFrame, m_nWalkerX - m_nScrollX + 50, m_nWalkerY - 140);
        if (m_nLeapFrame < lastFrame && Tick(m_clock.leap, 200)) ++m_nLeapFrame;
        // The leap stays on its last frame, which phase 3 and state 15 go on drawing. With no leap
        // sprite the last frame is 0, so the phase ends at once.
        if (m_nLeapFrame >= lastFrame) m_nPhase = 3;
      } else if (m_nPhase == 3) {
        DrawFrame(Sprite(SpriteLeap), m_nLeapFrame, m_nWalkerX - m_nScrollX + 50, m_nWalkerY - 140);
      }
      if (p.line >= 2 && m_nFoxMode == 2) {
        m_nFoxMode = 0;
        if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = kFoxStillFrame;
      }
      return m_nPhase >= 3 ? FigureDone : FigureRunning;
    }
    case 15: {
      CSprite* leap = Sprite(SpriteLeap);
      DrawFrame(leap, leap ? leap->m_nFrameCount - 1 : 0, m_nWalkerX - m_nScrollX + 50, m_nWalkerY - 140);
      return FigureDone;
    }
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
      DrawMonkeyAtWalker();
      return FigureDone;
    case 18: {  // the guide sits on the menu icon, the monkey waits to start
      AnimateGuidePose(kGuideOnIconFirst, kGuideOnIconLast + 1, kGuideAtSwingsX, true);
      int& f = TheScenes2State().monkeyFaceFrame;
      // The frame is kept in the shared state and may come in from outside 6 to 9, so it is
      // brought into range before it is drawn.
      if (f < 6 || f > 9) f = 6;
      DrawFrame(Sprite(SpriteMonkeyHang), f, m_nWalkerX - m_nScrollX + 20, m_nWalkerY - 150);
      if (Tick(m_clock.monkeyFace, 200)) f = Cycle(f, 6, 9);
      return FigureDone;
    }
    case 19:
    case 23:  // the monkey turns back into the walker
      if (m_nPhase == 0) {
        // The sound needs its own flag here because the state begins directly in phase 0 and stays
        // there for the whole change.
        if (!m_bSoundStarted) {
          Sound().Play(In(kPublicEffectFolder, kTurnIntoMonkeySound), false, false);
          m_bSoundStarted = true;
        }
        DrawFrame(Sprite(SpriteTurnIntoMonkey), m_nTurnFrame, m_nWalkerX - m_nScrollX, m_nWalkerY);
        if (Tick(m_clock.turn, 200) && ++m_nTurnFrame > 15) m_nPhase = 1;
      }
      return m_nPhase >= 1 ? FigureDone : FigureRunning;
    default:
      return FigureDone;
  }
}

// Acts on a cue from the story. Where a frame is set along with the mode, the new pose shows
// without waiting for the fox's next tick; the dance instead goes on from the present frame.
// Unknown cues do nothing.
void CFoxScene::RunCue(int, int cue) {
  CSprite* f = Sprite(SpriteFox);
  switch (cue) {
    case CueFoxSwings:
      m_nFoxMode = 1;
      if (f) f->m_nFrame = 32;
      break;
    case CueFoxStill:
      m_nFoxMode = 0;
      if (f) f->m_nFrame = kFoxStillFrame;
      break;
    case CueFoxDances:
      m_nFoxMode = 2;
      break;
    case CueDeerLeaps:
      m_bPoint4Alternate = 1;
      // RunFigure uses the same counter, so the leap must start it from 0.
      m_nFigureFrame = 0;
      break;
    default:
      break;
  }
}

void CFoxScene::OnAnswer(int state, int answer) {
  if (state == 12 && answer == OpFirstAnswer) Sound().Remove(Effect(kSwingCreak));
}

void CFoxScene::OnStepDone(int state) {
  if (state == 13) Sound().Remove(Effect(kSwingCreak));
  // Puts the fox back to its still pose after the leap or state 22, whatever mode it was in.
  if (state == 14 || state == 22) {
    m_nFoxMode = 0;
    if (CSprite* f = Sprite(SpriteFox)) f->m_nFrame = kFoxStillFrame;
  }
}
