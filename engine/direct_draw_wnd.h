// The program's frame: the window that covers the screen and owns the
// display device, the primary surface, the 640 x 480 back buffer, the
// clipper, the two palette slots and the display context.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/bitmap_info.h"
#include "engine/display_context.h"
#include "engine/mfc/wnd.h"
#include "platform/display.h"

enum PaletteSlot { StoryPalette = 0, InterfacePalette = 1 };

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
constexpr int kMaxDrivers = 10;
constexpr int kMaxDisplayModes = 100;

// The picture whose colours make the story palette, read while the display starts.
extern const char* const kStoryPaletteBitmap;

struct DirectDrawDriver {
  std::unique_ptr<plat::DriverGuid> pGuid;  // null for the primary display driver
  std::string pszDescription;
  std::string pszName;
};

struct DisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
};

// Smaller area first; equal areas by depth, smaller first.
int CompareDisplayModes(const void* a, const void* b);

class CDirectDrawWnd : public CWnd {
 public:
  CDirectDrawWnd();
  ~CDirectDrawWnd() override;

  virtual void UpdateFrame() = 0;
  virtual int SelectDriver() { return 0; }
  virtual int SelectDisplayMode() = 0;
  virtual BOOL CreateScreens() = 0;
  virtual void OnSurfacesRestored() = 0;
  virtual int SetPaletteFromBitmap(const std::string& bitmapPath, int slot) = 0;
  virtual BOOL CreateSurfaces();

  BOOL Create(const std::string& title, unsigned iconId);
  BOOL InitDisplay(int modeIndex);
  BOOL PrepareFrame();

  int OnCreate() override;
  void OnDestroy() override;
  void OnActivateApp(BOOL active) override;
  BOOL OnEraseBkgnd() override;

  // The display-device enumeration callbacks: 1 to go on, 0 to stop.
  static int EnumDriversCallback(const plat::DriverGuid* guid, const std::string& description,
                                 const std::string& name, CDirectDrawWnd* context);
  static int EnumDisplayModesCallback(const plat::DisplayModeInfo& mode, CDirectDrawWnd* context);

  std::unique_ptr<plat::DisplayDevice> m_pDirectDraw;
  std::unique_ptr<plat::Surface> m_pPrimary;
  std::unique_ptr<plat::Surface> m_pBackBuffer;
  plat::Palette* m_pPalette = nullptr;
  plat::Palette* m_pInterfacePalette = nullptr;
  plat::Palette* m_pStoryPalette = nullptr;
  std::unique_ptr<plat::Clipper> m_pClipper;
  DisplayContext m_display;
  std::string m_strModeText;
  std::array<DirectDrawDriver, kMaxDrivers> m_drivers;
  int m_nDriverCount = 0;
  std::array<DisplayMode, kMaxDisplayModes> m_displayModes;
  int m_nDisplayModeCount = 0;
  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  int m_nBitsPerPixel = 0;
  BOOL m_bActive = TRUE;

  // The palette-slot colour tables; one window exists.
  static ColorTablePtr s_pStoryColorTable;
  static ColorTablePtr s_pInterfaceColorTable;
  static ColorTablePtr s_pCurrentColorTable;

  // Where the 640 x 480 picture sits on the screen.
  int PictureLeft() const { return (m_nScreenWidth - kPictureWidth) / 2; }
  int PictureTop() const { return (m_nScreenHeight - kPictureHeight) / 2; }

 protected:
  // Empties both palette slots and their colour tables.
  void ClearPaletteSlots();

 private:
  void SwapPrimaryDriverToFront();
  void FreeDrivers();
};
