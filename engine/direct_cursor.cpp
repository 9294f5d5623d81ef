/*
 * Sets up, controls and ends the shared cursor and its thread. Init creates the mouse and a
 * suspended thread; Setup then takes the surfaces, loads the images and lets the thread go;
 * Shutdown stops it and frees the devices. In between, the main thread reads the position and
 * takes events from the queue the cursor thread fills. The position lock covers position, queue
 * and images, the flag lock the animation switch, and the suspend mutex the count and the quit
 * flag. Code that holds several takes them in that order.
 */
#include "engine/direct_cursor.h"

#include "engine/engine_state.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/system.h"

// These are references into the engine state, not copies, so every cursor object sees the same
// values. They are bound during static initialisation, so TheEngineState must already work before
// main starts.
int& CDirectCursor::s_x = TheEngineState().cursor.s_x;
int& CDirectCursor::s_y = TheEngineState().cursor.s_y;
int& CDirectCursor::s_xPrev = TheEngineState().cursor.s_xPrev;
int& CDirectCursor::s_yPrev = TheEngineState().cursor.s_yPrev;
int& CDirectCursor::s_nClipLeft = TheEngineState().cursor.s_nClipLeft;
int& CDirectCursor::s_nClipTop = TheEngineState().cursor.s_nClipTop;
int& CDirectCursor::s_nClipWidth = TheEngineState().cursor.s_nClipWidth;
int& CDirectCursor::s_nClipHeight = TheEngineState().cursor.s_nClipHeight;
int& CDirectCursor::s_nBitsPerPixel = TheEngineState().cursor.s_nBitsPerPixel;
std::string& CDirectCursor::s_strBitmap = TheEngineState().cursor.s_strBitmap;
int& CDirectCursor::s_nBitmapWidth = TheEngineState().cursor.s_nBitmapWidth;
int& CDirectCursor::s_nBitmapHeight = TheEngineState().cursor.s_nBitmapHeight;
int& CDirectCursor::s_nFrames = TheEngineState().cursor.s_nFrames;
int& CDirectCursor::s_nCellWidth = TheEngineState().cursor.s_nCellWidth;
int& CDirectCursor::s_nCellHeight = TheEngineState().cursor.s_nCellHeight;
int& CDirectCursor::s_nFrame = TheEngineState().cursor.s_nFrame;
int& CDirectCursor::s_nAnimFirst = TheEngineState().cursor.s_nAnimFirst;
int& CDirectCursor::s_nAnimLast = TheEngineState().cursor.s_nAnimLast;
int& CDirectCursor::s_nAnimInterval = TheEngineState().cursor.s_nAnimInterval;
uint32_t& CDirectCursor::s_dwLastTick = TheEngineState().cursor.s_dwLastTick;
int& CDirectCursor::s_bAnimate = TheEngineState().cursor.s_bAnimate;
std::atomic<int>& CDirectCursor::s_bShown = TheEngineState().cursor.s_bShown;
plat::Surface*& CDirectCursor::s_pImage = TheEngineState().cursor.s_pImage;
SurfacePtr& CDirectCursor::s_pNormalImage = TheEngineState().cursor.s_pNormalImage;
SurfacePtr& CDirectCursor::s_pAlternateImage = TheEngineState().cursor.s_pAlternateImage;
SurfacePtr& CDirectCursor::s_pSaveUnder = TheEngineState().cursor.s_pSaveUnder;
SurfacePtr& CDirectCursor::s_pWork = TheEngineState().cursor.s_pWork;
std::deque<MouseEvent>& CDirectCursor::s_eventQueue = TheEngineState().cursor.s_eventQueue;
std::unique_ptr<plat::BufferedMouse>& CDirectCursor::s_pMouse = TheEngineState().cursor.s_pMouse;
std::unique_ptr<plat::SignalGroup>& CDirectCursor::s_pSignals = TheEngineState().cursor.s_pSignals;
std::unique_ptr<plat::Signal>& CDirectCursor::s_pNotifyEvent = TheEngineState().cursor.s_pNotifyEvent;
std::unique_ptr<plat::Signal>& CDirectCursor::s_pQuitEvent = TheEngineState().cursor.s_pQuitEvent;
std::unique_ptr<std::thread>& CDirectCursor::s_pThread = TheEngineState().cursor.s_pThread;
std::mutex& CDirectCursor::s_positionLock = TheEngineState().cursor.s_positionLock;
std::mutex& CDirectCursor::s_flagLock = TheEngineState().cursor.s_flagLock;
std::mutex& CDirectCursor::s_suspendMutex = TheEngineState().cursor.s_suspendMutex;
std::condition_variable& CDirectCursor::s_suspendChanged = TheEngineState().cursor.s_suspendChanged;
int& CDirectCursor::s_nSuspendCount = TheEngineState().cursor.s_nSuspendCount;
bool& CDirectCursor::s_bQuit = TheEngineState().cursor.s_bQuit;

