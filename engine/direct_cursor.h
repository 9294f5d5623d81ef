// The program's own mouse cursor: one shared cursor (position, button event
// queue, images) that every CDirectCursor object acts on, read from the
// buffered mouse by the cursor thread and drawn straight onto the screen
// between frames and into the back buffer on each frame.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/display_context.h"
#include "engine/mfc/object.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/surface.h"

class CWnd;

enum MouseEventType { LeftDown = 0, RightDown = 1, LeftUp = 2, RightUp = 3 };

struct MouseEvent {
  int x = 0;  // screen pixels while queued; relative to the clip origin once popped
  int y = 0;
  int type = LeftDown;
  uint32_t sequence = 0;  // the mouse record's sequence number
};

struct CursorSetup {
  plat::DisplayDevice* pDirectDraw = nullptr;
  plat::Surface* pDrawSurface = nullptr;  // the primary surface
  plat::Surface* pBackSurface = nullptr;
  plat::Palette* pSparePalette = nullptr;  // not taken over
  plat::Palette* pNormalPalette = nullptr;
  plat::Palette* pAlternatePalette = nullptr;
  std::string strBitmap;
  int nFrames = 1;
  int nClipLeft = 0;
  int nClipTop = 0;
  int nClipWidth = 640;
  int nClipHeight = 480;
  int nBitsPerPixel = 8;
};

class CDirectCursor : public CObject {
 public:
  CDirectCursor();
  ~CDirectCursor() override = default;
  static CObject* CreateObject() { return new CDirectCursor(); }
  virtual void Serialize() {}

  BOOL Init(CWnd* wnd, void* instance);
  int Setup(const CursorSetup* setup);
  void Acquire();
  int Shutdown();
  int GetPos(int* x, int* y);
  BOOL PopMouseEvent(MouseEvent* out);
  int Show(BOOL show);
  int Freeze(BOOL freeze);
  int SelectImage(BOOL alternate);
  int SetAnimation(BOOL animate, int intervalMs, int first, int last);
  int DrawOnBackSurface();

  // Seen by the main window, which draws the cursor only while it is shown.
  static bool IsShown();
  // How often the cursor thread is suspended now (for tests and tools).
  static int ThreadSuspendCount();
  static bool ThreadRunning();

 private:
  // The cursor thread and its drawing (cursor_thread.cpp).
  static unsigned ThreadProc(CDirectCursor* self);
  int RedrawNear(int x, int y, int oldX, int oldY);
  int RedrawFar(int x, int y, int oldX, int oldY);
  int LoadImages();
  SurfacePtr LoadImageSurface(const std::string& path, BOOL alternate);
  SurfacePtr CreateSurface(int width, int height);
  static BOOL GetSurfaceSize(const plat::Surface* surface, int* width, int* height);
  static BOOL ReadBitmapSize(const std::string& path, int* width, int* height);
  static int Blit(plat::Surface* target, int x, int y, int w, int h, const plat::Surface* source, int sx, int sy,
                  int sw, int sh, BOOL colorKey);
  void StepAnimationFrame();
  void DrainMouse();
  BOOL InitMouse();
  BOOL InitKeyboard();
  void ResumeThread();
  void SuspendThread();
  static bool WaitWhileSuspended();
  static void WaitForMouseConsumed();

  plat::DisplayDevice* m_pDirectDraw = nullptr;
  plat::Surface* m_pDrawSurface = nullptr;
  plat::Surface* m_pBackSurface = nullptr;
  CWnd* m_pWnd = nullptr;
  plat::Palette* m_pSparePalette = nullptr;
  plat::Palette* m_pNormalPalette = nullptr;
  plat::Palette* m_pAlternatePalette = nullptr;
  uint16_t m_wRedShift = 0;
  uint16_t m_wRedBits = 0;
  uint16_t m_wGreenShift = 0;
  uint16_t m_wGreenBits = 0;
  uint16_t m_wBlueShift = 0;
  uint16_t m_wBlueBits = 0;
  bool m_bDirectInput = false;
  std::unique_ptr<plat::KeyboardDevice> m_pKeyboard;

  // The one cursor of the program: TheEngineState().cursor.
  static int &s_x, &s_y, &s_xPrev, &s_yPrev;
  static int &s_nClipLeft, &s_nClipTop, &s_nClipWidth, &s_nClipHeight;
  static int& s_nBitsPerPixel;
  static std::string& s_strBitmap;
  static int &s_nBitmapWidth, &s_nBitmapHeight, &s_nFrames, &s_nCellWidth, &s_nCellHeight;
  static int &s_nFrame, &s_nAnimFirst, &s_nAnimLast, &s_nAnimInterval;
  static uint32_t& s_dwLastTick;
  static int& s_bAnimate;
  static std::atomic<int>& s_bShown;  // read by the drawing without the flag lock
  static plat::Surface*& s_pImage;
  static SurfacePtr &s_pNormalImage, &s_pAlternateImage, &s_pSaveUnder, &s_pWork;
  static std::deque<MouseEvent>& s_eventQueue;  // newest at the front
  static std::unique_ptr<plat::BufferedMouse>& s_pMouse;
  static std::unique_ptr<plat::SignalGroup>& s_pSignals;
  static std::unique_ptr<plat::Signal>& s_pNotifyEvent;
  static std::unique_ptr<plat::Signal>& s_pQuitEvent;
  static std::unique_ptr<std::thread>& s_pThread;
  static std::mutex &s_positionLock, &s_flagLock;

  // Cooperative, counted suspension of the cursor thread.
  static std::mutex& s_suspendMutex;
  static std::condition_variable& s_suspendChanged;
  static int& s_nSuspendCount;
  static bool& s_bQuit;
};
