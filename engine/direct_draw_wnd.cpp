/*
 * Brings up the display for the full-screen window and takes it down again. OnCreate lists the
 * drivers, opens the chosen one, lists and sorts its modes, and has InitDisplay build the
 * surfaces, palette and display context. The derived class supplies the choices and the screens
 * through virtual methods. For each frame, PrepareFrame recovers lost surfaces and says whether to
 * draw. OnDestroy releases everything, the device after the objects made from it.
 */
#include "engine/direct_draw_wnd.h"

#include <cstdlib>

#include "engine/direct_draw_app.h"
#include "engine/surfaces.h"
#include "platform/dialogs.h"
#include "platform/system.h"

const char* const kStoryPaletteBitmap = "..\\res\\hawk\\scene01.bmp";

ColorTablePtr CDirectDrawWnd::s_pStoryColorTable;
ColorTablePtr CDirectDrawWnd::s_pInterfaceColorTable;
ColorTablePtr CDirectDrawWnd::s_pCurrentColorTable;

// Compares instead of subtracting, since the values are unsigned and a difference could wrap. 640
// x 480 (307200) sorts before 800 x 600 (480000).
int CompareDisplayModes(const void* a, const void* b) {
  const auto* x = static_cast<const DisplayMode*>(a);
  const auto* y = static_cast<const DisplayMode*>(b);
  const uint32_t areaX = x->width * x->height;
  const uint32_t areaY = y->width * y->height;
  if (areaX != areaY) return areaX < areaY ? -1 : 1;
  if (x->bitsPerPixel != y->bitsPerPixel) return x->bitsPerPixel < y->bitsPerPixel ? -1 : 1;
  return 0;
}

CDirectDrawWnd::CDirectDrawWnd() {
  if (CDirectDrawApp* app = CDirectDrawApp::Current()) app->m_pDirectDrawWnd = this;
}

CDirectDrawWnd::~CDirectDrawWnd() {
  if (CDirectDrawApp* app = CDirectDrawApp::Current()) {
    // Cleared only if it still names this window; a newer window may have registered itself since.
    if (app->m_pDirectDrawWnd == this) app->m_pDirectDrawWnd = nullptr;
  }
}

BOOL CDirectDrawWnd::Create(const std::string& title, unsigned) {
  // Another colour depth only brings up the message; the window is created all the same.
  if (plat::DisplayDevice::DesktopBitsPerPixel() != 8) {
    plat::ShowMessageBox("Velmora", m_strModeText, plat::MessageButtons::Ok);
  }
  const plat::Point screen = plat::DisplayDevice::ScreenSize();
  m_nScreenWidth = screen.x;
  m_nScreenHeight = screen.y;
  return CreateWindowEx(title, m_nScreenWidth, m_nScreenHeight);
}

int CDirectDrawWnd::EnumDriversCallback(const plat::DriverGuid* guid, const std::string& description,
                                        const std::string& name, CDirectDrawWnd* self) {
  if (self->m_nDriverCount >= kMaxDrivers) return 0;
  DirectDrawDriver& d = self->m_drivers[size_t(self->m_nDriverCount)];
  // The GUID is copied, because the caller's pointer is good only during the enumeration, while
  // OnCreate needs it later to open the device.
  d.pGuid = guid ? std::make_unique<plat::DriverGuid>(*guid) : nullptr;
  d.pszDescription = description;
  d.pszName = name;
  ++self->m_nDriverCount;
  return 1;
}

int CDirectDrawWnd::EnumDisplayModesCallback(const plat::DisplayModeInfo& mode, CDirectDrawWnd* self) {
  if (self->m_nDisplayModeCount >= kMaxDisplayModes) return 0;
  self->m_displayModes[size_t(self->m_nDisplayModeCount)] = {mode.width, mode.height, mode.bitsPerPixel};
  ++self->m_nDisplayModeCount;
  return 1;
}

void CDirectDrawWnd::SwapPrimaryDriverToFront() {
  // The primary display driver is the one without a GUID; it goes first.
  if (m_nDriverCount < 2 || !m_drivers[0].pGuid) return;
  for (int i = 1; i < m_nDriverCount; ++i) {
    if (!m_drivers[size_t(i)].pGuid) std::swap(m_drivers[0], m_drivers[size_t(i)]);
  }
}

void CDirectDrawWnd::ClearPaletteSlots() {
  s_pCurrentColorTable = nullptr;
  m_pPalette = nullptr;
  s_pInterfaceColorTable.reset();
  m_pInterfacePalette = nullptr;
  s_pStoryColorTable.reset();
  m_pStoryPalette = nullptr;
}

