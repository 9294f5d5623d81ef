// Which part of a story scene takes a mouse press: the first one, in this
// order, whose state says it is waiting. What each does with the press,
// and whether the proximity triggers still run after it, is up to it.
#pragma once

struct ClickFlags {
  bool retellPending = false;  // a told figure's retell waits or runs
  bool helpRunning = false;    // the spoken help plays
  bool questionPanel = false;  // the lesson question is shown
  bool menuOpen = false;       // the in-scene menu, in any of its states
  bool guideQuestion = false;  // one of the guide's questions waits for an answer
  bool choicePanel = false;    // the choice between models is shown
  bool onGuide = false;        // the press lies in the guide's rectangle
  bool sceneBusy = false;      // a story or a scene's own sequence runs
};

enum class ClickTaker {
  Retell,         // a press on the figure opens its lesson at once; others pass
  Help,           // ends the help, nothing else
  QuestionPanel,  // Yes opens the lesson, No closes; anything else is swallowed
  Menu,           // the menu's items; a press elsewhere closes it
  GuideQuestion,  // Yes or No of the guide's question
  ChoicePanel,    // closes on any press; a choice opens its lesson
  OpenMenu,       // the guide opens the menu
  Figures,        // a told figure starts its retell
};

ClickTaker TakerOf(const ClickFlags& f);
