// The fox scene's mini game: three swings hang over the ground, a small
// monkey rides them and leaps to the next one every few seconds, and the
// child's monkey walks after the pointer and jumps where the child clicks.
// Catching the rider at the near end of its swing wins; the fox's touch,
// going back to the story or 90 seconds run out lose. It runs as the fox
// scene's mini-game sub-mode, on the background and sprites the scene lends.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/mfc/object.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "scenes2/lent_scene_art.h"
#include "scenes2/monkey_figures.h"
#include "scenes2/monkey_game_layout.h"
#include "scenes2/scene_sound.h"

class CMainWnd;
class CSprite;

// What the game's paths name, in their order.
enum MonkeyGamePath {
  PathHelp,
  PathLeapingSwing,
  PathRider,
  PathJump,
  PathFoxSteps,
  PathCaught,
  PathGameEnd,
  PathWon,
  PathLost,
  PathTimeUp,
  kMonkeyGamePathCount
};

class CMonkeyGame : public CObject, public CSceneArtBorrower {
 public:
  CMonkeyGame();
  ~CMonkeyGame() override;
  virtual void Serialize() {}

  // What the fox scene lends for its visit: the background and the sprites
  // in monkey::LentSprite order. The game never frees them.
  void LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) override;
  int LoadSprites(CMainWnd* wnd) override;
  // Lets go of the lent art and deletes the game's own sprites.
  int FreeSprites() override;

  // 1 when it starts a game, 0 when one runs already.
  int Start(CMainWnd* wnd);
  // Deletes the figures; 0 when no game runs.
  int Stop();
  void Update();
  void OnClick(int flags, int x, int y);
  // Decides a running game after the frame is on the screen.
  void CheckResult();
  void OnMouseMove(int flags, int x, int y);
  void FollowMouse();

  // A test's sounds and pointer in place of the main window's.
  void UseSound(SceneSound* sound) { m_pSound = sound ? sound : &m_soundPort; }
  void UsePointer(const plat::Point* pointer) { m_pPointer = pointer; }

  CMainWnd* m_pMainWnd = nullptr;
  int m_bStarted = 0;
  int m_nEndReason = 0;  // 2: the child chose to go back to the story
  int m_nSeconds = 0;
  int m_nNarration = 0;  // the spoken help: 0 none, 1 asked for, 2 speaking
  plat::Surface* m_pBackground = nullptr;
  std::array<CSprite*, monkey::kLentSpriteCount> m_pLent{};
  std::unique_ptr<CSprite> m_pLeapingSwing;  // "mq02.rr"
  std::unique_ptr<CSprite> m_pRiderSprite;   // "qq.rr"
  std::array<std::unique_ptr<CSwing>, 3> m_pSwing;
  std::unique_ptr<CSwingRider> m_pRider;
  std::unique_ptr<CPlayerMonkey> m_pMonkey;
  std::unique_ptr<CFoxChaser> m_pFox;
  std::array<std::string, kMonkeyGamePathCount> m_strPath;
  int m_nMenuState = 0;

 private:
  void InitFileNames();
  void RunFigures(uint32_t now);
  void RunHelp();
  void Draw();
  void DrawMenuIcon(uint32_t now);
  void Blit(CSprite* sprite, int frame, int x, int y, int width, int height, int sourceX);
  bool ClickMenu(int x, int y);
  void JumpTowardPointer();
  void PlayOnce(MonkeyGamePath path);
  void EndGame(bool won);
  plat::Point PointerPos() const;
  CSprite* Lent(monkey::LentSprite which) const { return m_pLent[which]; }

  SoundManagerPort m_soundPort;
  SceneSound* m_pSound = &m_soundPort;
  const plat::Point* m_pPointer = nullptr;
  uint32_t m_dwLastFrame = 0;
  uint32_t m_dwLastSecond = 0;
};

namespace monkey {
// The game's menu states: closed, the main panel, and with the volume panel.
constexpr int kMenuClosed = 0;
constexpr int kMenuMainPanel = 4;
constexpr int kMenuVolumePanel = 5;
}  // namespace monkey