// Returns 0 on success and -1 to make the creation of the window fail. Each step needs the one
// before it, so the order must stay.
int CDirectDrawWnd::OnCreate() {
  ClearPaletteSlots();

  for (const plat::DriverInfo& d : plat::DisplayDevice::EnumerateDrivers()) {
    if (!EnumDriversCallback(d.guid ? &*d.guid : nullptr, d.description, d.name, this)) break;
  }
  if (m_nDriverCount == 0) {
    plat::ShowMessageBox("Velmora", "No DirectDraw drivers detected");
    return -1;
  }
  SwapPrimaryDriverToFront();

  const int driver = SelectDriver();
  if (driver < 0) return -1;
  if (driver > m_nDriverCount - 1) {
    plat::ShowMessageBox("Velmora", "Invalid DirectDraw driver selected\n");
    return -1;
  }
  // A null GUID opens the primary display driver.
  m_pDirectDraw = plat::DisplayDevice::Create(m_drivers[size_t(driver)].pGuid.get());
  if (!m_pDirectDraw) return -1;

  for (const plat::DisplayModeInfo& mode : m_pDirectDraw->EnumerateDisplayModes()) {
    if (!EnumDisplayModesCallback(mode, this)) break;
  }
  // Sorted before SelectDisplayMode is asked, so an override that searches the list meets the
  // smallest modes first.
  std::qsort(m_displayModes.data(), size_t(m_nDisplayModeCount), sizeof(DisplayMode), CompareDisplayModes);

  if (!InitDisplay(SelectDisplayMode())) return -1;
  CreateWindowClipper(m_pDirectDraw.get(), &m_pClipper, this);
  return 0;
}

BOOL CDirectDrawWnd::InitDisplay(int) {
  m_nBitsPerPixel = 8;
  // Device and depth go into the context first, because CreateSurfaces makes the back buffer
  // through it.
  m_display.pDirectDraw = m_pDirectDraw.get();
  m_display.nBitsPerPixel = 8;
  if (!CreateSurfaces()) return FALSE;
  SetPaletteFromBitmap(kStoryPaletteBitmap, StoryPalette);
  m_display.pPrimary = m_pPrimary.get();
  m_display.nBitsPerPixel = 8;
  // Read only after SetPaletteFromBitmap has run, so the context gets the palette and colour table
  // that are current then.
  m_display.pPalette = m_pPalette;
  m_display.pColorTable = s_pCurrentColorTable;
  ReadPixelMasks(&m_display);
  return CreateScreens() ? TRUE : FALSE;
}

BOOL CDirectDrawWnd::CreateSurfaces() {
  // Freed before the new one is requested; the assignment alone would keep the old primary alive
  // until the new one existed.
  m_pPrimary.reset();
  m_pPrimary = m_pDirectDraw ? m_pDirectDraw->CreatePrimarySurface() : nullptr;
  if (!m_pPrimary) return FALSE;
  m_pBackBuffer = CreateOffscreenSurface(&m_display, kPictureWidth, kPictureHeight);
  return m_pBackBuffer ? TRUE : FALSE;
}

// A restored surface has its memory back but not its picture, so OnSurfacesRestored is called to
// redraw. While the program is inactive nothing is restored, and the FALSE result makes OnIdle
// skip the frame.
BOOL CDirectDrawWnd::PrepareFrame() {
  if (m_bActive && m_pPrimary && m_pPrimary->IsLost()) {
    m_pPrimary->Restore();
    if (m_pBackBuffer) m_pBackBuffer->Restore();
    OnSurfacesRestored();
  }
  return m_bActive;
}

void CDirectDrawWnd::OnActivateApp(BOOL active) { m_bActive = active; }

BOOL CDirectDrawWnd::OnEraseBkgnd() {
  if (m_pPrimary) ClearSurface(m_pPrimary.get(), 0, nullptr);
  // TRUE reports the background as erased, so no default erasing follows.
  return TRUE;
}

void CDirectDrawWnd::FreeDrivers() {
  for (int i = 0; i < m_nDriverCount; ++i) m_drivers[size_t(i)] = DirectDrawDriver{};
}

// Clipper and surfaces go before the device that made them. The context's copies are nulled along
// with their owners, so it keeps no dangling pointers.
void CDirectDrawWnd::OnDestroy() {
  s_pInterfaceColorTable.reset();
  s_pStoryColorTable.reset();
  s_pCurrentColorTable = nullptr;
  m_display.pColorTable = nullptr;
  m_pClipper.reset();
  m_pPrimary.reset();
  m_display.pPrimary = nullptr;
  m_pBackBuffer.reset();
  m_pPalette = nullptr;
  m_pStoryPalette = nullptr;
  m_pInterfacePalette = nullptr;
  m_display.pPalette = nullptr;
  m_pDirectDraw.reset();
  m_display.pDirectDraw = nullptr;
  FreeDrivers();
}
