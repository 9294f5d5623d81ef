/*
 * Fills a scene setup with the full paths of its answer words, yes before no, its closing words
 * and its answer click.
 */
#include <string>

#include "scenes2/second_series_scene.h"

void SetPublicAnswerWords(SceneSetup& s) {
  using namespace scene2;
  const std::string words = kPublicSoundFolder;
  for (int q = 0; q < 3; ++q) {
    s.answerWord[q][0] = words + kYesNoQuestions[q].yesWord;
    s.answerWord[q][1] = words + kYesNoQuestions[q].noWord;
  }
  s.finalModelWord = words + kFinalModelWord;
  s.finalPanelWord = words + kFinalPanelWord;
  s.answerClick = std::string(kPublicEffectFolder) + kAnswerClick;
}