// Constructing an object also resets the shared cursor: it is hidden and has no image until Setup
// loads one.
CDirectCursor::CDirectCursor() {
  std::lock_guard<std::mutex> lock(s_positionLock);
  s_pImage = nullptr;
  s_pNormalImage.reset();
  s_pAlternateImage.reset();
  s_bShown = 0;
  s_pSaveUnder.reset();
  s_pWork.reset();
  // The mouse belongs to the configured instance; a cursor object made
  // while its thread runs must not pull the device from under it.
  if (!s_pThread) s_pMouse.reset();
}

BOOL CDirectCursor::Init(CWnd* wnd, void* /*instance*/) {
  {
    std::lock_guard<std::mutex> lock(s_positionLock);
    s_pImage = nullptr;
    s_pSaveUnder.reset();
    s_pWork.reset();
  }
  s_bShown = 0;
  if (s_pThread) return FALSE;  // one configured cursor per run
  s_pMouse.reset();
  m_bDirectInput = false;
  m_pKeyboard.reset();
  m_pWnd = wnd;
  m_bDirectInput = true;
  if (!InitMouse()) return FALSE;
  // If the keyboard fails, the mouse and its suspended thread already exist, so Shutdown is still
  // needed to join the thread.
  return InitKeyboard();
}

// The order matters: the signals exist before the mouse is told to use one, and the thread starts
// last because it waits on them at once.
BOOL CDirectCursor::InitMouse() {
  s_pMouse = plat::BufferedMouse::Create();
  if (!s_pMouse) return FALSE;
  s_pSignals = std::make_unique<plat::SignalGroup>();
  s_pNotifyEvent = std::make_unique<plat::Signal>(*s_pSignals);
  s_pQuitEvent = std::make_unique<plat::Signal>(*s_pSignals);
  s_pMouse->SetNotify(s_pNotifyEvent.get());
  // The sink holds a bare pointer to the mouse, so Shutdown removes the sink before it frees the
  // device.
  plat::BufferedMouse* mouse = s_pMouse.get();
  plat::System::Get().SetMouseSink([mouse](const plat::Event& e) { mouse->Feed(e); });
  {
    std::lock_guard<std::mutex> lock(s_suspendMutex);
    s_nSuspendCount = 1;  // created suspended: Setup resumes it once the images exist
    s_bQuit = false;
  }
  // The thread draws through this object, which must therefore outlive it; Shutdown joins the
  // thread.
  s_pThread = std::make_unique<std::thread>(&CDirectCursor::ThreadProc, this);
  return TRUE;
}

BOOL CDirectCursor::InitKeyboard() {
  m_pKeyboard = plat::KeyboardDevice::Create();
  return m_pKeyboard ? TRUE : FALSE;
}

