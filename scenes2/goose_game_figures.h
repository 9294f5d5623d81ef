// The goose game's figures that walk on their own: a bird and a passer in
// the background, and the leaf thief that comes to the end of a stack,
// works at it and takes its row unless the gosling chases it away.
#pragma once
#include <cstdint>

#include "engine/mfc/object.h"

class CSprite;

struct GameFigure {
  explicit GameFigure(CSprite* sprite) : m_pSprite(sprite) {}
  CSprite* m_pSprite;
  int m_x = 0;
  int m_y = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFrame = 0;
  int m_nSurfaceX = 0;
};

// The sprite shows the figure's frame; the figure takes that frame's size
// and strip column.
void SetFigureFrame(GameFigure& figure);

// Walks from x 1200 to -500 and back, turning at each end.
class CWalkingFigure : public CObject, public GameFigure {
 public:
  struct Walk {
    uint32_t stepMs;
    int stepX;
    int y;
    int firstLeft, lastLeft;    // the frames walking left
    int firstRight, lastRight;  // the frames walking right
  };
  CWalkingFigure(CSprite* sprite, const Walk& walk);
  void Reset();
  void Step();

  int m_nStepX = 0;
  int m_nStepY = 0;
  uint32_t m_dwLastStep = 0;
  int m_nUnused = 0;

 private:
  Walk m_walk;
};

class CBirdFigure : public CWalkingFigure {
 public:
  explicit CBirdFigure(CSprite* sprite);
};

class CPasserFigure : public CWalkingFigure {
 public:
  explicit CPasserFigure(CSprite* sprite);
};

class CLeafThief : public CObject, public GameFigure {
 public:
  explicit CLeafThief(CSprite* sprite);
  void Reset() { m_dwLastStep = 0; }
  // -1, or the row it takes now. `rows` the leaves of the six rows.
  int Step(const int rows[]);
  // Sent away when its row is empty or the gosling (its box and animation
  // state) stands next to the row.
  void CheckPlayer(int left, int top, int right, int bottom, int playerState, const int rows[]);
  bool Going() const { return m_nFrame >= 12 && m_nFrame <= 23; }

  uint32_t m_dwLastStep = 0;
  int m_bActive = 0;
  int m_nRow = -1;
  int m_nSide = 0;  // 1 comes from the right, 0 from the left

 private:
  void Choose(const int rows[]);
  int Walk();
};
