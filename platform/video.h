// Stands in for the video services (MCI's avivideo device, AVIFile and the
// installable decompressors), on FFmpeg. Only local AVI files are opened:
// the AVI demuxer is named and the only protocol allowed is "file", so a
// name read from data can never reach the network.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

// ---- frame by frame (step videos) ----

struct VideoStreamInfo {
  int width = 0;
  int height = 0;
  uint32_t rate = 0;   // frames per `scale` seconds, as the file's stream header gives them
  uint32_t scale = 0;
  int64_t start = 0;   // first frame number
  int64_t length = 0;  // frames
  uint32_t suggestedBufferSize = 0;
};

// ReadError: the frame's bytes could not be read (or lie past the end).
// Undecodable: they were read but do not make a picture; `out` is untouched.
enum class FrameRead { Ok, ReadError, Undecodable };

class VideoFrameReader {
 public:
  // Null, traced as missing, when the file is absent, is not a readable AVI
  // video stream, has no decoder for its codec or declares a picture wider
  // or taller than `maxWidth` x `maxHeight` (what the program can show).
  static std::unique_ptr<VideoFrameReader> Open(const std::string& programPath, int maxWidth, int maxHeight);
  virtual ~VideoFrameReader() = default;

  virtual const VideoStreamInfo& Info() const = 0;
  // The colours the stream's own palette holds (for a palette from the codec);
  // a stream without one gives a grey ramp.
  virtual PaletteEntries CodecPalette() = 0;
  // Frame `frame` as Info().width x Info().height indices of `target`, top
  // row first, rows `pitch` bytes apart. A decoded picture of another size
  // than the header's is scaled to it: nothing is written past it.
  virtual FrameRead ReadFrame(int64_t frame, const PaletteEntries& target, uint8_t* out, int pitch) = 0;
};

// ---- full-screen playback ----

// Where a video's sound goes; set by the sound service. With none, the
// sound is decoded and dropped (a headless run needs no audio device).
// Samples are interleaved signed 16-bit.
using VideoSoundSink = std::function<void(uint32_t playId, const int16_t* samples, size_t frames, int rate,
                                          int channels)>;
void SetVideoSoundSink(VideoSoundSink sink);

// Starts a video drawn over the primary surface at `where` (screen pixels;
// width 0 uses the video's own size). Returns the play id, never 0. The
// play posts exactly one VideoEnd event with that id: when it ends, when it
// is closed, or at once when the file cannot be opened or read, or is
// refused as VideoFrameReader::Open refuses it (the screen's size being the
// largest); `opened` says which. A frame that cannot be decoded leaves the
// picture before it on show. Advanced by the main loop on the program's
// clock; the screen is drawn only when a new frame is due.
struct VideoStart {
  uint32_t playId = 0;
  bool opened = false;
  int width = 0;  // the video's own size
  int height = 0;
};
VideoStart PlayVideo(const std::string& programPath, Surface* screen, Rect where);
// Restarts the open video at frame `from`; false when nothing plays.
bool PlayVideoFrom(uint32_t playId, int64_t from);
// Ends the play (posting its end notice if it had not ended yet).
void CloseVideo(uint32_t playId);
bool VideoPlaying(uint32_t playId);
// One step of playback: draws the frame due now, if it is not on show yet,
// and posts the end notice when the video's time has run out. Called by
// the main loop each pass.
void PumpVideo();

}  // namespace plat
