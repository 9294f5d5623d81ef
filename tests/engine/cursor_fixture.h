// A configured cursor on an emulated 8-bit screen, fed through the same
// mouse sink as the main loop, on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <cstdio>
#include <string>

#include "demodata/bmp_writer.h"
#include "engine/direct_cursor.h"
#include "engine/engine_state.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/system.h"

class CursorFixture : public ::testing::Test {
 protected:
  // A cursor of `frames` 32 x 32 cells: colour 1 with a transparent (0) corner.
  void StartCursor(int screenWidth = 640, int screenHeight = 480, int frames = 1) {
    // The helper starts from reset engine state and the virtual clock, so nothing from an earlier
    // test carries over. It returns void because the ASSERT macros need that; a failed one leaves
    // only this helper, and the test body still runs on.
    ResetEngineState();
    plat::clock::UseVirtual(true);
    plat::PaletteEntries colors{};
    for (int i = 0; i < 256; ++i) colors[size_t(i)] = plat::Color{uint8_t(i), uint8_t(i), uint8_t(i)};
    // Index 200 fills the strip and index 0 goes into its very first pixel, so with several frames
    // only frame 0 has the transparent corner.
    std::vector<uint8_t> pixels(size_t(32 * frames) * 32, 200);
    pixels[0] = 0;
    bitmap_ = TestPath("cursor_fixture.bmp");
    ASSERT_TRUE(WriteBytes(bitmap_, EncodeBmp8(32 * frames, 32, pixels, colors)));
    dd_ = plat::DisplayDevice::Create(nullptr);
    palette_ = dd_->CreatePalette(colors);
    screen_ = dd_->CreateSurface(screenWidth, screenHeight, 1);
    back_ = dd_->CreateSurface(640, 480, 1);
    screen_->SetPalette(palette_);
    back_->SetPalette(palette_);
    ASSERT_TRUE(cursor_.Init(nullptr, nullptr));
    CursorSetup setup;
    setup.pDirectDraw = dd_.get();
    setup.pDrawSurface = screen_.get();
    setup.pBackSurface = back_.get();
    setup.pNormalPalette = palette_;
    setup.pAlternatePalette = palette_;
    setup.strBitmap = bitmap_;
    setup.nFrames = frames;
    // Centres the 640 x 480 picture on the screen: 1024 x 768 gives left 192 and top 144, while
    // 640 x 480 gives 0 and 0.
    setup.nClipLeft = (screenWidth - 640) / 2;
    setup.nClipTop = (screenHeight - 480) / 2;
    cursor_.Setup(&setup);
    cursor_.Acquire();
  }

  void TearDown() override {
    // Shut down while the surfaces it was given still exist, and before the clock goes back to
    // real time.
    cursor_.Shutdown();
    plat::testing::SetMouseCreationFails(false);
    plat::clock::UseVirtual(false);
  }

  static void Feed(const plat::Event& e) { plat::System::Get().InjectEvent(e); }
  // Relative motion, added to the current position; MoveTo sets an absolute one instead.
  static void MoveBy(int dx, int dy) {
    plat::Event e;
    e.type = plat::EventType::MouseMotion;
    e.dx = dx;
    e.dy = dy;
    Feed(e);
  }
  static void MoveTo(int x, int y) {
    plat::Event e;
    e.type = plat::EventType::MouseMotion;
    e.absolute = plat::Point{x, y};
    Feed(e);
  }
  static void Button(int button, bool down) {
    plat::Event e;
    e.type = plat::EventType::MouseButton;
    e.button = button;
    e.down = down;
    Feed(e);
  }

  std::string bitmap_;
  std::unique_ptr<plat::DisplayDevice> dd_;
  plat::Palette* palette_ = nullptr;
  std::unique_ptr<plat::Surface> screen_;
  std::unique_ptr<plat::Surface> back_;
  // Declared last and so destroyed first: Setup hands it raw pointers to the device and surfaces
  // above.
  CDirectCursor cursor_;
};
