// The rows a second-series story is written in: each story state is one
// step (a chain of narrations with the walker's and the guide's poses, or
// a question), and a table of transitions says where each step's result
// leads. One interpreter runs them for every scene.
#pragma once
#include <cstddef>

#include "scenes2/second_series_layout.h"

namespace scene2 {

// Story states with a meaning of their own to the template.
enum StoryState {
  StateHelp = -1,
  StateFree = 0,
  StateGameHandOver = 15,
  StateGameWon = 16,
  StateReplay = 18,
  StateGameLost = 20,
  StateFinalChoice = 24,
  StateAskLesson = 27,
};

// Step operations.
enum StepOp {
  OpStart = 0,
  OpFrame = 1,
  OpFirstAnswer = 3,  // also the skip of a hand-over step
  OpSecondAnswer = 4,
  OpThirdAnswer = 5,
  OpOtherAnswer = 6,
  OpPhase = 10,
};

// How far a step's figure animation has come.
enum FigureProgress { FigureRunning = 0, FigurePartOver = 1, FigureDone = 2 };

// Which guide a line shows, and where.
enum class GuideSprite { None, Guide, SecondGuide };
constexpr int kKeepPlace = -1;     // the place of the step's previous pose
constexpr int kBesideWalker = -2;  // beside the walker

struct GuidePose {
  GuideSprite sprite = GuideSprite::None;
  int first = 0;
  int last = 0;  // inclusive
  int worldX = kKeepPlace;
};

// A walker pose from the standing sprite; `first` -1: the step draws no walker.
struct WalkerPose {
  int first = -1;
  int last = -1;  // inclusive
  bool inSceneForm = false;  // drawn by the scene's own form of the walker (the goose's gosling)
};

// One narration of a chain, with the poses drawn while it plays.
struct StoryLine {
  const char* narration;  // null: a pause until the step's figure has passed its first part
  GuidePose guide;
  WalkerPose walker;
  bool afterFigure = false;  // starts only once the step's figure is done
  int cue = 0;               // the scene's hook runs it when the line starts
};

enum class StepKind { Narration, Question };

struct StoryStepRow {
  int state;
  StepKind kind;
  const StoryLine* lines;  // Narration: the chain; Question: lines[0] gives the poses
  size_t lineCount;
  // A narration step: the line a click plays instead of the rest (the
  // hand-over step), or null.
  const StoryLine* skipLine;
  // A question step: its kind (the scene names its narration), and the
  // walker's pose after the narration (lines[0] gives it while it plays).
  QuestionKind question;
  WalkerPose walkerAfterQuestion;
  // At the end of a story point's story: the walker's standing frame and the
  // lesson question's pose range (first -1: unchanged).
  int endStandFrame;
  WalkerPose askPose;
};

// What a transition does besides starting the next state's step.
enum class Effect {
  None,
  SetProgress,  // the scene's progress flag `arg` is set
  AskLesson,    // the lesson of the story point that just ended is asked for
  HandOverToGame,
  WalkOff,           // the scripted walk-off starts
  LessonOfAnswer,    // the final question's model `result - 3`
  LessonAsked,       // the lesson asked for in the lesson question
  RestoreOrWalkOff,  // back to where the menu's game item was used, else the walk-off
};

constexpr int kAnyResult = 0;  // a narration step's "done"

struct Transition {
  int state;
  int result;  // kAnyResult, or the answer
  int next;    // the state whose step starts (0: free walking)
  Effect effect;
  int arg;
};

}  // namespace scene2
