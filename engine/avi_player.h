// The step-video player: one AVI video stream drawn frame by frame into a
// rectangle of the back buffer, so that a lesson's step video is part of
// the composed picture. It has no thread or timer: it advances only when
// DrawFrame is called, decoding a new frame once per frame time.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_context.h"
#include "engine/mfc/object.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "platform/video.h"

// Without a target to measure, a step video is held to the 640 x 480 picture.
constexpr int kMaxStepVideoWidth = 640;
constexpr int kMaxStepVideoHeight = 480;

class CAviPlayer : public CObject {
 public:
  CAviPlayer() = default;
  ~CAviPlayer() override { Close(); }
  virtual void Serialize() {}

  int Init(plat::DisplayDevice* dd, plat::Surface* primary, plat::Surface* target, int bitsPerPixel);
  // 0 when a video is open, or when the file is missing, refused (no
  // decoder, larger than the target) or unusable.
  int Open(const std::string& path, int x, int y, int maxWidth, int maxHeight, BOOL usePalette);
  // frame -1: timed. 1 a new frame was shown, 0 the same one again, -1 the
  // end was reached or a frame could not be read. A frame that cannot be
  // decoded counts as shown and leaves the picture before it.
  int DrawFrame(long frame);
  int Close();
  int SetPaletteFromCodec();
  int CreateFrameSurface();
  BOOL DrawDib();

  // The next frame to decode; m_nEndFrame + 1 once the end was reached. The
  // lesson screen reads it after each timed DrawFrame as its current frame.
  long m_nFrame = 0;
  long m_nFirstFrame = 0;
  long m_nEndFrame = 0;
  int m_nFrameTime = 0;  // ms per frame

  const plat::Surface* FrameSurface() const { return m_pFrameSurface.get(); }

 private:
  void Show();
  const plat::PaletteEntries& TargetColors();

  plat::DisplayDevice* m_pDirectDraw = nullptr;
  plat::Surface* m_pPrimary = nullptr;
  plat::Surface* m_pTarget = nullptr;
  SurfacePtr m_pFrameSurface;
  int m_nX = 0;
  int m_nY = 0;
  int m_nMaxWidth = 0;
  int m_nMaxHeight = 0;
  int m_nBitsPerPixel = 8;
  int m_bOpen = 0;
  plat::Palette* m_pPalette = nullptr;
  std::unique_ptr<plat::VideoFrameReader> m_pStream;
  plat::VideoStreamInfo m_streamInfo;
  int m_nBitsPitch = 0;
  std::vector<uint8_t> m_pBits;  // the decoded frame, rows rounded up to 4 bytes
  uint32_t m_dwLastFrameTime = 0;
  std::vector<int> m_columns;  // when the shown part is stretched: the frame column of each video column
  int m_nColumnsFrom = 0;      // the shown width m_columns was made for
  plat::PaletteEntries m_targetColors{};
};

int ShutdownAviLibrary();
