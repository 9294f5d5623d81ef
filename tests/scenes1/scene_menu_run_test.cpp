// A whole run through the hawk scene's menu: it opens on the guide, sets
// the music volume, opens the model screen and comes back, speaks the
// help and goes home; the trace shows each mode and sound, the shots the
// menu and its volume panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes1/scene_panels_layout.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

std::string ClickItem(int item) { return steps::ClickAt(kSceneMenuItemRects[item]); }

// The guide waits at the start of the farmyard, right of the avatar.
const std::string kClickGuide = "click 140 236\nwait 600\n";

TEST(SceneMenuRun, TheMenuSetsTheVolumeVisitsTheModelsSpeaksTheHelpAndGoesHome) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const std::string menu = run.Path("menu.png");
  const std::string volume = run.Path("volume.png");
  std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" + steps::kGameButton;
  script += "wait 1500\n" + kClickGuide + "move 200 237\nwait 700\nshot " + menu + "\n";
  script += ClickItem(ItemVolume) + "wait 300\nclick 440 268\nwait 300\nshot " + volume + "\n";
  script += ClickItem(ItemModels) + "wait 1500\n" + steps::kBackFromTheModels + "wait 1500\n";
  script += kClickGuide + ClickItem(ItemHelp) + "wait 8000\n";
  script += kClickGuide + ClickItem(ItemStartScreen) + "wait 1500\nquit\n";
  ASSERT_EQ(run.Run(script), 0);

  const auto trace = run.Trace();
  const int hawk = IndexOf(trace, "mode 3 0");
  const int select = IndexOf(trace, "sound ..\\wav\\public\\select01.wav loop=0 music=0", hawk);
  const int knob = IndexOf(trace, "music volume 440", hawk);
  const int models = IndexOf(trace, "mode 3 2", knob);
  const int back = IndexOf(trace, "mode 3 0", models);
  const int help = IndexOf(trace, "sound ..\\wav\\public\\sc_30_1.wav loop=0 music=0", back);
  const int helpEnds = IndexOf(trace, "stop ..\\wav\\public\\sc_30_1.wav", help);
  int saved = -1;
  for (size_t i = size_t(std::max(helpEnds, 0)); i < trace.size() && saved < 0; ++i) {
    if (trace[i].rfind("user saved mode=3 ", 0) == 0) saved = int(i);
  }
  const int home = IndexOf(trace, "mode 1 0", helpEnds);
  ASSERT_GE(hawk, 0);
  EXPECT_GT(select, hawk) << "the models item's name, spoken on hover";
  EXPECT_GT(knob, hawk);
  EXPECT_GT(models, knob);
  EXPECT_GT(back, models);
  EXPECT_GT(help, back);
  EXPECT_GT(helpEnds, help);
  EXPECT_GT(saved, helpEnds) << "going home ends the visit";
  EXPECT_GT(home, helpEnds);
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());

  RgbImage a, b;
  ASSERT_TRUE(ReadShotPng(menu, a));
  ASSERT_TRUE(ReadShotPng(volume, b));
}

}  // namespace
