// The window closed in the middle of a first-series scene: the user file
// keeps the scene and the place the child walked to, so the next start
// goes on from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "shell/main_wnd_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

// The user's record starts 16 bytes into the file, which puts the resume position at byte 72 and
// the saved mode at byte 78.
constexpr size_t kRecord = 16;
constexpr size_t kResumeXAt = kRecord + 56;
constexpr size_t kSavedModeAt = kRecord + 62;

struct SceneCase {
  const char* name;
  int mode;
  uint32_t startX;
};
// GoogleTest finds this by argument lookup and prints the scene's name instead of raw bytes when a
// case fails.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class CloseKeepsPlay : public ::testing::TestWithParam<SceneCase> {};

// Starts from a prepared user file, enters the saved scene through the game button, and quits
// while the pointer still holds the child walking right. The file read back must then name the
// same scene with a larger x.
TEST_P(CloseKeepsPlay, TheUserFileKeepsTheSceneAndWhereTheChildStands) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
  userbytes::Put16(file, kSavedModeAt, uint16_t(GetParam().mode));
  // A known starting x is what the final comparison is measured against.
  userbytes::Put32(file, kResumeXAt, GetParam().startX);
  run.WriteUserFile(file);
  const std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + steps::kFirstListedName +
                             steps::kGameButton + "until mode " + std::to_string(GetParam().mode) + " 0\n" +
                             steps::kPointRight + "wait 6000\nquit\nwait 2000\n";
  ASSERT_EQ(run.Run(script), 0);
  std::ifstream in(run.Home() + "/paper_user.ini", std::ios::binary);
  const std::vector<uint8_t> kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // More than 79 bytes also covers the position at 72 to 75, so the reads below stay in range.
  ASSERT_GT(kept.size(), kSavedModeAt + 1);
  EXPECT_EQ(kept[kSavedModeAt] | kept[kSavedModeAt + 1] << 8, GetParam().mode);
  // Little-endian, low byte first. The top byte is widened to unsigned before the shift, since 128
  // or more shifted by 24 does not fit a signed int.
  const uint32_t x =
      kept[kResumeXAt] | kept[kResumeXAt + 1] << 8 | kept[kResumeXAt + 2] << 16 | uint32_t(kept[kResumeXAt + 3]) << 24;
  EXPECT_GT(x, GetParam().startX) << "the child walked right before the window closed";
  // The space after the number keeps mode=1 from matching mode=12, and the count requires exactly
  // one save.
  EXPECT_EQ(run.TraceLinesStartingWith("user saved mode=" + std::to_string(GetParam().mode) + " ").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FirstSeries, CloseKeepsPlay,
                         ::testing::Values(SceneCase{"Hawk", ModeHawk, kHawkStartX},
                                           SceneCase{"Bear", ModeBear, kBearStartX},
                                           SceneCase{"Frog", ModeFrog, kFrogStartX}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) { return p.param.name; });

}  // namespace
