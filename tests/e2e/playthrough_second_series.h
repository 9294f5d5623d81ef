// What the fox's and the goose's stages of the playthrough share: their
// questions' answers, and how long a child listens before answering.
#pragma once
#include <string>

#include "scenes2/second_series_layout.h"
#include "tests/support/script_steps.h"

namespace playthrough {

inline std::string Yes(scene2::QuestionKind q) { return steps::ClickAt(scene2::kYesNoQuestions[q].yes); }
inline std::string No(scene2::QuestionKind q) { return steps::ClickAt(scene2::kYesNoQuestions[q].no); }

// Waits after the beginning of a story's last line (the lines are a few
// seconds long), or of a question, before the child answers.
inline constexpr int kLastLineHeard = 6000;
inline constexpr int kQuestionAsked = 3000;

}  // namespace playthrough
