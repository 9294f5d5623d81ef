/*
 * Shows one of two pictures, each with its own palette, in a window redrawn at a limited rate.
 * ShowPicture sets the palette and loads the picture, and UpdateFrame composes it on the back
 * buffer and copies that to the primary surface. Space switches between the pictures, and Escape
 * requests the close.
 */
#include "shell/standin_app.h"

#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/events.h"

const char* const kInterfacePaletteBitmap = "..\\paperres\\interface2\\background.bmp";

int CStandInWnd::SetPaletteFromBitmap(const std::string& bitmapPath, int slot) {
  std::unique_ptr<BitmapInfo>& table = slot == StoryPalette ? s_pStoryColorTable : s_pInterfaceColorTable;
  plat::Palette*& palette = slot == StoryPalette ? m_pStoryPalette : m_pInterfacePalette;
  // Each slot is filled once; while its table exists, later calls reuse it and the path has no
  // effect.
  if (!table) {
    if (!ReadBitmapInfo(bitmapPath, &table)) table = std::make_unique<BitmapInfo>(MakeGreyColorTable());
    LoadPaletteFromBitmap(m_pDirectDraw.get(), bitmapPath, &palette);
    // Without a palette from the bitmap, one is built from the color table, which is grey if the
    // file's table could not be read.
    if (!palette) {
      plat::PaletteEntries grey{};
      for (int i = 0; i < 256; ++i) grey[size_t(i)] = table->ColorAt(i);
      palette = m_pDirectDraw->CreatePalette(CreateIdentityPalette(grey));
    }
  }
  s_pCurrentColorTable = table.get();
  m_pPalette = palette;
  m_display.pPalette = m_pPalette;
  m_display.pColorTable = s_pCurrentColorTable;
  SetSurfacePalette(m_pPrimary.get(), m_pPalette);
  SetSurfacePalette(m_pBackBuffer.get(), m_pPalette);
  return 1;
}

void CStandInWnd::ShowPicture(const std::string& path, int slot) {
  // The palette goes first, because the load is handed m_display, which must already carry this
  // picture's colors.
  SetPaletteFromBitmap(path, slot);
  m_pPicture = LoadBitmapSurface(&m_display, path);
}

void CStandInWnd::UpdateFrame() {
  const uint32_t now = plat::TimeGetTime();
  if (m_bFirstFrame) {
    m_bFirstFrame = false;
    ShowPicture(kStoryPaletteBitmap, StoryPalette);
  } else if (plat::ElapsedMs(now, m_lastFrameTime) <= 20) {
    // After exactly 20 ms the frame is still skipped; from 21 ms it is drawn.
    return;
  }
  m_lastFrameTime = now;
  ClearSurface(m_pBackBuffer.get(), 0, nullptr);
  if (m_pPicture) {
    BlitClipped(m_pBackBuffer.get(), 0, 0, m_pPicture->Width(), m_pPicture->Height(), m_pPicture.get(), 0, 0,
                m_pPicture->Width(), m_pPicture->Height(), FALSE);
  }
  // Only the finished back buffer reaches the primary surface, so the clearing is not seen.
  BlitClipped(m_pPrimary.get(), PictureLeft(), PictureTop(), kPictureWidth, kPictureHeight, m_pBackBuffer.get(), 0, 0,
              kPictureWidth, kPictureHeight, FALSE);
}

void CStandInWnd::OnKeyDown(int virtualKey, int, unsigned) {
  if (virtualKey == plat::vk::Escape) {
    PostCloseRequest();
  } else if (virtualKey == plat::vk::Space) {
    m_bInterface = !m_bInterface;
    if (m_bInterface) {
      ShowPicture(kInterfacePaletteBitmap, InterfacePalette);
    } else {
      ShowPicture(kStoryPaletteBitmap, StoryPalette);
    }
  }
}

void CStandInWnd::OnDestroy() {
  // The picture's surface is released before the base class does its own tear-down.
  m_pPicture.reset();
  CDirectDrawWnd::OnDestroy();
}

BOOL CStandInApp::InitInstance() {
  auto* wnd = new CStandInWnd();
  if (!wnd->Create("Velmora Duriru", 128)) return FALSE;
  m_pMainWnd = wnd;
  return CDirectDrawApp::InitInstance();
}
