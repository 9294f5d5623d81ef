// Which part of a story scene takes a press, by the scene's state.
#include <gtest/gtest.h>

#include "scenes1/click_route.h"

namespace {

// Gives TakerOf a set of flags and checks which single part takes the press. The rows fix the
// order: retell, help, question panel, menu, guide's question, choice panel, then the idle guide,
// with the figures last. Most rows set a part's flag together with those ranked below it, so a
// wrong order shows.
struct RouteCase {
  const char* name;
  ClickFlags flags;
  ClickTaker taker;
};

// The values fill ClickFlags by position. All eight are bool, so swapping two would still compile
// and quietly test another case.
ClickFlags Flags(bool retell, bool help, bool question, bool menu, bool guideQ, bool choice, bool onGuide, bool busy) {
  return {retell, help, question, menu, guideQ, choice, onGuide, busy};
}

class ClickRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ClickRouteTest, TheFirstWaitingPartTakesThePress) { EXPECT_EQ(TakerOf(GetParam().flags), GetParam().taker); }

// The last flag, busy, matters for a press on the guide: at 0 it opens the menu, at 1 it goes to
// the figures. Row names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Order, ClickRouteTest,
    ::testing::Values(RouteCase{"nothing", Flags(0, 0, 0, 0, 0, 0, 0, 0), ClickTaker::Figures},
                      RouteCase{"everything", Flags(1, 1, 1, 1, 1, 1, 1, 1), ClickTaker::Retell},
                      RouteCase{"helpOverPanel", Flags(0, 1, 1, 1, 1, 1, 1, 0), ClickTaker::Help},
                      RouteCase{"panelOverMenu", Flags(0, 0, 1, 1, 1, 1, 1, 0), ClickTaker::QuestionPanel},
                      RouteCase{"menuOverGuideQuestion", Flags(0, 0, 0, 1, 1, 1, 1, 0), ClickTaker::Menu},
                      RouteCase{"guideQuestionOverChoice", Flags(0, 0, 0, 0, 1, 1, 1, 0), ClickTaker::GuideQuestion},
                      RouteCase{"choiceOverGuide", Flags(0, 0, 0, 0, 0, 1, 1, 0), ClickTaker::ChoicePanel},
                      RouteCase{"idleGuideOpensMenu", Flags(0, 0, 0, 0, 0, 0, 1, 0), ClickTaker::OpenMenu},
                      RouteCase{"busyGuideIsAFigurePress", Flags(0, 0, 0, 0, 0, 0, 1, 1), ClickTaker::Figures},
                      RouteCase{"busyElsewhere", Flags(0, 0, 0, 0, 0, 0, 0, 1), ClickTaker::Figures}),
    [](const ::testing::TestParamInfo<RouteCase>& p) { return std::string(p.param.name); });

}  // namespace
