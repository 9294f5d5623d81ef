/*
 * Runs the goose scene frame by frame: Update draws from back to front, runs the story machine and
 * then moves the walker. GooseSetup fills the table that configures the base class. StartFigure
 * sets the phase and frame that RunCue and RunFigure carry on with for a story step's own figure.
 * In the pond the walker is shown as a gosling, and states 25 and 26 play the change between the
 * two forms. The ambient figures keep their frames and clocks in TheScenes2State, apart from the
 * scene object.
 */
#include "scenes2/goose_scene.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "scenes2/goose_scene_layout.h"
#include "scenes2/goose_game.h"
#include "scenes2/scenes2_state.h"
#include "shell/main_wnd.h"

using namespace scene2;
using namespace goose;

namespace {

std::string In(const char* folder, const char* file) { return std::string(folder) + file; }

StoryPoint Points(size_t i) { return kStoryPoints[i].point; }
// The setup refers to this array and does not own it, so it has to live as long as the program.
// The order is that of kStoryPoints.
const StoryPoint kPlainPoints[4] = {Points(0), Points(1), Points(2), Points(3)};

SceneSetup GooseSetup() {
  SceneSetup s;
  s.mode = ModeGoose;
  s.background = In(kGooseSpriteFolder, kBackground);
  s.music = In(kGooseSoundFolder, kMusic);
  s.ambientLoop = In(kGooseEffectFolder, kAmbientLoop);
  s.help = In(kPublicSoundFolder, goose::kHelpNarration);
  // The paths follow the order of kSprites, so one index means the same sprite in both.
  for (const SpriteFile& f : kSprites) s.spritePaths.push_back(In(f.folder, f.file));
  s.sprites = kSprites;
  s.standingSprite = SpriteStanding;
  s.walkingSprite = SpriteWalking;
  s.questionPanelSprite = SpriteQuestionPanel;
  s.secondGuideSprite = SpriteSecondGuide;
  s.loopsStoppedOnLeave = {In(kGooseEffectFolder, kTurtleHum), In(kGooseEffectFolder, kFishSplash)};
  s.points = kPlainPoints;
  s.pointCount = 4;
  s.rightmostX = kRightmostWalkerX;
  s.leftmostX = kLeftmostWalkerX;
  s.rightExitMode = ModeStart;
  s.leftExitMode = ModeFox;
  s.leftExitResumeX = kFoxSceneResumeX;
  s.resumeY = kResumeY;
  s.walkOffEndX = 0;
  s.ownSceneButton = 4;
  s.otherSceneButton = 3;
  s.otherSceneMode = ModeFox;
  s.gameAvailableFlag = kGameAvailableFlag;
  s.finalModels = kFinalModels;
  s.steps = StorySteps(&s.stepCount);
  s.transitions = StoryTransitions(&s.transitionCount);
  s.gameQuestion = In(kGooseSoundFolder, kGameQuestion);
  s.replayQuestion = In(kPublicSoundFolder, kReplayQuestion);
  s.lessonQuestion = In(kPublicSoundFolder, kLessonQuestion);
  // The final question uses the same recording as the lesson question.
  s.finalQuestion = In(kPublicSoundFolder, kLessonQuestion);
  SetPublicAnswerWords(s);
  s.questionOpens = In(kPublicEffectFolder, goose::kQuestionOpens);
  s.questionAnswered = In(kPublicEffectFolder, goose::kQuestionAnswered);
  s.narrationFolder = kGooseSoundFolder;
  s.guidePoseY = kSecondGuideY;
  s.finalPanelSprite = SpriteS5x;
  s.finalPanelPlace = goose::kFinalPanelPlace;
  s.finalChoiceCount = 2;
  s.finalAnswerAreas = goose::kFinalAnswerAreas;
  s.finalHoverAreas = goose::kFinalHoverAreas;
  s.finalPanelArea = goose::kFinalPanelArea;
  s.finalHighlights = goose::kFinalHighlights;
  return s;
}

// A story object a step draws itself: an optional loop while it waits for
// its cue, a run once, an encore, then a loop for the rest of the step.
enum class DoneWhen { AfterRun, AfterFirstLoop, Always };
// Frame ranges include both ends. A runLast below runFirst means there is no run, encores of 0
// leaves the encore range unused, and a null sound is skipped.
struct FigureRun {
  int state;
  int sprite;
  bool waitsForCue;
  int runFirst, runLast;
  int encoreFirst, encoreLast, encores;
  int loopFirst, loopLast;
  DoneWhen done;
  const char* runSound;   // once, when the run starts
  const char* loopSound;  // again at every restart of the loop
  uint32_t intervalMs;
};
// State 7 as an example: the stork plays 24 to 31, then 27 to 31 twice, then loops 0 to 23. At 100
// ms a frame, run and encores are 18 frames, about 1.8 seconds.
constexpr FigureRun kFigureRuns[] = {
    {1, SpriteStork, false, 32, 47, 0, 0, 0, 0, 22, DoneWhen::AfterRun, kStorkWings, nullptr, 100},
    {2, SpriteTurtle, false, 29, 60, 0, 0, 0, 0, 14, DoneWhen::AfterRun, kTurtleDives, nullptr, 100},
    {3, SpriteDragonfly, false, 11, 36, 0, 0, 0, 0, 10, DoneWhen::AfterFirstLoop, kDragonflyBuzz, nullptr, 100},
    {4, SpriteFish, false, 9, 36, 0, 0, 0, 0, 8, DoneWhen::AfterRun, kFishLeaps, kFishSplash, 100},
    {7, SpriteStork, false, 24, 31, 27, 31, 2, 0, 23, DoneWhen::AfterRun, kStorkHello, nullptr, 100},
    {8, SpriteTurtle, true, 15, 28, 0, 0, 0, 0, 14, DoneWhen::Always, kTurtlePeeks, kTurtleHum, 100},
    {10, SpriteFish, false, 0, -1, 0, 0, 0, 0, 8, DoneWhen::Always, nullptr, kFishSplash, 200},
    {16, SpriteRabbit, true, 12, 37, 0, 0, 0, 0, 11, DoneWhen::Always, nullptr, nullptr, 100},
};
// RunCue leads from waiting to the run, and RunFigure from there to the encore or the loop. The
// loop is not left again until StartFigure.
enum FigurePhase { PhaseWaiting, PhaseRun, PhaseEncore, PhaseLoop };

// Null for a state without a figure of its own, which RunFigure reports as done at once.
const FigureRun* FigureOf(int state) {
  for (const FigureRun& f : kFigureRuns) {
    if (f.state == state) return &f;
  }
  return nullptr;
}

constexpr int kStateBecomeGosling = 25;
constexpr int kStateLeaveGosling = 26;

}  // namespace

