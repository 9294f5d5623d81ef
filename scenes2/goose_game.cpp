// The goose game's life: its files, a game's start and stop, one step per
// frame and the picture, and the end of a game won or lost.
#include "scenes2/goose_game.h"

#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/trace.h"
#include "scenes2/goose_game_state.h"
#include "scenes2/scene_scores.h"
#include "shell/countdown.h"
#include "shell/main_wnd.h"
#include "shell/random_number.h"
#include "shell/user_screen_shared.h"

using namespace goose_game;

namespace {
constexpr int kGooseScore = 4;  // the goose scene's place in the user's scores
constexpr int kScoreChange = 5;
constexpr uint32_t kSecondMs = 1000;
constexpr uint32_t kMenuIconStepMs = 300;
// The thief's three sounds and the frames each belongs to.
struct ThiefSound {
  GameSound sound;
  int first, last;
};
// An entry's index also picks its flag in thiefSoundFlag. The waiting frames 30..33 lie in no
// range, so the thief waits in silence.
constexpr ThiefSound kThiefSounds[3] = {
    {SoundThiefComing, 0, 11}, {SoundThiefGoing, 12, 23}, {SoundThiefTaking, 24, 29}};
}  // namespace

// Building the object only makes file names. The pictures come later through LoadSprites and
// LendSceneArt, and the pieces exist only between Start and Stop.
CGooseGame::CGooseGame() {
  InitFileNames();
  InitSoundNames();
}

CGooseGame::~CGooseGame() { Stop(); }

void CGooseGame::InitFileNames() {
  m_strBackgroundPath = kBackgroundPath;
  for (int i = 0; i < kGameSpriteCount; ++i) m_strPath[size_t(i)] = std::string(kGameFolder) + kSpriteFiles[i];
}

void CGooseGame::InitSoundNames() {
  for (int i = 0; i < kGameSoundCount; ++i) m_strEffect[size_t(i)] = std::string(kSounds[i].folder) + kSounds[i].file;
  for (size_t i = 0; i < m_strNarration.size(); ++i) m_strNarration[i] = std::string(kNarrationFolder) + kNarration[i];
}

void CGooseGame::LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) {
  m_pBackground = background;
  // The lent pictures stay the scene's property and are kept as plain pointers. A short list
  // leaves null here, which the drawing code checks for.
  m_pPlayerSprite = sprites.size() > 0 ? sprites[0] : nullptr;
  m_pShadowSprite = sprites.size() > 1 ? sprites[1] : nullptr;
}

int CGooseGame::LoadSprites(CMainWnd* wnd) {
  for (int i = 0; i < kGameSpriteCount; ++i) {
    // The scene lends these two, so their slots stay null and OwnSprite gives null for them.
    if (i == SpriteGosling || i == SpriteShadow) continue;
    auto sprite = std::make_unique<CSprite>();
    sprite->Load(&wnd->m_display, m_strPath[size_t(i)]);
    for (int f = 0; f < sprite->m_nFrameCount; ++f) sprite->LoadFrame(f);
    m_pOwnSprite[size_t(i)] = std::move(sprite);
  }
  return 1;
}

int CGooseGame::FreeSprites() {
  Stop();  // no piece may keep a sprite that goes now
  for (auto& sprite : m_pOwnSprite) sprite.reset();
  // Only the pointers are dropped here, since the lender owns what they point to.
  m_pBackground = nullptr;
  m_pPlayerSprite = nullptr;
  m_pShadowSprite = nullptr;
  return 1;
}

CSprite* CGooseGame::OwnSprite(GameSprite which) { return m_pOwnSprite[size_t(which)].get(); }

int CGooseGame::Start(CMainWnd* wnd) {
  // A second call during a game is refused before anything is touched, so it cannot reset the
  // clock or the pieces.
  if (m_bStarted) return 0;
  m_pMainWnd = wnd;
  wnd->Countdown(CountdownSet, kGameSeconds);
  m_nMenuState = GooseMenuClosed;
  m_nEndReason = 0;
  m_nSeconds = 0;
  m_bAllRowsSeen = 0;
  wnd->m_currentUser.savedMode = ModeGoose;
  // The leaf counts live in the shared state, not in this object, so a new object alone would not
  // clear what an earlier game left there.
  std::fill(std::begin(TheGooseGameState().rowLeaves), std::end(TheGooseGameState().rowLeaves), 0);
  m_bRowSounded.fill(0);
  for (auto& leaf : m_pLeaf) leaf.reset();
  for (auto& log : m_pLog) log.reset();
  // From here on the pieces are handed raw sprite pointers, so LendSceneArt and LoadSprites must
  // have run before Start for the pieces to have pictures.
  m_pPlayer = std::make_unique<CPlayerPiece>(m_pPlayerSprite, kPlayerStart.x, kPlayerStart.y);
  m_pLeafThief = std::make_unique<CLeafThief>(OwnSprite(SpriteFog));
  m_pPasser = std::make_unique<CPasserFigure>(OwnSprite(SpritePasser));
  m_pBird = std::make_unique<CBirdFigure>(OwnSprite(SpriteBird));
  m_pStone = std::make_unique<CStonePiece>(OwnSprite(SpriteStone2), kStonePos.x, kStonePos.y);
  m_bNarration = 0;
  m_bStarted = 1;
  TraceStart();
  return 1;
}