// Needs a successful Init to have a thread to resume. A null setup changes nothing and leaves the
// thread suspended, yet still returns 1.
int CDirectCursor::Setup(const CursorSetup* setup) {
  if (!setup) return 1;
  m_pDirectDraw = setup->pDirectDraw;
  m_pDrawSurface = setup->pDrawSurface;
  m_pBackSurface = setup->pBackSurface;
  m_pNormalPalette = setup->pNormalPalette;
  m_pAlternatePalette = setup->pAlternatePalette;
  int width = 0;
  int height = 0;
  ReadBitmapSize(setup->strBitmap, &width, &height);
  // At least one frame, so the division below cannot be by zero.
  const int frames = setup->nFrames > 0 ? setup->nFrames : 1;
  {
    std::lock_guard<std::mutex> lock(s_positionLock);
    s_nClipLeft = setup->nClipLeft;
    s_nClipTop = setup->nClipTop;
    s_nClipWidth = setup->nClipWidth;
    s_nClipHeight = setup->nClipHeight;
    s_nBitsPerPixel = setup->nBitsPerPixel;
    s_strBitmap = setup->strBitmap;
    // The frames lie side by side in the bitmap: 320 pixels with 10 frames give cells 32 wide. A
    // remainder is dropped, so 100 pixels with 3 frames give 33.
    s_nCellWidth = width / frames;
    s_nCellHeight = height;
    s_nFrames = frames;
    // No image until LoadImages sets the new one; Blit refuses a null source, so nothing is drawn
    // meanwhile.
    s_pImage = nullptr;
    s_nFrame = 0;
    s_nAnimFirst = 0;
    s_nAnimLast = frames - 1;
    // Not clamped: the first movement brings it into the picture.
    s_x = s_xPrev = 310;
    s_y = s_yPrev = 230;
  }
  {
    std::lock_guard<std::mutex> lock(s_flagLock);
    s_bAnimate = 0;
  }
  LoadImages();
  // Takes back the one suspension InitMouse began with. If the count is already 0, it stays there.
  ResumeThread();
  return 1;
}

void CDirectCursor::Acquire() {
  if (s_pMouse) s_pMouse->Acquire();
  if (m_pKeyboard) m_pKeyboard->Acquire();
}

// Input is cut off first, then the thread is told to quit and joined, and only then are the things
// it uses freed. A second call finds no mouse and skips that part.
int CDirectCursor::Shutdown() {
  if (s_pMouse) {
    plat::System::Get().SetMouseSink(nullptr);
    s_pMouse->Unacquire();
    {
      std::lock_guard<std::mutex> lock(s_suspendMutex);
      s_bQuit = true;  // also lets a frozen thread go, whatever the count
    }
    s_suspendChanged.notify_all();
    // The thread can be waiting in two places: the notify above wakes it from a suspension, this
    // signal from its wait for the mouse.
    if (s_pQuitEvent) s_pQuitEvent->Set();
    // Joined without the position lock, which the thread may still need to finish its pass.
    if (s_pThread && s_pThread->joinable()) s_pThread->join();
    s_pThread.reset();
    {
      std::lock_guard<std::mutex> lock(s_suspendMutex);
      s_nSuspendCount = 0;
    }
    s_pMouse.reset();
    // The signals were built on the group, so they go before it.
    s_pNotifyEvent.reset();
    s_pQuitEvent.reset();
    s_pSignals.reset();
  }
  m_pKeyboard.reset();
  m_bDirectInput = false;
  std::lock_guard<std::mutex> lock(s_positionLock);
  s_pImage = nullptr;
  s_pNormalImage.reset();
  s_pAlternateImage.reset();
  return 1;
}

void CDirectCursor::WaitForMouseConsumed() {
  // On the virtual clock the cursor thread must have used every record
  // fed so far before the main thread looks, or a script's clicks would
  // land in different frames from run to run. The bound is generous: on a
  // loaded machine the thread can wait a long while for its turn.
  if (!plat::clock::IsVirtual() || !s_pMouse || !ThreadRunning()) return;
  s_pMouse->WaitConsumed(2000);
}

// Gives the position relative to the clip origin: a screen x of 292 with a clip left of 192 gives
// 100. Either pointer may be null.
int CDirectCursor::GetPos(int* x, int* y) {
  WaitForMouseConsumed();
  std::lock_guard<std::mutex> lock(s_positionLock);
  if (x) *x = s_x - s_nClipLeft;
  if (y) *y = s_y - s_nClipTop;
  return 1;
}