CGooseScene::CGooseScene() : CSecondSeriesScene(GooseSetup()) {}

// Called here and not left to the base destructor, so that virtual calls made on the way still
// reach this class.
CGooseScene::~CGooseScene() { Leave(); }

std::string CGooseScene::MusicPath() { return kGooseMusicPath; }

CSceneArtBorrower* CGooseScene::MiniGame() { return m_pMainWnd ? m_pMainWnd->m_pGooseGame.get() : nullptr; }

uint32_t* CGooseScene::Progress() { return m_pMainWnd->m_currentUser.gooseProgress; }

std::string CGooseScene::Effect(const char* file) const { return In(kGooseEffectFolder, file); }
std::string CGooseScene::PublicEffect(const char* file) const { return In(kPublicEffectFolder, file); }

// Puts the walker on foot and ends any flight of the guide; -1 stands for no position and no
// target. The ambient frames are not reset here.
void CGooseScene::LoadFigures() {
  m_nGooseFrame = kGoslingRightFirst;
  m_bGooseForm = 0;
  m_bGuideToPoint = 0;
  m_bGuideToEvent = 0;
  m_nGuideX = -1;
  m_nGuideTargetX = -1;
}

void CGooseScene::JumpIntoGame() {
  // Camera and walker are placed before the state starts, so it begins at the right spot.
  m_nScrollX = kGameJumpCameraX;
  m_nWalkerX = kGameJumpWalkerX;
  StartState(StateReplay);
}

