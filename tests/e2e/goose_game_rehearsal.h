// The goose game played beforehand in the test's own process, from the start
// a run's trace shows (`goose game start at=<clock> random=<seeded>,<seed>,
// <increment>`), steered by the autopilot, one step a frame as the main
// window runs it: the pointer it moved is the pointer that wins the game of
// that run, given to the next run with the same start as script lines.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "scenes2/goose_game.h"
#include "scenes2/goose_game_state.h"
#include "shell/main_wnd.h"
#include "shell/random_number.h"
#include "shell/shell_state.h"
#include "tests/e2e/playthrough_goose_plan.h"
#include "tests/scenes2/goose_autopilot.h"
#include "tests/support/shared_tree.h"
#include "tests/support/temp_dir.h"

class GooseGameRehearsal {
 public:
  static constexpr int kPassMs = 5;    // a pass of the main loop on the virtual clock
  static constexpr int kFrameMs = 25;  // the main window's frame, a game step each

  // Plays the game from `startLine` with the pointer at `pointer` until
  // the autopilot moves it; `moves` gets each move, timed from the start
  // to the step that first reads it. True when the game was won.
  bool Play(const std::string& startLine, plat::Point pointer, std::vector<GoosePointerMove>* moves) {
    unsigned at = 0, seed = 0, increment = 0;
    int seeded = 0;
    if (std::sscanf(startLine.c_str(), "goose game start at=%u random=%d,%u,%u", &at, &seeded, &seed, &increment) != 4)
      return false;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd) || testtree::Shared().empty()) return false;
    if (::chdir((testtree::Shared() + "/bin").c_str()) != 0) return false;
    const bool won = PlayInTheTree(at, {seeded != 0, seed, increment}, pointer, moves);
    return ::chdir(cwd) == 0 && won;
  }

 private:
  class SteeredGame : public CGooseGame {
   public:
    plat::Point pointer;

   protected:
    void ReadCursor(int* x, int* y) override {
      *x = pointer.x;
      *y = pointer.y;
    }
  };

  bool PlayInTheTree(uint32_t at, const ReseedingRandom::Place& random, plat::Point pointer,
                     std::vector<GoosePointerMove>* moves) {
    ResetEngineState();
    ResetShellState();
    ResetGooseGameState();
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = home_.Path();
    if (!plat::System::Get().Start(settings)) return false;
    plat::clock::SetVirtual(at - 2 * kFrameMs);
    bool won = false;
    {
      auto wnd = std::make_unique<CMainWnd>();
      if (wnd->Create("Velmora Duriru", 128)) {
        wnd->m_nScreenMode = ModeGoose;
        wnd->m_nSubMode = SubMiniGame;
        wnd->UpdateFrame();  // what the screens share, and the sound
        won = Steer(*wnd, at, random, pointer, moves);
        wnd->DestroyWindow();
      }
    }
    plat::System::Get().Stop();
    plat::clock::UseVirtual(false);
    return won;
  }

  bool Steer(CMainWnd& wnd, uint32_t at, const ReseedingRandom::Place& random, plat::Point pointer,
             std::vector<GoosePointerMove>* moves) {
    // What the goose scene lends its game.
    using namespace goose_game;
    SurfacePtr background = LoadBitmapSurface(&wnd.m_display, kBackgroundPath);
    std::vector<std::unique_ptr<CSprite>> lent;
    for (GameSprite which : {SpriteGosling, SpriteShadow}) {
      lent.push_back(std::make_unique<CSprite>());
      lent.back()->Load(&wnd.m_display, std::string(kGameFolder) + kSpriteFiles[which]);
      for (int f = 0; f < lent.back()->m_nFrameCount; ++f) lent.back()->LoadFrame(f);
    }
    SteeredGame game;
    game.LendSceneArt(background.get(), {lent[0].get(), lent[1].get()});
    game.LoadSprites(&wnd);
    plat::clock::SetVirtual(at);
    RandomNumberSource().GoTo(random);
    game.pointer = pointer;
    // The main window starts the game after the frame in which the scene
    // handed over; its first step is the next frame's.
    game.Start(&wnd);
    GooseAutopilot pilot;
    constexpr uint32_t kLongest = 200000;  // past the game's clock
    for (uint32_t t = at + kFrameMs; game.Started() && t - at < kLongest; t += kFrameMs) {
      plat::clock::SetVirtual(t);
      game.Update();
      game.CheckResult();
      if (!game.Started()) break;
      const plat::Point next = pilot.Step(game, t + kFrameMs);
      if (next.x != game.pointer.x || next.y != game.pointer.y) {
        moves->push_back({int(t + kFrameMs - at), next.x, next.y});
        game.pointer = next;
      }
    }
    const bool won = wnd.m_bMiniGameWon != 0;
    game.FreeSprites();
    return won;
  }

  TempDir home_;
};
