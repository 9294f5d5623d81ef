// A main window on a generated tree, headless and on the virtual clock:
// one tree serves a whole suite (no test writes into it), each test gets
// its own window and home folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "demodata/generator.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shell/main_wnd.h"
#include "tests/support/temp_dir.h"

class MainWndOnTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tree_ = new TempDir();
    ASSERT_TRUE(GenerateDemoTree(*tree_ / "tree"));
  }
  static void TearDownTestSuite() {
    delete tree_;
    tree_ = nullptr;
  }

  void SetUp() override {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(::chdir((*tree_ / "tree/bin").c_str()), 0);
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = Home();
    ASSERT_TRUE(plat::System::Get().Start(settings));
    plat::clock::SetVirtual(plat::clock::kStartMs);
    wnd_ = new CMainWnd();
    ASSERT_TRUE(wnd_->Create("Velmora Duriru", 128));
  }

  void TearDown() override {
    wnd_->DestroyWindow();
    delete wnd_;
    plat::System::Get().Stop();
    plat::clock::UseVirtual(false);
    ASSERT_EQ(::chdir(oldCwd_.c_str()), 0);
  }

  void Advance(uint32_t ms) { plat::clock::AdvanceVirtual(ms); }
  // The folder of the user file.
  std::string Home() const { return dir_ / "home"; }

  static inline TempDir* tree_ = nullptr;
  TempDir dir_;
  std::string oldCwd_;
  CMainWnd* wnd_ = nullptr;
};