void CGooseScene::Update() {
  if (!m_pMainWnd || !m_bEntered) return;
  CMainWnd& wnd = *m_pMainWnd;
  // The menu's help item asks for the spoken help; the walk waits for it.
  if (m_nStoryState == StateHelp) {
    m_bHelpRequested = 1;
    m_bHelpStarted = 0;
    m_nStoryState = StateFree;
  }
  // Both loops are checked on every frame, so they start again whenever something has stopped
  // them.
  if (!Sound().IsPlaying(m_setup.music)) Sound().Play(m_setup.music, true, true);
  if (!Sound().IsPlaying(m_setup.ambientLoop)) Sound().Play(m_setup.ambientLoop, true, false);
  // A walker found in the pond takes the gosling's form here even if the change of state 25 was
  // not played.
  if (m_nWalkerX >= kPondLeft && m_nWalkerX <= kPondRight && !m_bGooseForm) m_bGooseForm = 1;
  if (wnd.m_bMiniGameOver) {
    // The won flag chooses the state, so both flags are cleared only afterwards. Clearing them
    // makes the result count once.
    StartState(wnd.m_bMiniGameWon ? StateGameWon : StateGameLost);
    wnd.m_bMiniGameOver = 0;
    wnd.m_bMiniGameWon = 0;
  }
  BlitClipped(BackBuffer(), 0, 0, kViewWidth, kWorldHeight, m_pBackground.get(), m_nScrollX, 0, kViewWidth,
              kWorldHeight, FALSE);
  DrawSparkles();
  DrawAmbient();
  DrawScoreBars();
  // Read before RunStoryMachine, which may change the state. In other states this method does not
  // draw the walker itself.
  const int state = m_nStoryState;
  if (state == StateFree || state == kStateBecomeGosling || state == kStateLeaveGosling) DrawWalkerGuideAndMenu();
  RunStoryMachine();
  // Walking on after the final question may have left the pond.
  if (m_nStoryState == StateFree && m_bGooseForm && (m_nWalkerX < kPondLeft || m_nWalkerX > kPondRight)) {
    StartState(kStateLeaveGosling);
  }
  DrawForeground();
  GooseWalk();
  // GooseWalk may leave the scene, and nothing below may run after that.
  if (!m_bEntered) return;
  const plat::Point pointer = PointerPos();
  // Called every frame and not only when the pointer moves, so the hover also follows a menu that
  // changes under a still pointer.
  OnMouseMove(0, pointer.x, pointer.y);
  // This block is passed over while the help is heard. It acts twice: once to start the recording,
  // and once after its end to remove it and drop the request.
  if (m_bHelpRequested && !Sound().IsPlaying(m_setup.help)) {
    if (!m_bHelpStarted) {
      Sound().Play(m_setup.help, false, false);
      m_bHelpStarted = 1;
    } else {
      Sound().Remove(m_setup.help);
      m_bHelpStarted = 0;
      m_bHelpRequested = 0;
    }
  }
}

// Only the scroll is passed, because the frame's own offsets already place it in the panorama.
void CGooseScene::DrawAtWorldOffsets(int sprite, int frame) { DrawFrame(Sprite(sprite), frame, -m_nScrollX, 0); }

void CGooseScene::DrawSparkles() {
  Scenes2State::Goose& g = TheScenes2State().goose;
  for (int i = 0; i < 5; ++i) {
    DrawFrame(Shared(SpriteFlash), g.sparkleFrame[i], kSparklePlaces[i].x - m_nScrollX, kSparklePlaces[i].y);
  }
  // One clock steps all five sparkles, so a round of four frames takes about two seconds.
  if (Tick(g.sparkleClock, 500)) {
    for (int& f : g.sparkleFrame) f = f >= 3 ? 0 : f + 1;
  }
}

