// The goose game, the goose scene's mini game: the child steers the
// gosling across the pond and pushes the drifting leaves into the column of
// six rows at the right; the rows build from the top and from the bottom,
// logs knock leaves out, the leaf thief empties a row unless the gosling
// stands by it, and all six rows filled within 180 seconds win.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/mfc/object.h"
#include "platform/surface.h"
#include "platform/types.h"
#include "scenes2/goose_game_figures.h"
#include "scenes2/goose_game_layout.h"
#include "scenes2/goose_game_pieces.h"
#include "scenes2/lent_scene_art.h"
#include "shell/screen_modes.h"

class CMainWnd;
class CSprite;

// Where a game's menu stands; the game never opens the scene-button row.
enum GooseMenuState { GooseMenuClosed = 0, GooseMenuMainPanel = 4, GooseMenuVolumePanel = 5 };

class CGooseGame : public CObject, public CSceneArtBorrower {
 public:
  CGooseGame();
  ~CGooseGame() override;
  CGooseGame(const CGooseGame&) = delete;
  CGooseGame& operator=(const CGooseGame&) = delete;

  // CSceneArtBorrower: the scene's panorama, then "er.rr" and "shadow.rr".
  void LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) override;
  int LoadSprites(CMainWnd* wnd) override;
  int FreeSprites() override;

  // 0 while a game runs; otherwise starts one and gives 1.
  int Start(CMainWnd* wnd);
  int Stop();
  void Update();
  void OnClick(int flags, int x, int y);
  void OnMouseMove(int flags, int x, int y);
  // Ends a game that is won or lost and hands the result to the scene.
  void CheckResult();
  void PlayNarration();

  // The rule steps of one game step, in the order Update runs them.
  void SpawnAndCull();
  void ResolveCollisions();
  void UpdatePieces();
  void UpdateRows();
  void UpdateLeafThief();

  bool Started() const { return m_bStarted != 0; }
  int EndReason() const { return m_nEndReason; }
  int Seconds() const { return m_nSeconds; }
  int MenuState() const { return m_nMenuState; }
  bool NarrationOn() const { return m_bNarration != 0; }
  CPlayerPiece* Player() { return m_pPlayer.get(); }
  CLeafThief* LeafThief() { return m_pLeafThief.get(); }
  CStonePiece* Stone() { return m_pStone.get(); }
  std::unique_ptr<CLeafPiece>& Leaf(int slot) { return m_pLeaf[size_t(slot)]; }
  std::unique_ptr<CLogPiece>& Log(int slot) { return m_pLog[size_t(slot)]; }
  CSprite* OwnSprite(goose_game::GameSprite which);
  // A leaf or a log put into the first free slot, as the game spawns and
  // releases them; null when every slot is taken.
  CLeafPiece* AddLeaf(int x, int y);
  CLogPiece* AddLog(int x, int y);
  const std::string& SoundPath(goose_game::GameSound sound) const { return m_strEffect[size_t(sound)]; }

 protected:
  // Where the pointer is; a test puts it where it likes.
  virtual void ReadCursor(int* x, int* y);

 private:
  void InitFileNames();
  void InitSoundNames();
  void Draw();
  void DrawPiece(const CGamePiece& piece);
  void DrawRowsAndThief();
  void DrawMenuAndHud();
  void Play(goose_game::GameSound sound);
  bool Playing(goose_game::GameSound sound);
  void ReleaseLeaf(int row);
  void BreakRows(int first, int last);
  void LogsAgainstRows();
  void LeavesJoinRows();
  void PushPlayerFromStacks();
  void BlockAndSteerPlayer();
  void OnMenuClick(int x, int y);
  void SetMasterVolumeFrom(int x);
  void EndGame(bool won);
  void TraceStart();

  plat::Surface* m_pBackground = nullptr;
  CSprite* m_pPlayerSprite = nullptr;
  CSprite* m_pShadowSprite = nullptr;
  CMainWnd* m_pMainWnd = nullptr;
  int m_bStarted = 0;
  int m_nMenuState = GooseMenuClosed;
  int m_nEndReason = 0;  // 0 playing, 1 won, 2 back to the story through the menu
  int m_nSeconds = 0;
  int m_bAllRowsSeen = 0;
  std::unique_ptr<CPlayerPiece> m_pPlayer;
  std::array<int, goose_game::kRowCount> m_bRowSounded{};
  std::array<std::unique_ptr<CLeafPiece>, goose_game::kSlotCount> m_pLeaf;
  std::array<std::unique_ptr<CLogPiece>, goose_game::kSlotCount> m_pLog;
  std::unique_ptr<CLeafThief> m_pLeafThief;
  std::unique_ptr<CPasserFigure> m_pPasser;
  std::unique_ptr<CBirdFigure> m_pBird;
  std::unique_ptr<CStonePiece> m_pStone;
  // The game's own sprites, by GameSprite (the lent two stay null).
  std::array<std::unique_ptr<CSprite>, goose_game::kGameSpriteCount> m_pOwnSprite;
  std::array<std::string, goose_game::kGameSpriteCount> m_strPath;
  std::string m_strBackgroundPath;
  int m_bNarration = 0;
  int m_nNarrationStep = 0;
  std::array<std::string, 4> m_strNarration;
  std::array<std::string, goose_game::kGameSoundCount> m_strEffect;
};
