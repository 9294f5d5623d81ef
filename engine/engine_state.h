// The engine's process-wide state in one place: the one cursor that every
// CDirectCursor object acts on (the cursor's statics keep their names and
// refer to the members here). Tests start from a clean state with
// ResetEngineState().
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/direct_cursor.h"

struct CursorState {
  int s_x = 0;
  int s_y = 0;
  int s_xPrev = 0;
  int s_yPrev = 0;
  int s_nClipLeft = 0;
  int s_nClipTop = 0;
  int s_nClipWidth = 640;
  int s_nClipHeight = 480;
  int s_nBitsPerPixel = 8;
  std::string s_strBitmap;
  int s_nBitmapWidth = 0;
  int s_nBitmapHeight = 0;
  int s_nFrames = 1;
  int s_nCellWidth = 0;
  int s_nCellHeight = 0;
  int s_nFrame = 0;
  int s_nAnimFirst = 0;
  int s_nAnimLast = 0;
  int s_nAnimInterval = 0;
  uint32_t s_dwLastTick = 0;
  int s_bAnimate = 0;
  std::atomic<int> s_bShown{0};
  plat::Surface* s_pImage = nullptr;
  SurfacePtr s_pNormalImage;
  SurfacePtr s_pAlternateImage;
  SurfacePtr s_pSaveUnder;
  SurfacePtr s_pWork;
  std::deque<MouseEvent> s_eventQueue;
  std::unique_ptr<plat::BufferedMouse> s_pMouse;
  std::unique_ptr<plat::SignalGroup> s_pSignals;
  std::unique_ptr<plat::Signal> s_pNotifyEvent;
  std::unique_ptr<plat::Signal> s_pQuitEvent;
  std::unique_ptr<std::thread> s_pThread;
  std::mutex s_positionLock;
  std::mutex s_flagLock;
  std::mutex s_suspendMutex;
  std::condition_variable s_suspendChanged;
  int s_nSuspendCount = 0;
  bool s_bQuit = false;
};

struct EngineState {
  CursorState cursor;
};

EngineState& TheEngineState();
// Everything as at start-up. The cursor thread must have been stopped
// (CDirectCursor::Shutdown); a running one ends the process with a message.
void ResetEngineState();
