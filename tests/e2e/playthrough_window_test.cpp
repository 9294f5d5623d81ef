// The playthrough in a real window, full screen under a private X server,
// the pointer moved and clicked and the keys pressed from outside: the
// trace shows every stage in order and nothing missing, the user file
// keeps the scores, the program ends by itself after the ending video, and
// the picture read back from the X server at each stage's shot is the one
// a headless run of the same stages shows at that moment. The short way
// takes a few minutes; the whole way, every story told and every game
// played and lost, takes its full time (about twelve minutes).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/e2e/playthrough.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/window_player.h"
#include "tests/support/xvfb.h"

namespace {

using playthrough::Games;
using playthrough::Way;

// A picture as a binary PPM, for a person to look at.
void WritePpm(const std::string& path, const RgbImage& image) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << " " << image.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
}

// The last lines of a trace, to say where a run stood.
std::string TraceEnd(const std::string& trace) {
  const std::vector<std::string> lines = FileLines(trace);
  std::string end;
  for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) end += lines[i] + "\n";
  return end;
}

struct WindowWay {
  const char* name;
  Games games;
  Way way;
};
void PrintTo(const WindowWay& w, std::ostream* os) { *os << w.name; }

class PlaythroughInAWindow : public ::testing::TestWithParam<WindowWay> {};

TEST_P(PlaythroughInAWindow, EveryStageShowsAsTheHeadlessRunShowsIt) {
  const Games games = GetParam().games;
  const Way way = GetParam().way;
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const auto stages = playthrough::Stages(games, way);
  // The headless run of the same stages gives the pictures to compare with.
  ASSERT_EQ(run.Run(playthrough::Script(stages, run.Path("headless-")), {}, 240), 0);

  Xserver x;
  ASSERT_TRUE(x.Up()) << "Xvfb did not start";
  const std::string trace = run.Path("window-trace.txt");
  const std::string home = run.Path("window-home");
  std::map<std::string, std::string> env = {{"VELMORA_DATA", run.Tree()},
                                            {"VELMORA_HOME", home},
                                            {"VELMORA_TRACE", trace},
                                            {"VELMORA_PRINT_DIR", run.Path("window-prints")}};
  // Full screen, or a window of the size VELMORA_PLAYTHROUGH_WINDOW gives (WxH).
  if (const char* size = std::getenv("VELMORA_PLAYTHROUGH_WINDOW"); size && *size) env["VELMORA_WINDOW"] = size;
  WindowRun program(x, env, run.Path("window-stderr.txt"));
  const auto window = program.WaitForWindow(60);
  ASSERT_TRUE(window.has_value()) << program.Said();
  WindowPlayer player(x, *window, trace);
  std::map<std::string, RgbImage> shots;
  const std::string script = playthrough::Script(stages, "");
  size_t pos = 0;
  while (pos < script.size()) {
    const size_t end = script.find('\n', pos);
    const std::string line = script.substr(pos, end - pos);
    pos = end + 1;
    // A whole stage may wait out a game or a long story for its next line.
    const int seconds = way == Way::Whole ? 300 : 60;
    ASSERT_TRUE(player.Play(
        line, [&](const std::string& name, RgbImage picture) { shots[name] = std::move(picture); }, seconds))
        << "waited in vain at: " << line << "\n"
        << program.Said() << TraceEnd(trace);
  }
  EXPECT_EQ(program.WaitForExit(60), 0) << program.Said();

  const std::vector<std::string> lines = FileLines(trace);
  EXPECT_EQ(playthrough::ModeLines(lines), playthrough::Modes(stages));
  EXPECT_EQ(playthrough::Unshown(stages, lines), std::vector<std::string>{});
  for (const std::string& l : lines) EXPECT_NE(l.rfind("missing ", 0), 0u) << l;
  EXPECT_EQ(playthrough::ScoresInTheUserFile(home + "/paper_user.ini"), playthrough::FinalScores(games, way));

  // Each picture agrees with the headless one of its moment, and better
  // than with any other moment's.
  std::map<std::string, RgbImage> headless;
  for (const auto& [name, shown] : shots) {
    ASSERT_TRUE(ReadShotPng(run.Path("headless-" + name), headless[name])) << name;
  }
  const char* keep = std::getenv("VELMORA_KEEP_PLAYTHROUGH");
  for (const auto& [name, shown] : shots) {
    const double own = AgreeingBlocks(headless[name], shown);
    EXPECT_GT(own, 0.75) << name;
    for (const auto& [other, picture] : headless) {
      if (other != name) {
        EXPECT_LT(AgreeingBlocks(picture, shown), own) << name << " looks like " << other;
      }
    }
    std::printf("%s: %.0f %% of its blocks agree with the headless picture\n", name.c_str(), own * 100);
    if (keep && *keep) {
      const std::string to = std::string(keep) + "/InAWindow-" + GetParam().name;
      std::filesystem::create_directories(to);
      WritePpm(to + "/" + name + ".ppm", shown);
    }
  }
  size_t taken = 0;
  for (size_t at = script.find("shot "); at != std::string::npos; at = script.find("shot ", at + 1)) ++taken;
  EXPECT_EQ(shots.size(), taken);
}

auto Name = [](const ::testing::TestParamInfo<WindowWay>& p) { return std::string(p.param.name); };
INSTANTIATE_TEST_SUITE_P(ShortWay, PlaythroughInAWindow,
                         ::testing::Values(WindowWay{"EveryScene", Games::Won, Way::Short}), Name);
// scripts/test.sh runs it once, in the gcc build's window pass.
INSTANTIATE_TEST_SUITE_P(WholeWay, PlaythroughInAWindow,
                         ::testing::Values(WindowWay{"EveryGameLost", Games::Lost, Way::Whole}), Name);

}  // namespace
