// A small application on the program's frame that shows the two palette
// pictures: the story picture, and the interface picture after Space. It
// carries the program until the main window takes its place.
#pragma once
#include <string>

#include "engine/direct_draw_app.h"
#include "engine/direct_draw_wnd.h"

extern const char* const kInterfacePaletteBitmap;

class CStandInWnd : public CDirectDrawWnd {
 public:
  void UpdateFrame() override;
  int SelectDisplayMode() override { return 0; }
  BOOL CreateScreens() override { return TRUE; }
  void OnSurfacesRestored() override {}
  int SetPaletteFromBitmap(const std::string& bitmapPath, int slot) override;
  void OnKeyDown(int virtualKey, int repeatCount, unsigned flags) override;
  void OnDestroy() override;

 private:
  void ShowPicture(const std::string& path, int slot);
  SurfacePtr m_pPicture;
  bool m_bFirstFrame = true;
  bool m_bInterface = false;
  uint32_t m_lastFrameTime = 0;
};

class CStandInApp : public CDirectDrawApp {
 public:
  BOOL InitInstance() override;
};