// Everything a game's course follows from but the pointer: when it began
// and where the random numbers stood.
void CGooseGame::TraceStart() {
  const ReseedingRandom::Place r = RandomNumberSource().Where();
  plat::TraceLine("goose game start at=" + std::to_string(plat::TimeGetTime()) + " random=" +
                  std::to_string(r.seeded ? 1 : 0) + "," + std::to_string(r.seed) + "," + std::to_string(r.increment));
}

// May be called at any time: without a running game it does nothing. It leaves the window pointer,
// the end reason and the seconds alone, and EndGame relies on the window still being there
// afterwards.
int CGooseGame::Stop() {
  if (!m_bStarted) return 0;
  for (auto& leaf : m_pLeaf) leaf.reset();
  for (auto& log : m_pLog) log.reset();
  m_pPlayer.reset();
  m_pLeafThief.reset();
  m_pPasser.reset();
  m_pBird.reset();
  m_pStone.reset();
  m_bStarted = 0;
  return 1;
}

namespace {
// A new piece in the first free slot; null when every slot is taken.
template <class Piece, size_t N>
Piece* PutInFreeSlot(std::array<std::unique_ptr<Piece>, N>& slots, CSprite* sprite, int x, int y) {
  // The search starts at slot 0, so gaps are filled first: with slots 0 and 2 taken, the new piece
  // goes into slot 1. The slot owns the piece, and the returned pointer is good only until that
  // slot is reset.
  for (auto& slot : slots) {
    if (!slot) {
      slot = std::make_unique<Piece>(sprite, x, y);
      return slot.get();
    }
  }
  return nullptr;
}
}  // namespace

CLeafPiece* CGooseGame::AddLeaf(int x, int y) { return PutInFreeSlot(m_pLeaf, OwnSprite(SpriteLeaf), x, y); }
CLogPiece* CGooseGame::AddLog(int x, int y) { return PutInFreeSlot(m_pLog, OwnSprite(SpriteWood), x, y); }

void CGooseGame::ReadCursor(int* x, int* y) { m_pMainWnd->m_cursor.GetPos(x, y); }

void CGooseGame::Play(GameSound sound) {
  if (m_pMainWnd && m_pMainWnd->m_pSoundManager) m_pMainWnd->m_pSoundManager->PlayWave(SoundPath(sound), FALSE, FALSE);
}

bool CGooseGame::Playing(GameSound sound) {
  return m_pMainWnd && m_pMainWnd->m_pSoundManager && m_pMainWnd->m_pSoundManager->IsPlaying(SoundPath(sound));
}

void CGooseGame::Update() {
  if (!m_bStarted || !m_pMainWnd) return;
  GooseGameState& state = TheGooseGameState();
  const uint32_t now = plat::TimeGetTime();
  // The gate is strict: with kStepGateMs at 10, a call 10 ms after the last step returns and one
  // after 11 ms runs. Calls that come too early skip the drawing as well.
  if (now - state.lastUpdate <= kStepGateMs) return;
  state.lastUpdate = now;
  // Narration or an open menu freezes the rules and the game clock, while the picture, the pointer
  // and the narration go on.
  const bool still = m_bNarration || m_nMenuState != GooseMenuClosed;
  if (now - state.lastSecond > kSecondMs) {
    // The mark moves on even while the game stands still, so the time spent in a menu is not
    // charged as game time when play resumes.
    state.lastSecond = now;
    if (!still) {
      m_pMainWnd->Countdown(CountdownDecrement, 1);
      ++m_nSeconds;
    }
  }
  if (!still) {
    SpawnAndCull();
    ResolveCollisions();
    UpdatePieces();
    UpdateRows();
    UpdateLeafThief();
    m_pPasser->Step();
    m_pBird->Step();
  }
  // Drawing follows the rules so that the picture shows this step's result. The pointer is handed
  // on last and can affect the rules only from the next step on.
  Draw();
  int x = 0;
  int y = 0;
  ReadCursor(&x, &y);
  OnMouseMove(0, x, y);
  PlayNarration();
}

