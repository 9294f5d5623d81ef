// Messages in a window: the disc prompt of a tree without its medium is
// drawn in the program's own window (opened for it, before the program's
// window would be), answered by its buttons and keys, and a quit signal
// ends the program from inside the prompt's loop.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "platform/message_box.h"
#include "platform/settings.h"
#include "shell/strings_file.h"
#include "tests/support/program_run.h"
#include "tests/support/xvfb.h"

namespace {

class DiscPromptInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.Up()) << "Xvfb did not start";
    ASSERT_TRUE(run_.UseOwnTree());
    // Without the media root's file the medium is never found.
    std::filesystem::remove(run_.Tree() + "/paperres/teach/InsPath.dat");
    std::ifstream in(run_.Tree() + "/bin/VelStr.txt", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    prompt_ = ParseStringsFile(bytes).insertDiscText;
    ASSERT_FALSE(prompt_.empty());
  }

  void Start() {
    program_ = std::make_unique<WindowRun>(x_,
                                           std::map<std::string, std::string>{{"VELMORA_DATA", run_.Tree()},
                                                                              {"VELMORA_HOME", run_.Home()},
                                                                              {"VELMORA_WINDOW", "640x480"},
                                                                              {"VELMORA_TRACE", Trace()}},
                                           run_.Path("stderr.txt"));
    const auto window = program_->WaitForWindow(60);
    ASSERT_TRUE(window.has_value()) << program_->Said();
    window_ = *window;
    // The box is up once its caption bar shows.
    const plat::Rect at = Box().Where();
    for (int i = 0; i < 400 && PixelOfWindow(at.left + 8, at.top + 6) != plat::Color{0, 0, 128}; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  std::string Trace() const { return run_.Path("trace.txt"); }
  // The trace keeps a line break of the text as the two characters "\n".
  std::string Answered(const char* answer) const {
    std::string text;
    for (char c : prompt_) text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return "message Velmora | " + text + " -> " + answer;
  }
  // The box as the program lays it out, on the 640 x 480 screen.
  plat::DrawnMessageBox Box() const {
    return plat::DrawnMessageBox("Velmora", prompt_, plat::MessageButtons::OkCancel, {640, 480});
  }
  std::optional<plat::Color> PixelOfWindow(int x, int y) const { return x_.PixelAt(window_.left + x, window_.top + y); }
  void ClickInWindow(const plat::Rect& r) {
    x_.Xdotool("mousemove " + std::to_string(window_.left + (r.left + r.right) / 2) + " " +
               std::to_string(window_.top + (r.top + r.bottom) / 2) + " click 1");
  }

  Xserver x_;
  ProgramRun run_;
  std::string prompt_;
  std::unique_ptr<WindowRun> program_;
  plat::Rect window_;
};

TEST_F(DiscPromptInAWindow, IsDrawnInTheWindowAndAnsweredByItsButtonAndKeys) {
  Start();
  const plat::DrawnMessageBox box = Box();
  const plat::Rect& at = box.Where();
  // The caption bar, the grey face, and black around the box: the box is
  // drawn over the program's still black screen.
  EXPECT_EQ(PixelOfWindow(at.left + 8, at.top + 6), (plat::Color{0, 0, 128}));
  EXPECT_EQ(PixelOfWindow(at.left + 8, at.bottom - 8), (plat::Color{192, 192, 192}));
  EXPECT_EQ(PixelOfWindow(at.left - 4, at.top), (plat::Color{0, 0, 0}));
  // The answer of the OK button: the medium is still missing, so it asks again.
  ClickInWindow(box.ButtonRect(0));
  EXPECT_GE(WaitForLine(Trace(), Answered("ok")), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(PixelOfWindow(at.left + 8, at.top + 6), (plat::Color{0, 0, 128}));  // asked again
  // Escape answers Cancel, which ends the program before its window.
  x_.Xdotool("key Escape");
  EXPECT_EQ(program_->WaitForExit(30), 0);
  const std::vector<std::string> trace = FileLines(Trace());
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), Answered("cancel"));
  for (const std::string& l : trace) EXPECT_NE(l.rfind("mode ", 0), 0u) << "the program's window started";
}

TEST_F(DiscPromptInAWindow, SigtermEndsTheProgramFromInsideTheMessageLoop) {
  Start();
  EXPECT_EQ(program_->Children(), "");
  program_->Signal(SIGTERM);
  EXPECT_EQ(program_->WaitForExit(30), 128 + SIGTERM);
  const std::vector<std::string> trace = FileLines(Trace());
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), Answered("cancel"));
}

TEST(MessageBoxLook, TextWrapsIntoLinesAndTheButtonsAnswer) {
  plat::DrawnMessageBox box("Velmora", "Please insert the disc.\r\rThen choose OK or Cancel.",
                            plat::MessageButtons::OkCancel, {640, 480});
  ASSERT_EQ(box.ButtonCount(), 2u);
  EXPECT_EQ(box.ButtonAnswer(0), plat::MessageAnswer::Ok);
  EXPECT_EQ(box.ButtonAnswer(1), plat::MessageAnswer::Cancel);
  EXPECT_EQ(box.EscapeAnswer(), plat::MessageAnswer::Cancel);
  const plat::Rect ok = box.ButtonRect(0);
  EXPECT_EQ(box.ButtonAt({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}), plat::MessageAnswer::Ok);
  EXPECT_EQ(box.ButtonAt({box.Where().left + 2, box.Where().top + 2}), std::nullopt);
  // Centred on the screen, inside it, buttons inside the box.
  EXPECT_NEAR(box.Where().left + box.Where().right, 640, 1);
  EXPECT_NEAR(box.Where().top + box.Where().bottom, 480, 1);
  EXPECT_TRUE(box.Where().Contains(ok.left, ok.top));
  const std::vector<std::string> expected = {"Please insert the disc.", "", "Then choose OK or Cancel."};
  EXPECT_EQ(box.Lines(), expected);
  // A box with only OK answers OK to Escape too; pressing draws the button in.
  plat::DrawnMessageBox single("Velmora", "file create failed", plat::MessageButtons::Ok, {800, 600});
  EXPECT_EQ(single.ButtonCount(), 1u);
  EXPECT_EQ(single.EscapeAnswer(), plat::MessageAnswer::Ok);
  EXPECT_TRUE(single.SetPressed(plat::MessageAnswer::Ok));
  EXPECT_FALSE(single.SetPressed(plat::MessageAnswer::Ok));
}

TEST(MessageBoxLook, LongTextWrapsWithinTheScreen) {
  const std::string words(60, 'w');
  std::string text;
  for (int i = 0; i < 12; ++i) text += "a long line of words that goes on ";
  plat::DrawnMessageBox box("Velmora", text + words, plat::MessageButtons::Ok, {640, 480});
  EXPECT_GT(box.Lines().size(), 2u);
  EXPECT_GE(box.Where().left, 0);
  EXPECT_LE(box.Where().right, 640);
  EXPECT_EQ(box.Lines().back(), words);  // a word longer than a line stands alone
}

}  // namespace