void CGooseScene::DrawAmbient() {
  Scenes2State::Goose& g = TheScenes2State().goose;
  for (size_t i = 0; i < std::size(kAmbientFigures); ++i) {
    const AmbientFigure& a = kAmbientFigures[i];
    // State 0 is left out of the test, so a 0 in hiddenIn hides nothing. A hidden figure also
    // skips its sound zone below.
    if (m_nStoryState != 0 && (a.hiddenIn[0] == m_nStoryState || a.hiddenIn[1] == m_nStoryState)) continue;
    CSprite* s = Sprite(a.sprite);
    // A negative lastFrame means the sprite's own last frame.
    const int last = a.lastFrame >= 0 ? a.lastFrame : (s ? s->m_nFrameCount - 1 : 0);
    int& frame = g.ambientFrame[i];
    if (frame > last) frame = 0;
    DrawAtWorldOffsets(a.sprite, frame);
    bool wrapped = false;
    if (Tick(g.ambientClock[i], 100)) {
      // True only on the tick that goes from the last frame back to the first, which is when the
      // sound is restarted.
      wrapped = frame >= last;
      frame = wrapped ? 0 : frame + 1;
    }
    if (a.sprite == SpriteTurtle || a.sprite == SpriteFish) UpdateSoundZone(a.sprite, wrapped);
  }
}

// The latch makes the sound start once on entering the zone and stop once on leaving it. In
// between, each wrap of the animation restarts the sound to keep it in time with the picture. The
// two bounds themselves count as outside.
void CGooseScene::UpdateSoundZone(int sprite, bool wrapped) {
  const bool turtle = sprite == SpriteTurtle;
  int& latch = TheScenes2State().goose.zoneLatch[turtle ? 0 : 1];
  const std::string sound = Effect(turtle ? kTurtleHum : kFishSplash);
  const int left = turtle ? kTurtleZoneLeft : kFishZoneLeft;
  const int right = turtle ? kTurtleZoneRight : kFishZoneRight;
  const bool inside = m_nWalkerX > left && m_nWalkerX < right;
  if (!latch && inside && !Sound().IsPlaying(sound)) {
    Sound().Play(sound, false, false);
    latch = 1;
  } else if (latch && !inside) {
    latch = 0;
    if (Sound().IsPlaying(sound)) Sound().Remove(sound);
  }
  if (wrapped && inside) {
    Sound().Remove(sound);
    Sound().Play(sound, false, false);
  }
}

// Drawn after the walker and the story figures, so that reeds and bank cover them.
void CGooseScene::DrawForeground() {
  Scenes2State::Goose& g = TheScenes2State().goose;
  CSprite* reeds = Sprite(SpriteReeds);
  // The frame count must be above zero for the modulo below.
  if (reeds && reeds->m_nFrameCount > 0) {
    if (g.reedsFrame >= reeds->m_nFrameCount) g.reedsFrame = 0;
    DrawAtWorldOffsets(SpriteReeds, g.reedsFrame);
    if (Tick(g.reedsClock, 100)) g.reedsFrame = (g.reedsFrame + 1) % reeds->m_nFrameCount;
  }
  DrawFrame(Sprite(SpriteBank), 0, -m_nScrollX, kBankY, false, true);
}