void CGooseGame::UpdatePieces() {
  for (int k = 0; k < kSlotCount; ++k) {
    // Removed pieces leave gaps anywhere in the arrays, so every slot is tested instead of
    // stopping at the first empty one.
    if (m_pLeaf[size_t(k)]) m_pLeaf[size_t(k)]->Update();
    if (m_pLog[size_t(k)]) m_pLog[size_t(k)]->Update();
  }
}

// ---- the picture -----------------------------------------------------------------

void CGooseGame::DrawPiece(const CGamePiece& piece) {
  if (!piece.m_pSprite || !piece.m_pSprite->m_pSurface) return;
  BlitClipped(m_pMainWnd->m_pBackBuffer.get(), piece.m_x, piece.m_y, piece.m_nWidth, piece.m_nHeight,
              piece.m_pSprite->m_pSurface.get(), piece.m_nSurfaceX, 0, piece.m_nWidth, piece.m_nHeight, TRUE);
}

namespace {
// The place is passed separately because the thief is drawn at its position plus its frame's
// offset, while the passer and the bird are drawn exactly where they stand.
void DrawFigure(plat::Surface* back, const GameFigure& figure, int x, int y) {
  if (!figure.m_pSprite || !figure.m_pSprite->m_pSurface) return;
  BlitClipped(back, x, y, figure.m_nWidth, figure.m_nHeight, figure.m_pSprite->m_pSurface.get(), figure.m_nSurfaceX, 0,
              figure.m_nWidth, figure.m_nHeight, TRUE);
}
}  // namespace

// Paints from back to front, so the order of the calls decides what covers what: the gosling comes
// after the leaves, logs and thief, and its shadow before them. The pieces are used without null
// checks, so this may run only between Start and Stop.
void CGooseGame::Draw() {
  plat::Surface* back = m_pMainWnd->m_pBackBuffer.get();
  if (m_pBackground) BlitClipped(back, 0, 0, 640, 480, m_pBackground, kBackgroundColumn, 0, 640, 480, FALSE);
  if (CSprite* mark = OwnSprite(SpriteStone1); mark && mark->m_pSurface) {
    const plat::Rect& r = kStoneMarkStrip;
    BlitClipped(back, kStoneMarkPos.x, kStoneMarkPos.y, r.Width(), r.Height(), mark->m_pSurface.get(), r.left, r.top,
                r.Width(), r.Height(), TRUE);
  }
  DrawPiece(*m_pStone);
  DrawFigure(back, *m_pPasser, m_pPasser->m_x, m_pPasser->m_y);
  DrawFigure(back, *m_pBird, m_pBird->m_x, m_pBird->m_y);
  if (m_pShadowSprite && m_pShadowSprite->m_pSurface && m_pPlayerSprite) {
    const int f = m_pPlayer->m_nFrame;
    const SpriteFrame& shadow = m_pShadowSprite->Frame(f);
    const SpriteFrame& body = m_pPlayerSprite->Frame(f);
    // Takes the body frame's offset off the gosling's place and adds the shadow's own, so both
    // hang from one anchor. With m_x 500, body.dx 60 and shadow.dx 50 the shadow lands at x 490.
    // Both sprites are asked for the same frame number, so their frames must run in step.
    BlitClipped(back, m_pPlayer->m_x + shadow.dx - body.dx, m_pPlayer->m_y + shadow.dy - body.dy, shadow.width,
                shadow.height, m_pShadowSprite->m_pSurface.get(), m_pShadowSprite->StripColumn(f), 0, shadow.width,
                shadow.height, TRUE);
  }
  for (int k = 0; k < kSlotCount; ++k) {
    if (m_pLeaf[size_t(k)]) DrawPiece(*m_pLeaf[size_t(k)]);
    if (m_pLog[size_t(k)]) DrawPiece(*m_pLog[size_t(k)]);
  }
  DrawRowsAndThief();
  DrawPiece(*m_pPlayer);
  DrawMenuAndHud();
  m_pMainWnd->Countdown(1, 1);
}

