// The goose game's pieces: the gosling the child steers, drifting leaves,
// floating logs that turn when hit off-centre, and the stone. Within one
// game step every contact is first reported through OnHit, which gathers a
// push and forbids directions; Update then moves the piece once and clears
// both for the next step. The pieces draw nothing: the game blits each from
// its sprite's strip.
#pragma once
#include <cstdint>

#include "engine/mfc/object.h"
#include "platform/types.h"

class CSprite;

namespace goose_game {
// How a contact reaches a piece's OnHit.
enum HitSide { HitFromAbove = 0, HitByPlayer = 1, HitByLeaf = 2, HitByLog = 3, HitByStone = 4 };
}  // namespace goose_game

class CGamePiece : public CObject {
 public:
  ~CGamePiece() override = default;
  virtual void Serialize() {}
  virtual void Reset() = 0;
  virtual plat::Rect* GetRect(plat::Rect* out) = 0;
  virtual void Update() = 0;
  virtual void OnHit(int x, int y, int side) = 0;

  // The size and strip column of the sprite's current frame; frame 0.
  void SyncFrameSize();
  plat::Rect* GetBounds(plat::Rect* out) const;
  plat::Rect Rect() {
    plat::Rect r;
    GetRect(&r);
    return r;
  }

  CSprite* m_pSprite = nullptr;
  int m_x = 0;
  int m_y = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFrame = 0;
  int m_nSurfaceX = 0;
  int m_nDriftX = 0;
  int m_nDriftY = 0;
  uint32_t m_dwLastStep = 0;
  int m_bPushed = 0;
  int m_bMayMoveLeft = 1;
  int m_bMayMoveRight = 1;
  int m_bMayMoveUp = 1;
  int m_bMayMoveDown = 1;
  int m_nPushX = 0;
  int m_nPushY = 0;
  int m_nSpin = 0;

 protected:
  CGamePiece(CSprite* sprite, int x, int y) : m_pSprite(sprite), m_x(x), m_y(y) {}
  void AllowEveryWay() { m_bMayMoveLeft = m_bMayMoveRight = m_bMayMoveUp = m_bMayMoveDown = 1; }
  // The drifting pieces' rules, shared by the leaf and the log.
  void PushOrDrift(uint32_t now);
  void PushAwayFrom(int x, int y, int side);
  void EndStep() {
    m_bPushed = 0;
    AllowEveryWay();
    m_nPushX = m_nPushY = 0;
  }
};

class CPlayerPiece : public CGamePiece {
 public:
  CPlayerPiece(CSprite* sprite, int x, int y);
  void Reset() override;
  // The 22 x 22 box at the gosling's feet, kept inside its frame.
  plat::Rect* GetRect(plat::Rect* out) override;
  void Update() override;
  void OnHit(int x, int y, int side) override;
  // Shows m_nFrame with the frame's anchor point kept on the same place.
  void SetFrame();
  void Steer(int dx, int dy);

  int m_nState = 0;
  int m_bJumpRequest = 0;

 private:
  void Animate();
  bool FacingLeft() const { return m_nState <= 5; }
};

class CLeafPiece : public CGamePiece {
 public:
  CLeafPiece(CSprite* sprite, int x, int y);
  void Reset() override;
  plat::Rect* GetRect(plat::Rect* out) override { return GetBounds(out); }
  void Update() override;
  void OnHit(int x, int y, int side) override;
  void Deactivate(int unused);

  int m_bActive = 1;
  uint32_t m_dwDeactivated = 0;
  int m_nReactivateDelay = 0;
};

class CStonePiece : public CGamePiece {
 public:
  CStonePiece(CSprite* sprite, int x, int y);
  void Reset() override {}
  plat::Rect* GetRect(plat::Rect* out) override { return GetBounds(out); }
  void Update() override {}
  void OnHit(int, int, int) override {}
};

class CLogPiece : public CGamePiece {
 public:
  CLogPiece(CSprite* sprite, int x, int y);
  void Reset() override;
  plat::Rect* GetRect(plat::Rect* out) override { return GetBounds(out); }
  void Update() override;
  void OnHit(int x, int y, int side) override;

 private:
  void Turn(int frame);
};