// Takes the oldest event, from the back of the queue. With a null pointer the event is still
// removed, so this can also discard.
BOOL CDirectCursor::PopMouseEvent(MouseEvent* out) {
  WaitForMouseConsumed();
  std::lock_guard<std::mutex> lock(s_positionLock);
  if (s_eventQueue.empty()) return FALSE;
  MouseEvent e = s_eventQueue.back();
  s_eventQueue.pop_back();
  if (out) {
    out->x = e.x - s_nClipLeft;
    out->y = e.y - s_nClipTop;
    out->type = e.type;
    out->sequence = e.sequence;
  }
  return TRUE;
}

int CDirectCursor::Show(BOOL show) {
  std::lock_guard<std::mutex> lock(s_flagLock);
  s_bShown = show ? 1 : 0;
  return 1;
}

bool CDirectCursor::IsShown() { return s_bShown != 0; }

// Taking the position lock first waits out a redraw under way. Suspensions add up: after two
// freezes, one thaw leaves the thread held.
int CDirectCursor::Freeze(BOOL freeze) {
  std::lock_guard<std::mutex> position(s_positionLock);
  std::lock_guard<std::mutex> flags(s_flagLock);
  if (freeze) {
    SuspendThread();
    s_bShown = 0;
  } else {
    ResumeThread();
    s_bShown = 1;
  }
  return 1;
}

// Only raises the count. The thread stops by itself at its next WaitWhileSuspended, where it holds
// neither the position nor the flag lock.
void CDirectCursor::SuspendThread() {
  if (!s_pThread) return;  // no mouse: nothing to suspend
  std::lock_guard<std::mutex> lock(s_suspendMutex);
  ++s_nSuspendCount;
}

void CDirectCursor::ResumeThread() {
  if (!s_pThread) return;
  {
    std::lock_guard<std::mutex> lock(s_suspendMutex);
    // Never below 0, so a surplus resume does not cancel a later suspend.
    if (s_nSuspendCount > 0) --s_nSuspendCount;
  }
  s_suspendChanged.notify_all();
}

int CDirectCursor::ThreadSuspendCount() {
  std::lock_guard<std::mutex> lock(s_suspendMutex);
  return s_nSuspendCount;
}

bool CDirectCursor::ThreadRunning() {
  std::lock_guard<std::mutex> lock(s_suspendMutex);
  return s_pThread && s_nSuspendCount == 0 && !s_bQuit;
}

// Returns false when the thread must quit, which wins over any count. The condition is checked
// again on each wake, so a stray one does no harm.
bool CDirectCursor::WaitWhileSuspended() {
  std::unique_lock<std::mutex> lock(s_suspendMutex);
  s_suspendChanged.wait(lock, [] { return s_nSuspendCount == 0 || s_bQuit; });
  return !s_bQuit;
}

// The cursor is hidden during the switch and always shown afterwards, even if it was hidden before
// the call.
int CDirectCursor::SelectImage(BOOL alternate) {
  Show(FALSE);
  {
    // Switched under the position lock, so the thread never draws with a
    // pointer half-way through the change.
    std::lock_guard<std::mutex> lock(s_positionLock);
    s_pImage = alternate ? s_pAlternateImage.get() : s_pNormalImage.get();
  }
  Show(TRUE);
  return 1;
}

int CDirectCursor::SetAnimation(BOOL animate, int intervalMs, int first, int last) {
  // With 4 frames the valid range is 0 to 3; a bad range returns 0 and changes nothing.
  if (first < 0 || first > last || last > s_nFrames - 1) return 0;
  {
    std::lock_guard<std::mutex> lock(s_positionLock);
    s_nFrame = first;
    // With animation off, the cursor rests on frame first and the stored range and interval stay
    // as they were.
    if (animate) {
      s_nAnimFirst = first;
      s_nAnimLast = last;
      s_nAnimInterval = intervalMs;
    }
  }
  // Switched on last, so the thread does not see the flag before the range and interval are in
  // place.
  std::lock_guard<std::mutex> lock(s_flagLock);
  s_bAnimate = animate ? 1 : 0;
  return 1;
}