void CGooseGame::DrawRowsAndThief() {
  plat::Surface* back = m_pMainWnd->m_pBackBuffer.get();
  const int* rows = TheGooseGameState().rowLeaves;
  CSprite* leaf = OwnSprite(SpriteLeaf);
  for (int k = 0; k < kRowCount; ++k) {
    if (rows[k] == 0) {
      // An empty row rearms its sound. A row that stays filled sounds once, and one seen empty in
      // a picture and then filled again sounds anew. One leaf is drawn for any count other than
      // zero.
      m_bRowSounded[size_t(k)] = 0;
      continue;
    }
    if (leaf && leaf->m_pSurface) {
      BlitClipped(back, kRowLeft, kRowTop + kRowPitch * k, kLeafSize, kLeafSize, leaf->m_pSurface.get(), 0, 0,
                  kLeafSize, kLeafSize, TRUE);
    }
    if (!m_bRowSounded[size_t(k)]) {
      Play(SoundRowFilled);
      m_bRowSounded[size_t(k)] = 1;
    }
  }
  if (!m_pLeafThief->m_bActive) return;
  const CLeafThief& thief = *m_pLeafThief;
  if (thief.m_pSprite) {
    const SpriteFrame& f = thief.m_pSprite->Frame(thief.m_nFrame);
    DrawFigure(back, thief, thief.m_x + f.dx, thief.m_y + f.dy);
  }
  // Each sound repeats for as long as the thief is in its frames.
  int* flags = TheGooseGameState().thiefSoundFlag;
  for (int i = 0; i < 3; ++i) {
    const ThiefSound& s = kThiefSounds[i];
    if (thief.m_nFrame < s.first || thief.m_nFrame > s.last) continue;
    // The flag means that this sound was started and its end not yet noticed. A silent sound is
    // started and flagged; once it has run out, one picture clears the flag and the next starts it
    // again.
    if (!flags[i]) {
      if (!Playing(s.sound)) {
        Play(s.sound);
        flags[i] = 1;
      }
    } else if (!Playing(s.sound)) {
      flags[i] = 0;
    }
  }
}

void CGooseGame::DrawMenuAndHud() {
  CMainWnd& w = *m_pMainWnd;
  plat::Surface* back = w.m_pBackBuffer.get();
  if (m_nMenuState == GooseMenuMainPanel) {
    w.DrawMenuBar(4);
  } else if (m_nMenuState == GooseMenuVolumePanel) {
    w.DrawMenuBar(5);
    w.DrawMenuBar(4);
  }
  GooseGameState& state = TheGooseGameState();
  const uint32_t now = plat::TimeGetTime();
  if (now - state.menuIconStepped > kMenuIconStepMs) {
    state.menuIconStepped = now;
    // Runs through frames 27, 28, 29, 30 and back to 27. It sits in the drawing, so the icon keeps
    // moving while the rules stand still.
    state.menuIconFrame = state.menuIconFrame >= kMenuIconLast ? kMenuIconFirst : state.menuIconFrame + 1;
  }
  BlitSpriteFrameAt(back, w.m_pSharedSprite[SpriteGuide].get(), state.menuIconFrame, kMenuIconPos.x, kMenuIconPos.y,
                    TRUE);
  DrawSceneScoreBars(w);
}

// ---- the end of a game ----------------------------------------------------------

void CGooseGame::CheckResult() {
  if (!m_pMainWnd) return;
  const bool won = m_nEndReason == 1;
  // The limit is strict: at 180 counted seconds the game still runs, at 181 it is lost. A win is
  // looked at first and stands even when the time is also over.
  const bool lost = m_nSeconds > kGameSeconds || m_nEndReason == 2;
  if (!won && !lost) return;
  if (won) {
    if (!Playing(SoundWon)) Play(SoundWon);
  } else {
    // Running out of time plays its own sound besides the losing one; leaving through the menu
    // plays only the losing one.
    if (m_nSeconds > kGameSeconds && !Playing(SoundTimeUp)) Play(SoundTimeUp);
    if (!Playing(SoundLost)) Play(SoundLost);
  }
  EndGame(won);
}

void CGooseGame::EndGame(bool won) {
  // The pieces go before the scene receives the result. Clearing the reason and the seconds
  // matters just as much: CheckResult does not ask whether a game runs, so old values would make
  // its next call report the same end again.
  Stop();
  m_nEndReason = 0;
  m_nSeconds = 0;
  HandGameResultToScene(*m_pMainWnd, kGooseScore, won, kScoreChange);
  std::fill(std::begin(TheGooseGameState().rowLeaves), std::end(TheGooseGameState().rowLeaves), 0);
  m_bAllRowsSeen = 0;
}
