#include <gtest/gtest.h>

#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"

namespace {

TEST(HeadlessRun, ShowsThePictureAndQuitsByItself) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const std::string shot = run.Path("f.png");
  // A second in: past the video's fade from black.
  ASSERT_EQ(run.Run("wait 1000\nshot " + shot + "\nquit\n"), 0);
  RgbImage image;
  ASSERT_TRUE(ReadShotPng(shot, image));
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  // The first intro video is on the screen: sky above, hills below, not a black frame.
  const uint8_t* sky = image.At(320, 20);
  const uint8_t* hills = image.At(320, 470);
  EXPECT_GT(sky[2], 150);
  EXPECT_GT(hills[1], hills[2]);
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());
}

TEST(HeadlessRun, ARejectedScriptEndsTheRunWithAnError) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  EXPECT_NE(run.Run("wait soon\n"), 0);
}

}  // namespace
