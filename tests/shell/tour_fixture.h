// A main window on a small data tree of its own, for the screens that run
// inside it: headless host, a pulled sound sink (a sound plays until the
// test mixes it to its end), the story palette, and sprites written as
// solid blocks whose size tells which frame was drawn.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "demodata/canvas.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "demodata/wav_writer.h"
#include "engine/engine_state.h"
#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "shell/main_wnd.h"
#include "shell/media_root.h"
#include "shell/resource_paths.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_test_support.h"

namespace tourtest {

constexpr uint8_t kInk = 200;  // a bright grey: never black after the palette

// Frame k is a solid block (baseWidth + k) x height with offsets (dx, dy).
inline RrSpriteArt Blocks(int frames, int baseWidth, int height, int dx = 0, int dy = 0) {
  RrSpriteArt art;
  for (int k = 0; k < frames; ++k) {
    const int w = baseWidth + k;
    art.frames.push_back(RrFrameArt{w, height, dx, dy, std::vector<uint8_t>(size_t(w * height), kInk)});
  }
  return art;
}

// A sound of `frames` device frames.
inline std::vector<uint8_t> ShortWav(int frames = 64) {
  return EncodeWav16(std::vector<int16_t>(size_t(frames), 1000), plat::kSoundRate);
}

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    ResetShellState();
    host_ = std::make_unique<shelltest::HeadlessHost>();
    ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled);
    tree_ = std::make_unique<DemoTree>(folder_.Path());
    tree_->WriteText(kMediaRootFile, "..\\\n");
    tree_->WriteBitmap(kResourcePaths[kStoryPaletteBitmapPath].Path(), Canvas(8, 8, DemoPaletteKind::Story, 1));
    savedDir_ = std::filesystem::current_path();
    std::filesystem::create_directories(folder_ / "bin");
    std::filesystem::current_path(folder_ / "bin");
    wnd_ = std::make_unique<CMainWnd>();
    ASSERT_TRUE(wnd_->Create("Velmora", 128));
    wnd_->SetPaletteFromBitmap(wnd_->m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
    // Well past every step time an earlier test left behind.
    plat::clock::AdvanceVirtual(60000);
  }

  void TearDown() override {
    if (wnd_) wnd_->DestroyWindow();
    wnd_.reset();
    std::filesystem::current_path(savedDir_);
    plat::CloseSound();
    host_.reset();
  }

  void Write(const std::string& programPath, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(tree_->Write(programPath, bytes));
  }
  // Writes shared sprite `index` at its program path and loads it as the
  // main window's first frame does.
  CSprite& LoadShared(int index, const RrSpriteArt& art) {
    const std::string path = kResourcePaths[kFirstSharedSpritePath + size_t(index)].Path();
    Write(path, EncodeRr(art));
    auto& slot = wnd_->m_pSharedSprite[size_t(index)];
    slot = std::make_unique<CSprite>();
    slot->Load(&wnd_->m_display, path);
    return *slot;
  }

  plat::Surface& Back() { return *wnd_->m_pBackBuffer; }
  uint8_t BackAt(int x, int y) { return Back().Row(y)[x]; }
  // The length of the run of drawn (non-black) pixels from (x, y) rightwards.
  int RunFrom(int x, int y) {
    int n = 0;
    while (x + n < Back().Width() && BackAt(x + n, y) != 0) ++n;
    return n;
  }
  // True when every pixel outside the rectangles is black.
  bool AllBlackExcept(std::initializer_list<plat::Rect> keep) {
    for (int y = 0; y < Back().Height(); ++y) {
      for (int x = 0; x < Back().Width(); ++x) {
        bool kept = false;
        for (const plat::Rect& r : keep) kept = kept || r.Contains(x, y);
        if (!kept && BackAt(x, y) != 0) return false;
      }
    }
    return true;
  }
  std::vector<uint8_t> BackPixels() {
    const uint8_t* p = Back().Pixels();
    return std::vector<uint8_t>(p, p + size_t(Back().Pitch()) * size_t(Back().Height()));
  }
  // Plays every sound to its end.
  static void MixAll() {
    std::vector<int16_t> out(size_t(4096) * 2);
    plat::MixSound(out.data(), 4096);
  }

  std::vector<std::string> Trace() const { return host_->TraceLines(); }

  std::unique_ptr<CMainWnd> wnd_;

 private:
  std::unique_ptr<shelltest::HeadlessHost> host_;
  shelltest::TempFolder folder_;
  std::unique_ptr<DemoTree> tree_;
  std::filesystem::path savedDir_;
};

}  // namespace tourtest