void CGooseScene::DrawWalkerGuideAndMenu() {
  const int screenX = m_nWalkerX - m_nScrollX;
  // In states 25 and 26 RunFigure draws the walker's change, so only the guide and the menu are
  // drawn here.
  if (m_nStoryState == StateFree) {
    if (m_bGooseForm) {
      // The shadow goes first to lie under the gosling. Both use one frame number, so their frames
      // must match one to one.
      DrawFrame(Sprite(SpriteShadow), m_nGooseFrame, screenX, m_nWalkerY + kGoslingBelowWalker);
      DrawFrame(Sprite(SpriteGosling), m_nGooseFrame, screenX, m_nWalkerY + kGoslingBelowWalker);
    } else if (m_bStanding) {
      DrawFrame(Sprite(SpriteStanding), m_nStandFrame, screenX, m_nWalkerY);
    } else if (CSprite* walking = Sprite(SpriteWalking)) {
      DrawFrame(walking, walking->m_nFrame, screenX, m_nWalkerY);
    }
  }
  Scenes2State::Goose& g = TheScenes2State().goose;
  const int side = m_bFacingRight ? 0 : 1;
  const int first = side == 0 ? kGuideRightFirst : kGuideLeftFirst;
  const int last = side == 0 ? kGuideRightLast : kGuideLeftLast;
  // Each side has its own frame and clock, so a turn of the walker goes on with that side's last
  // frame.
  int& frame = g.guideFrame[side];
  if (frame < first || frame > last) frame = first;
  const bool flying = m_bGuideToPoint || m_bGuideToEvent;
  // A flying guide has a world position of its own. Otherwise it hovers 120 pixels right of the
  // walker, a distance that ClickWhileClosed repeats for its click area.
  const int guideX = flying ? m_nGuideX - m_nScrollX : screenX + 120;
  DrawFrame(Shared(SpriteGuide), frame, guideX, m_nWalkerY - kGuideAboveY);
  // Stored before the tick moves the frame on, so that a click is tested against the picture on
  // the screen.
  m_nGuideFrameDrawn = frame;
  if (Tick(g.guideClock[side], 100)) frame = frame >= last ? first : frame + 1;
  CMainWnd& wnd = *m_pMainWnd;
  if (m_nMenuState == MenuSceneRow) wnd.DrawMenuBar(1);
  if (m_nMenuState == MenuVolumePanel) wnd.DrawMenuBar(5);
  if (m_nMenuState != MenuClosed) wnd.DrawMenuBar(4);
}

void CGooseScene::AnimateSceneFormPose(int first, int last) {
  // A frame left over from another pose falls outside the range and restarts at first.
  if (m_nWalkerAnimFrame < first || m_nWalkerAnimFrame > last) m_nWalkerAnimFrame = first;
  const int x = m_nWalkerX - m_nScrollX;
  const int y = m_nWalkerY + kGoslingBelowWalker;
  DrawFrame(Sprite(SpriteShadow), m_nWalkerAnimFrame, x, y);
  DrawFrame(Sprite(SpriteGosling), m_nWalkerAnimFrame, x, y);
  if (Tick(m_dwLastFormPoseStep, 100) && ++m_nWalkerAnimFrame > last) m_nWalkerAnimFrame = first;
}

void CGooseScene::StartFigure(int state) {
  m_nFigurePhase = PhaseRun;
  m_nFigureRepeats = 0;
  m_bFigureSound = false;
  if (state == kStateBecomeGosling || state == kStateLeaveGosling) {
    // The sprite holds both changes one after the other: the first kBecomeFrames frames turn the
    // walker into a gosling, the next as many turn him back.
    m_nBecomeFrame = state == kStateBecomeGosling ? 0 : kBecomeFrames;
    return;
  }
  const FigureRun* f = FigureOf(state);
  if (!f) return;
  // Waiting comes before the run, and an empty run goes straight to the loop, as in state 10 with
  // its range 0 to -1. A waiting figure already shows its loop frames.
  m_nFigurePhase = f->waitsForCue ? PhaseWaiting : f->runLast < f->runFirst ? PhaseLoop : PhaseRun;
  m_nFigureFrame = m_nFigurePhase == PhaseRun ? f->runFirst : f->loopFirst;
  // The turtle's hum may still sound from the ambient drawing. State 8 starts it afresh so that it
  // begins together with the loop.
  if (state == 2 || state == 8) {
    Sound().Remove(Effect(kTurtleHum));
    if (state == 8) Sound().Play(Effect(kTurtleHum), false, false);
  }
}

void CGooseScene::RunCue(int state, int cue) {
  const FigureRun* f = FigureOf(state);
  if (!f || m_nFigurePhase != PhaseWaiting) return;
  if (cue == CueTurtlePeeks || cue == CueRabbitCheers) {
    m_nFigurePhase = PhaseRun;
    // The turtle jumps to frame 15 at once. The rabbit keeps its frame, and since its loop ends at
    // 11 and its run starts at 12, it plays on into the run without a jump.
    if (state == 8) m_nFigureFrame = f->runFirst;
  }
}

