// The model screen's life: its file names, the pictures, sprites and music
// of a visit, and the end of a visit.
#include "lessons/model_screen.h"

#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "lessons/screen_services.h"
#include "shell/main_wnd.h"
#include "shell/media_root.h"
#include "shell/scaled_font.h"

namespace {
constexpr int kDialogFontTenthsPt = 96;
std::string PathOf(const ModelFile& f) { return std::string(f.folder) + f.name; }
}  // namespace

CModelScreen::CModelScreen() { LoadFileNames(); }

// Unload does nothing when no visit is under way, so an earlier call does no harm. During a visit
// it reaches the sound manager through m_pMainWnd, so the window must outlive the screen.
CModelScreen::~CModelScreen() { Unload(); }

// Builds the path strings once, in the constructor; Enter loads by them and Unload removes the
// sounds by the same strings. The media root is read here too, so a later change to it needs
// another call.
void CModelScreen::LoadFileNames() {
  for (int k = 0; k < kModelCount; ++k) {
    m_strIconPath[size_t(k)] = std::string(kModelIconFolder) + kModelTable[k].name + ".bmp";
  }
  for (size_t i = 0; i < kModelPictureCount; ++i) m_strPicturePath[i] = PathOf(kModelPictureFiles[i]);
  for (size_t i = 0; i < kModelSpriteCount; ++i) m_strSpritePath[i] = PathOf(kModelSpriteFiles[i]);
  for (size_t i = 0; i < kModelSoundCount; ++i) m_strSoundPath[i] = PathOf(kModelSoundFiles[i]);
  std::string mediaRoot;
  GetMediaRoot(mediaRoot);
  for (int k = 0; k < kPictureCount; ++k) {
    m_strPrintPath[size_t(k)] = mediaRoot + print_pictures::kStoryFolder + print_pictures::kStoryPictureFiles[k];
  }
  m_strMusicPath = kTeachMusicPath;
}

void CModelScreen::StartMusic() { StartLessonsMusic(m_pMainWnd, m_strMusicPath); }

// Called every frame: the first call of a visit loads everything and returns 1, later ones only
// see to the music. Without a window no visit starts, and a later call can try again.
int CModelScreen::Enter(CMainWnd* wnd) {
  if (m_bEntered) {
    // A lesson opened from the map, or anything else, may have stopped the
    // music: every frame of a visit brings it back.
    StartMusic();
    return 0;
  }
  if (!wnd) return 0;
  m_pMainWnd = wnd;
  BeginLessonsVisit(wnd, kModelPaletteBitmap, m_printJob, m_strMusicPath);

  // Hover marks left by the last visit would light buttons the pointer is no longer on.
  // m_nMapScroll is not reset here, so the map half last shown carries over.
  m_bBackHover = m_bPrintHover = m_bMapLeftHover = m_bMapRightHover = 0;
  m_bPageTwoHover = m_bPageOneHover = m_bPicturePrintHover = m_bPictureBackHover = 0;
  m_bIconHover.fill(0);
  m_bIconSoundPlayed = 0;
  m_nHoverState.fill(0);
  m_bFirstPicturePage = 1;

  DisplayContext* dc = &wnd->m_display;
  for (int k = 0; k < kModelCount; ++k) m_pIcon[size_t(k)] = LoadBitmapSurface(dc, m_strIconPath[size_t(k)]);
  for (size_t i = 0; i < kModelPictureCount; ++i) m_pPicture[i] = LoadBitmapSurface(dc, m_strPicturePath[i]);
  // Makes value 0 transparent, so the thumbnail shows through the frame drawn round it;
  // DrawPictureScreen draws this picture with its colour key on.
  if (m_pPicture[MpFrame]) m_pPicture[MpFrame]->SetColorKey(uint8_t(0));
  for (size_t i = 0; i < kModelSpriteCount; ++i) {
    // The sprite object is kept whatever Load does, so Sprite() is null only outside a visit.
    m_pSprite[i] = std::make_unique<CSprite>();
    m_pSprite[i]->Load(dc, m_strSpritePath[i]);
    for (int f = 0; f < m_pSprite[i]->m_nFrameCount; ++f) m_pSprite[i]->LoadFrame(f);
  }
  m_dialog.Load(wnd);
  m_hFont = CreateScaledFont(BackBufferResolution(), "Arial", kDialogFontTenthsPt, 0, 0, true);

  m_bEntered = 1;
  m_nPicture = 0;
  m_bShowMap = 1;
  m_dialog.m_nDialogState = DialogClosed;
  m_dialog.m_nPrinterTop = 0;
  wnd->m_cursor.Freeze(FALSE);
  // m_bDemoActive starts at 1, so the first visit opens with the tour. This comes last because the
  // tour needs m_pMainWnd and draws with the pictures and sprites loaded above.
  if (m_bDemoActive) RunDemo(0);
  return 1;
}

// m_bEntered guards against a second release, and clearing it lets the next Enter load everything
// again. m_pMainWnd stays set.
BOOL CModelScreen::Unload() {
  if (!m_bEntered) return FALSE;
  if (CSoundManager* sound = Sound()) {
    sound->RemoveWave(m_strMusicPath);
    for (const std::string& path : m_strSoundPath) sound->RemoveWave(path);
  }
  for (SurfacePtr& icon : m_pIcon) icon.reset();
  for (SurfacePtr& p : m_pPicture) p.reset();
  for (auto& s : m_pSprite) s.reset();
  m_dialog.Release();
  m_printJob.pPrinterNames.clear();
  m_printJob.nPrinterCount = 0;
  m_hFont.reset();
  m_bEntered = 0;
  return TRUE;
}

// Any key ends a running tour; without one, keys do nothing here.
void CModelScreen::OnKeyDown(int, int, unsigned) {
  if (m_bDemoActive) RunDemo(3);
}

CSoundManager* CModelScreen::Sound() const { return m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr; }

plat::Surface* CModelScreen::Back() const { return m_pMainWnd ? m_pMainWnd->m_pBackBuffer.get() : nullptr; }
