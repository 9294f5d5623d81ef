#include "scenes1/click_route.h"

ClickTaker TakerOf(const ClickFlags& f) {
  if (f.retellPending) return ClickTaker::Retell;
  if (f.helpRunning) return ClickTaker::Help;
  if (f.questionPanel) return ClickTaker::QuestionPanel;
  if (f.menuOpen) return ClickTaker::Menu;
  if (f.guideQuestion) return ClickTaker::GuideQuestion;
  if (f.choicePanel) return ClickTaker::ChoicePanel;
  // The guide is only a menu button while nothing else runs; a busy guide
  // is a press on the figures behind it.
  if (f.onGuide && !f.sceneBusy) return ClickTaker::OpenMenu;
  return ClickTaker::Figures;
}