int CGooseScene::RunFigure(int state) {
  if (state == kStateBecomeGosling || state == kStateLeaveGosling) {
    const std::string sound = PublicEffect(kBecomeSound);
    if (!m_bFigureSound) {
      if (!Sound().IsPlaying(sound)) Sound().Play(sound, false, false);
      m_bFigureSound = true;
    }
    DrawFrame(Sprite(SpriteBecomeGosling), m_nBecomeFrame, m_nWalkerX - m_nScrollX, m_nWalkerY);
    // Becoming ends after kBecomeFrames and leaving after twice that. At the end the frame goes
    // back to the start of its own half.
    const int end = state == kStateBecomeGosling ? kBecomeFrames : 2 * kBecomeFrames;
    if (Tick(m_dwLastBecomeStep, 200) && ++m_nBecomeFrame >= end) {
      m_nBecomeFrame = end - kBecomeFrames;
      return FigureDone;
    }
    return FigureRunning;
  }
  const FigureRun* f = FigureOf(state);
  if (!f) return FigureDone;
  // Tied to the run and not to the start of the step, so a figure that waits for its cue stays
  // without its run sound until then.
  if (m_nFigurePhase == PhaseRun && !m_bFigureSound && f->runSound) {
    m_bFigureSound = true;
    if (state == 4) Sound().Remove(Effect(kFishSplash));
    if (!Sound().IsPlaying(Effect(f->runSound))) Sound().Play(Effect(f->runSound), false, false);
  }
  // Drawn before the tick, so the first frame is seen too.
  DrawAtWorldOffsets(f->sprite, m_nFigureFrame);
  if (Tick(m_dwLastFigureStep, f->intervalMs)) {
    ++m_nFigureFrame;
    switch (m_nFigurePhase) {
      case PhaseWaiting:
      case PhaseLoop:
        if (m_nFigureFrame > f->loopLast) {
          m_nFigureFrame = f->loopFirst;
          // State 3 ends by this count: the dragonfly runs 11 to 36, loops 0 to 10 once, and the
          // first restart makes the count 1.
          ++m_nFigureRepeats;
          if (f->loopSound) {
            Sound().Remove(Effect(f->loopSound));
            Sound().Play(Effect(f->loopSound), false, false);
          }
        }
        break;
      case PhaseRun:
        if (m_nFigureFrame > f->runLast) {
          m_nFigurePhase = f->encores > 0 ? PhaseEncore : PhaseLoop;
          m_nFigureFrame = f->encores > 0 ? f->encoreFirst : f->loopFirst;
          // State 8 gets no loop sound here; its hum comes back when the loop first restarts.
          if (f->loopSound && state != 8) Sound().Play(Effect(f->loopSound), false, false);
        }
        break;
      case PhaseEncore:
        // The count only goes up when the frame has passed encoreLast, because the second test is
        // not reached before that. The next branch then handles an encore that is still owed.
        if (m_nFigureFrame > f->encoreLast && ++m_nFigureRepeats >= f->encores) {
          m_nFigurePhase = PhaseLoop;
          m_nFigureFrame = f->loopFirst;
          // Set back so that the loop phase counts its own rounds and not the encores.
          m_nFigureRepeats = 0;
        } else if (m_nFigureFrame > f->encoreLast) {
          m_nFigureFrame = f->encoreFirst;
        }
        break;
      default:
        break;
    }
  }
  // Done does not stop the figure: each further call still draws it and steps its frames.
  switch (f->done) {
    case DoneWhen::Always:
      return FigureDone;
    case DoneWhen::AfterRun:
      return m_nFigurePhase == PhaseLoop ? FigureDone : FigureRunning;
    case DoneWhen::AfterFirstLoop:
      return m_nFigurePhase == PhaseLoop && m_nFigureRepeats > 0 ? FigureDone : FigureRunning;
  }
  return FigureDone;
}

void CGooseScene::OnStepDone(int state) {
  if (state == kStateBecomeGosling) {
    m_bGooseForm = 1;
    m_nGooseFrame = m_bFacingRight ? kGoslingRightFirst : kGoslingLeftFirst;
    if (m_nWalkerX < kPondEntryNudgeBelow) m_nWalkerX += kPondEntryNudge;
  } else if (state == kStateLeaveGosling) {
    m_bGooseForm = 0;
    m_nGooseFrame = kGoslingLeftFirst;
  } else if (state == 9) {
    m_bStanding = 1;
  }
}

