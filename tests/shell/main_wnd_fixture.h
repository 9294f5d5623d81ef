// A main window on the generated tree, headless and on the virtual clock:
// the test run's one tree serves every test (none writes into it), each
// test gets its own window and home folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/engine_state.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shell/main_wnd.h"
#include "shell/shell_state.h"
#include "tests/support/shared_tree.h"
#include "tests/support/temp_dir.h"

class MainWndOnTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    ResetShellState();
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_FALSE(testtree::Shared().empty());
    ASSERT_EQ(::chdir((testtree::Shared() + "/bin").c_str()), 0);
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = Home();
    ASSERT_TRUE(plat::System::Get().Start(settings));
    plat::clock::SetVirtual(plat::clock::kStartMs);
    wnd_ = new CMainWnd(Screens());
    ASSERT_TRUE(wnd_->Create("Velmora Duriru", 128));
  }

  void TearDown() override {
    wnd_->DestroyWindow();
    delete wnd_;
    plat::System::Get().Stop();
    plat::clock::UseVirtual(false);
    ASSERT_EQ(::chdir(oldCwd_.c_str()), 0);
  }

  // The screens above the shell: none for the shell's own tests.
  virtual const CScreenWiring& Screens() const { return NoScreensAbove(); }
  void Advance(uint32_t ms) { plat::clock::AdvanceVirtual(ms); }
  // The folder of the user file.
  std::string Home() const { return dir_ / "home"; }

  TempDir dir_;
  std::string oldCwd_;
  CMainWnd* wnd_ = nullptr;
};
