// What each generated lesson folds: its title, paper colour, first sheet
// and steps, each step a move with the words that explain it. The lesson
// producer turns these into "Teach.ini", the step videos, the step
// pictures and the narration.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "demodata/paper_fold.h"

struct StepRecipe {
  FoldStep fold;
  const char* phrase;  // key of the step's spoken text
};

struct LessonRecipe {
  const char* title;  // what a child calls the model
  PaperColours colours;
  bool squareSheet = false;
  std::vector<StepRecipe> steps;
};

struct StepPhrase {
  const char* key;
  const char* text;
};

// The 31 lessons, by model number.
const std::vector<LessonRecipe>& LessonRecipes();
// Every spoken step text, once.
const std::vector<StepPhrase>& StepPhrases();
const char* PhraseText(const std::string& key);

// The sheet every lesson starts from, in the step video's pixels.
PaperSheet FirstSheet(const LessonRecipe& lesson);
// The video frames a step takes: none for drawing the face.
int StepFrameCount(int lesson, int step, const StepRecipe& recipe);
// Whether the lesson ends with a finished-model page.
bool LessonHasEndPage(int lesson);
// Whether step `step` of `lesson` is left without spoken text ("NULL").
bool StepIsSilent(int lesson, int step, const StepRecipe& recipe);