// The tests run from the most urgent down. A click during the help only stops it, clicks during an
// automatic walk are dropped, and one during the hand-over skips to the game. Only then do the
// answers and the menu get their turn.
void CGooseScene::OnClick(int flags, int x, int y) {
  if (!m_bEntered || !m_pMainWnd || m_pMainWnd->m_nSubMode != SubStory) return;
  if (m_bHelpRequested) {
    Sound().Remove(m_setup.help);
    // m_bHelpStarted may stay set here; Update clears it when the help is next asked for.
    m_bHelpRequested = 0;
    return;
  }
  if (m_bAutoWalk) return;
  if (m_nStoryState == StateGameHandOver) return SkipToTheGame();
  if (ClickAnswer(x, y)) return;
  if (m_nMenuState == MenuClosed) {
    ClickWhileClosed(x, y);
  } else {
    ClickMenu(x, y);
  }
  (void)flags;
}

// The last words before the game are silenced and their chain put at its
// end, so the game starts on the next frame.
void CGooseScene::SkipToTheGame() {
  const int index = StepIndexOf(StateGameHandOver);
  if (index < 0) return;
  const StoryStepRow& row = m_setup.steps[index];
  for (size_t i = 0; i < row.lineCount; ++i) Sound().Remove(NarrationPath(row.lines[i].narration));
  StepProgress& p = StepOf(StateGameHandOver);
  // A line index equal to lineCount stands past the last line, so there is nothing left to speak.
  p.line = row.lineCount;
  p.lineStarted = false;
}

void CGooseScene::ClickWhileClosed(int x, int y) {
  // Story points and the walker are in panorama coordinates, so the scroll is added to the click's
  // x; y needs no change.
  const int worldX = x + m_nScrollX;
  if (m_nStoryState == StateFree) {
    CSprite* guide = Shared(SpriteGuide);
    int dx = 0;
    int dy = 0;
    // The frame number is checked before it is used, as it may not fit the sprite. The offsets
    // then stay 0.
    if (guide && m_nGuideFrameDrawn >= 0 && m_nGuideFrameDrawn < guide->m_nFrameCount) {
      dx = guide->Frame(m_nGuideFrameDrawn).dx;
      dy = guide->Frame(m_nGuideFrameDrawn).dy;
    }
    const int left = m_nWalkerX + 120 + dx;
    // A square of 60 pixels that moves with the offsets of the guide's frame. With the walker at
    // 500 and a dx of 10 it reaches from 630 to 690.
    const plat::Rect rect{left, m_nWalkerY + dy - 60, left + 60, m_nWalkerY + dy};
    if (rect.Contains(worldX, y)) {
      m_nMenuState = MenuMainPanel;
      if (CSprite* menu = Shared(SpriteMenu)) menu->m_nFrame = 0;
      return;
    }
    // The guide makes one flight at a time: a story point waits for the
    // introduction the guide is flying to.
    if (m_bGuideToEvent) return;
    for (size_t i = 0; i < 4; ++i) {
      const GoosePoint& p = kStoryPoints[i];
      // A point answers only once its introduction is marked in the user's progress.
      if (!p.point.clickArea.Contains(worldX, y) || !Progress()[p.point.introFlag]) continue;
      // Skipped and not returned from, so a later point under the same click can still be chosen.
      if (p.onlyOnFoot && m_bGooseForm) continue;
      m_bAutoWalk = 1;
      m_nAutoWalkTargetX = p.point.walkTargetX;
      // Counted from 1, like the states 1 to 4 below.
      m_nAutoWalkPoint = int(i) + 1;
      return;
    }
  } else if (m_nStoryState >= 1 && m_nStoryState <= 4) {
    // States 1 to 4 belong to points 0 to 3. A second click on the same point leads to its lesson,
    // and clicks elsewhere do nothing.
    const StoryPoint& point = kStoryPoints[m_nStoryState - 1].point;
    if (point.clickArea.Contains(worldX, y)) {
      m_nStoryState = StateFree;
      HandOverToLesson(point.model);
    }
  }
}
