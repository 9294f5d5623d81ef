/*
 * Checks how the media root is read from InsPath.dat and how the program waits for the medium.
 * ParseMediaRoot is tested on bytes alone. GetMediaRoot and WaitForMedium run in a temporary tree
 * with the working folder set to its "bin", because their paths start from there. HeadlessHost
 * answers the message boxes from a list and records what was shown.
 */
#include "shell/media_root.h"

#include <gtest/gtest.h>

#include "tests/shell/shell_test_support.h"

namespace {

// The word is cut to 255 characters before the backslash is added, so 300 letters give 256
// characters in all. A word that already ends in a backslash gets no second one, and a file
// without a word gives "..\".
TEST(MediaRoot, TheFirstWordWithOneBackslash) {
  const std::string longWord(300, 'w');
  const std::string fullWord = std::string(254, 'w') + "\\";
  const struct {
    const char* what;
    std::string file;
    std::string root;
  } cases[] = {
      {"a drive path with blanks around it", "  \t D:\\velmora \r\n", "D:\\velmora\\"},
      {"already ending in a backslash", "..\\\n", "..\\"},
      {"an empty file", "", "..\\"},
      {"only blanks", " \r\n\t ", "..\\"},
      {"only the first word", "E:\\ F:\\other\n", "E:\\"},
      {"a long word keeps 255 characters", longWord, std::string(255, 'w') + "\\"},
      {"255 characters ending in a backslash", fullWord, fullWord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseMediaRoot(std::vector<uint8_t>(c.file.begin(), c.file.end())), c.root);
  }
}

// A data tree in a temporary folder, the program working in its "bin".
class MediaTree : public ::testing::Test {
 protected:
  MediaTree() : old_(std::filesystem::current_path()) {
    std::filesystem::create_directories(tree_ / "bin");
    std::filesystem::current_path(tree_ / "bin");
  }
  // The body runs before the members are destroyed, so the working folder is no longer inside
  // tree_ when tree_ goes.
  ~MediaTree() override { std::filesystem::current_path(old_); }
  // The path counts from the top of the tree, not from "bin", and missing folders are made on the
  // way.
  void Put(const std::string& relative, const std::string& text) {
    const std::filesystem::path p = tree_ / relative;
    std::filesystem::create_directories(p.parent_path());
    shelltest::WriteText(p.string(), text);
  }

  shelltest::TempFolder tree_;
  std::filesystem::path old_;
};

TEST_F(MediaTree, NoRootFileGivesAnEmptyRoot) {
  shelltest::HeadlessHost host;
  // The old value must be cleared on failure too. A missing file gives an empty root, unlike an
  // empty file, which gives "..\".
  std::string root = "stale";
  EXPECT_EQ(GetMediaRoot(root), FALSE);
  EXPECT_EQ(root, "");
  EXPECT_EQ(host.TraceLines(), std::vector<std::string>{"missing ..\\paperres\\teach\\InsPath.dat"});
}

TEST_F(MediaTree, TheRootFileNamesTheRoot) {
  shelltest::HeadlessHost host;
  Put("paperres/teach/InsPath.dat", " ..\\disc \n");
  std::string root;
  EXPECT_EQ(GetMediaRoot(root), TRUE);
  EXPECT_EQ(root, "..\\disc\\");
}

TEST_F(MediaTree, ThePromptRepeatsUntilCancel) {
  // Each ok looks for the medium again and, as it is still absent, asks again. The cancel ends the
  // wait, so the fourth answer is not used.
  shelltest::HeadlessHost host("ok,ok,cancel,ok");
  EXPECT_FALSE(WaitForMedium("..\\disc\\", "Insert the disc."));
  const std::vector<std::string> want = {"message Velmora | Insert the disc. -> ok",
                                         "message Velmora | Insert the disc. -> ok",
                                         "message Velmora | Insert the disc. -> cancel"};
  EXPECT_EQ(host.TraceLines(), want);
}

TEST_F(MediaTree, NoPromptWhenTheMediumIsThere) {
  // A prompt would be answered with cancel and leave a trace line, so both the results and the
  // empty trace show that none came up.
  shelltest::HeadlessHost host("cancel");
  Put("disc/paperres/teach/InsPath.dat", "");
  EXPECT_TRUE(WaitForMedium("..\\disc\\", "Insert the disc."));
  // With no root, the medium is looked for under the working folder.
  Put("bin/PAPERRES/Teach/insPath.dat", "");
  EXPECT_TRUE(WaitForMedium("", "Insert the disc."));
  EXPECT_TRUE(host.TraceLines().empty());
}

}  // namespace
