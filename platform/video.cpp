#include "platform/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace plat {

namespace {

struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsFree {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFree {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

std::unique_ptr<AVCodecContext, CodecCloser> OpenDecoder(const AVStream* st) {
  const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
  if (!codec) return nullptr;
  std::unique_ptr<AVCodecContext, CodecCloser> ctx(avcodec_alloc_context3(codec));
  if (!ctx || avcodec_parameters_to_context(ctx.get(), st->codecpar) < 0) return nullptr;
  ctx->thread_count = 1;
  if (avcodec_open2(ctx.get(), codec, nullptr) < 0) return nullptr;
  return ctx;
}

// Turns decoded frames of any pixel format into indices of a palette, at
// the size the caller asks for: a picture of another size (a stream may
// change its frames' size after its header) is scaled to it, so nothing
// is ever written past the caller's buffer.
class IndexMapper {
 public:
  // False when the frame holds no picture.
  bool Map(const AVFrame* f, const PaletteEntries& target, uint8_t* out, int pitch, int width, int height) {
    if (f->width <= 0 || f->height <= 0 || width <= 0 || height <= 0) return false;
    if (f->format == AV_PIX_FMT_PAL8) return MapIndexed(f, target, out, pitch, width, height);
    return MapThroughRgb(f, target, out, pitch, width, height);
  }

 private:
  bool MapIndexed(const AVFrame* f, const PaletteEntries& target, uint8_t* out, int pitch, int width, int height) {
    const uint8_t* pal = f->data[1];
    Color colors[256];
    for (int i = 0; i < 256; ++i) {
      uint32_t argb = 0;
      std::memcpy(&argb, pal + 4 * i, 4);
      colors[i] = Color{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
    }
    if (!havePalMap_ || std::memcmp(colors, lastColors_, sizeof colors) != 0 || target != lastTarget_) {
      std::memcpy(lastColors_, colors, sizeof colors);
      lastTarget_ = target;
      palMap_ = BuildColorMap(colors, 256, target);
      havePalMap_ = true;
    }
    const bool sameSize = f->width == width && f->height == height;
    if (!sameSize) PrepareScaling(f->width, f->height, width, height);
    for (int y = 0; y < height; ++y) {
      // Rows may run bottom-up (a negative line size): signed arithmetic.
      const int sy = sameSize ? y : rows_[size_t(y)];
      const uint8_t* src = f->data[0] + ptrdiff_t(sy) * ptrdiff_t(f->linesize[0]);
      uint8_t* dst = out + ptrdiff_t(y) * ptrdiff_t(pitch);
      if (sameSize) {
        for (int x = 0; x < width; ++x) dst[x] = palMap_[src[x]];
      } else {
        for (int x = 0; x < width; ++x) dst[x] = palMap_[src[columns_[size_t(x)]]];
      }
    }
    return true;
  }

  // Other formats go through RGB at the asked size; each colour is matched once.
  bool MapThroughRgb(const AVFrame* f, const PaletteEntries& target, uint8_t* out, int pitch, int width, int height) {
    sws_.reset(sws_getCachedContext(sws_.release(), f->width, f->height, AVPixelFormat(f->format), width, height,
                                    AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws_) return false;
    rgb_.resize(size_t(width) * size_t(height) * 3);
    uint8_t* planes[4] = {rgb_.data(), nullptr, nullptr, nullptr};
    int strides[4] = {width * 3, 0, 0, 0};
    if (sws_scale(sws_.get(), f->data, f->linesize, 0, f->height, planes, strides) != height) return false;
    if (target != lastTarget_) {
      rgbCache_.clear();
      lastTarget_ = target;
    }
    for (int y = 0; y < height; ++y) {
      const uint8_t* src = rgb_.data() + size_t(y) * size_t(width) * 3;
      uint8_t* dst = out + ptrdiff_t(y) * ptrdiff_t(pitch);
      for (int x = 0; x < width; ++x) {
        const Color c{src[3 * x], src[3 * x + 1], src[3 * x + 2]};
        const uint32_t key = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        auto it = rgbCache_.find(key);
        if (it == rgbCache_.end()) it = rgbCache_.emplace(key, NearestColorIndex(target, c)).first;
        dst[x] = it->second;
      }
    }
    return true;
  }

  // The source column of each output column and the source row of each output row.
  void PrepareScaling(int srcWidth, int srcHeight, int width, int height) {
    if (srcWidth == scaledFrom_.width && srcHeight == scaledFrom_.height && size_t(width) == columns_.size() &&
        size_t(height) == rows_.size()) {
      return;
    }
    scaledFrom_ = {srcWidth, srcHeight};
    columns_ = StretchTable(srcWidth, width);
    rows_ = StretchTable(srcHeight, height);
  }

  bool havePalMap_ = false;
  Color lastColors_[256];
  PaletteEntries lastTarget_{};
  std::array<uint8_t, 256> palMap_{};
  struct {
    int width = 0;
    int height = 0;
  } scaledFrom_;
  std::vector<int> columns_;
  std::vector<int> rows_;
  std::unique_ptr<SwsContext, SwsFree> sws_;
  std::vector<uint8_t> rgb_;
  std::unordered_map<uint32_t, uint8_t> rgbCache_;
};

// One AVI file: its video stream decoded frame by frame and, when asked,
// its first sound stream handed to a callback as the packets come.
class AviSource {
 public:
  using SoundOut = std::function<void(const int16_t*, size_t, int, int)>;

  // A file that is present but not a usable video counts as missing: one
  // without a decoder for its pictures, or larger than `maxWidth` x
  // `maxHeight`, as much as a broken one.
  bool Open(const std::string& programPath, bool withSound, int maxWidth, int maxHeight) {
    if (OpenStreams(programPath, withSound, maxWidth, maxHeight)) return true;
    if (FindFile(programPath)) TraceMissing(programPath);
    return false;
  }

  bool OpenStreams(const std::string& programPath, bool withSound, int maxWidth, int maxHeight) {
    const std::optional<std::string> host = FindFile(programPath);
    if (!host) {
      TraceMissing(programPath);
      return false;
    }
    const AVInputFormat* avi = av_find_input_format("avi");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const std::string url = "file:" + *host;
    const int rc = avformat_open_input(&raw, url.c_str(), avi, &options);
    av_dict_free(&options);
    if (rc < 0) return false;
    fmt_.reset(raw);
    if (avformat_find_stream_info(fmt_.get(), nullptr) < 0) return false;
    videoIndex_ = av_find_best_stream(fmt_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0) return false;
    const AVStream* vs = fmt_->streams[videoIndex_];
    info_.width = vs->codecpar->width;
    info_.height = vs->codecpar->height;
    // The stream's time base is its scale / rate, as the AVI header gives them.
    info_.rate = uint32_t(vs->time_base.den);
    info_.scale = uint32_t(vs->time_base.num);
    info_.start = 0;
    info_.length = vs->nb_frames > 0 ? vs->nb_frames : (vs->duration > 0 ? vs->duration : 0);
    // Headers are not believed beyond what can be shown: a few bytes may
    // declare a picture of gigabytes.
    if (info_.width <= 0 || info_.height <= 0 || info_.width > maxWidth || info_.height > maxHeight) return false;
    video_ = OpenDecoder(vs);
    if (!video_) return false;
    if (withSound) {
      soundIndex_ = av_find_best_stream(fmt_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
      if (soundIndex_ >= 0) sound_ = OpenDecoder(fmt_->streams[soundIndex_]);
    }
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    soundFrame_.reset(av_frame_alloc());
    return packet_ && frame_ && soundFrame_;
  }

  const VideoStreamInfo& Info() const { return info_; }
  // The last picture decoded; only valid right after DecodeTo gave Picture.
  const AVFrame* Frame() const { return frame_.get(); }
  void SetSoundOut(SoundOut out) { soundOut_ = std::move(out); }

  PaletteEntries StreamPalette() const {
    PaletteEntries p{};
    for (int i = 0; i < 256; ++i) p[size_t(i)] = Color{uint8_t(i), uint8_t(i), uint8_t(i)};
    const AVCodecParameters* par = fmt_->streams[videoIndex_]->codecpar;
    // The palette of an 8-bit AVI follows the BITMAPINFOHEADER as B, G, R, 0.
    const int n = std::min(256, par->extradata_size / 4);
    for (int i = 0; i < n; ++i) {
      const uint8_t* q = par->extradata + 4 * i;
      p[size_t(i)] = Color{q[2], q[1], q[0]};
    }
    return p;
  }

  enum class Decoded { Picture, Undecodable, ReadError, End };

  // Decodes until frame `target` is reached. Picture: it is in Frame().
  // Undecodable: its bytes make no picture. ReadError and End: it cannot
  // be reached.
  Decoded DecodeTo(int64_t target) {
    if (current_ == target) return currentState_;
    // Forward steps decode on; anything else seeks to the key frame before.
    if (target < current_ || target > current_ + 64) {
      if (av_seek_frame(fmt_.get(), videoIndex_, target, AVSEEK_FLAG_BACKWARD) < 0) return Decoded::ReadError;
      avcodec_flush_buffers(video_.get());
      if (sound_) avcodec_flush_buffers(sound_.get());
      current_ = -1;
      eof_ = false;
    }
    while (current_ < target) {
      const Decoded d = DecodeOne();
      if (d == Decoded::ReadError || d == Decoded::End) return d;
    }
    return currentState_;
  }

 private:
  // Decodes the next frame; the frame number moves on also for a frame
  // whose bytes could not be decoded.
  Decoded DecodeOne() {
    for (;;) {
      const int r = avcodec_receive_frame(video_.get(), frame_.get());
      if (r == 0) {
        const int64_t pts = frame_->best_effort_timestamp;
        return Reached(pts != AV_NOPTS_VALUE ? pts : current_ + 1, Decoded::Picture);
      }
      if (r == AVERROR_EOF) return Decoded::End;
      if (r != AVERROR(EAGAIN)) return Reached(lastSent_, Decoded::Undecodable);
      if (eof_) return Decoded::End;
      const int rr = av_read_frame(fmt_.get(), packet_.get());
      if (rr == AVERROR_EOF) {
        eof_ = true;
        avcodec_send_packet(video_.get(), nullptr);
        continue;
      }
      if (rr < 0) return Decoded::ReadError;
      if (packet_->stream_index == videoIndex_) {
        lastSent_ = packet_->pts != AV_NOPTS_VALUE ? packet_->pts : std::max(current_, lastSent_) + 1;
        const int sr = avcodec_send_packet(video_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (sr < 0 && sr != AVERROR(EAGAIN)) return Reached(lastSent_, Decoded::Undecodable);
      } else {
        if (packet_->stream_index == soundIndex_) Sound(packet_.get());
        av_packet_unref(packet_.get());
      }
    }
  }

  Decoded Reached(int64_t frame, Decoded state) {
    current_ = std::max(frame, current_ + 1);
    currentState_ = state;
    return state;
  }

  void Sound(const AVPacket* p) {
    if (!sound_ || !soundOut_) return;
    if (avcodec_send_packet(sound_.get(), p) < 0) return;
    while (avcodec_receive_frame(sound_.get(), soundFrame_.get()) == 0) {
      const AVFrame* f = soundFrame_.get();
      const int channels = std::min(2, std::max(1, f->ch_layout.nb_channels));
      if (!swr_) {
        // A copy first releases what its target holds, so the target starts empty.
        AVChannelLayout outLayout = {};
        av_channel_layout_default(&outLayout, channels);
        AVChannelLayout inLayout = {};
        av_channel_layout_copy(&inLayout, &f->ch_layout);
        SwrContext* s = nullptr;
        const int made = swr_alloc_set_opts2(&s, &outLayout, AV_SAMPLE_FMT_S16, f->sample_rate, &inLayout,
                                             AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        av_channel_layout_uninit(&outLayout);
        if (made < 0 || swr_init(s) < 0) {
          swr_free(&s);
          return;
        }
        swr_.reset(s);
      }
      pcm_.resize(size_t(f->nb_samples) * size_t(channels) + 64);
      uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(pcm_.data())};
      const int got = swr_convert(swr_.get(), outPlanes, f->nb_samples + 32,
                                  const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
      if (got > 0) soundOut_(pcm_.data(), size_t(got), f->sample_rate, channels);
    }
  }

  std::unique_ptr<AVFormatContext, FormatCloser> fmt_;
  std::unique_ptr<AVCodecContext, CodecCloser> video_;
  std::unique_ptr<AVCodecContext, CodecCloser> sound_;
  std::unique_ptr<AVPacket, PacketFree> packet_;
  std::unique_ptr<AVFrame, FrameFree> frame_;
  std::unique_ptr<AVFrame, FrameFree> soundFrame_;
  std::unique_ptr<SwrContext, SwrFree> swr_;
  std::vector<int16_t> pcm_;
  SoundOut soundOut_;
  VideoStreamInfo info_;
  int videoIndex_ = -1;
  int soundIndex_ = -1;
  int64_t current_ = -1;  // the frame last reached; -1 none
  Decoded currentState_ = Decoded::End;
  int64_t lastSent_ = -1;  // the frame of the last packet given to the decoder
  bool eof_ = false;
};

class FrameReader : public VideoFrameReader {
 public:
  bool Open(const std::string& path, int maxWidth, int maxHeight) {
    return source_.Open(path, false, maxWidth, maxHeight);
  }
  const VideoStreamInfo& Info() const override { return source_.Info(); }
  PaletteEntries CodecPalette() override { return source_.StreamPalette(); }
  FrameRead ReadFrame(int64_t frame, const PaletteEntries& target, uint8_t* out, int pitch) override {
    if (frame < 0 || frame >= source_.Info().length) return FrameRead::ReadError;
    switch (source_.DecodeTo(frame)) {
      case AviSource::Decoded::Picture:
        break;
      case AviSource::Decoded::Undecodable:
        return FrameRead::Undecodable;
      default:
        return FrameRead::ReadError;
    }
    const VideoStreamInfo& info = source_.Info();
    if (!mapper_.Map(source_.Frame(), target, out, pitch, info.width, info.height)) return FrameRead::Undecodable;
    return FrameRead::Ok;
  }

 private:
  AviSource source_;
  IndexMapper mapper_;
};

// ---- full-screen playback ----

// Where the picture lands on the screen, worked out once per play: the
// part of the target rectangle inside the screen, and the picture's column
// and row that each of its columns and rows shows. A picture shown at its
// own size needs only the offsets; a stretched one looks them up in tables.
struct Placement {
  Rect visible;
  int firstColumn = 0;       // at its own size across: the picture column of visible.left
  int firstRow = 0;          // at its own size down: the picture row of visible.top
  std::vector<int> columns;  // stretched across: the picture column of each visible column
  std::vector<int> rows;     // stretched down: the picture row of each visible row

  Placement() = default;
  Placement(const Rect& where, int screenWidth, int screenHeight, int videoWidth, int videoHeight) {
    visible = Rect{std::max(where.left, 0), std::max(where.top, 0), std::min(where.right, screenWidth),
                   std::min(where.bottom, screenHeight)};
    if (visible.Width() <= 0 || visible.Height() <= 0) {
      visible = Rect{};
      return;
    }
    firstColumn = visible.left - where.left;
    firstRow = visible.top - where.top;
    if (where.Width() != videoWidth) {
      columns = Visible(StretchTable(videoWidth, where.Width()), firstColumn, visible.Width());
    }
    if (where.Height() != videoHeight) {
      rows = Visible(StretchTable(videoHeight, where.Height()), firstRow, visible.Height());
    }
  }
  int RowOf(int visibleRow) const { return rows.empty() ? firstRow + visibleRow : rows[size_t(visibleRow)]; }

 private:
  static std::vector<int> Visible(const std::vector<int>& all, int first, int count) {
    return std::vector<int>(all.begin() + first, all.begin() + first + count);
  }
};

struct Play {
  uint32_t id = 0;
  AviSource source;
  IndexMapper mapper;
  Surface* screen = nullptr;
  Placement placement;
  uint32_t startMs = 0;
  int64_t from = 0;
  int64_t shown = -1;
  std::vector<uint8_t> picture;  // the frame on show, as screen indices
  bool soundOpen = false;        // the play holds the sound service for its track
};

// With no screen to measure, a play is held to the program's picture.
constexpr int kPictureWidthWithoutScreen = 640;
constexpr int kPictureHeightWithoutScreen = 480;

std::mutex g_soundMutex;
VideoSoundSink g_soundSink;
uint32_t g_nextPlayId = 1;
std::map<uint32_t, std::unique_ptr<Play>> g_plays;
bool g_hooked = false;

void PostEnd(uint32_t id) {
  Event e;
  e.type = EventType::VideoEnd;
  e.param = id;
  System::Get().PostEvent(e);
}

void EndPlay(uint32_t id) {
  auto it = g_plays.find(id);
  if (it == g_plays.end()) return;
  if (it->second->soundOpen) {
    ClearStreamSound();
    CloseSound();
  }
  g_plays.erase(it);
  PostEnd(id);
}

void DrawPicture(Play& p) {
  const Placement& at = p.placement;
  if (!p.screen || p.shown < 0 || at.visible.Height() <= 0) return;
  Surface& s = *p.screen;
  const size_t videoWidth = size_t(p.source.Info().width);
  const size_t n = size_t(at.visible.Width());
  std::lock_guard<std::recursive_mutex> lock(s.Mutex());
  for (int i = 0; i < at.visible.Height(); ++i) {
    const uint8_t* src = p.picture.data() + size_t(at.RowOf(i)) * videoWidth;
    uint8_t* dst = s.Row(at.visible.top + i) + at.visible.left;
    if (at.columns.empty()) {
      std::memcpy(dst, src + at.firstColumn, n);
    } else {
      for (size_t x = 0; x < n; ++x) dst[x] = src[at.columns[x]];
    }
  }
  s.Touch();
}

// Frames due after `elapsed` ms of a stream of rate / scale frames a second.
int64_t FramesAfter(uint32_t elapsedMs, const VideoStreamInfo& info) {
  return int64_t(elapsedMs) * int64_t(info.rate) / (int64_t(1000) * int64_t(info.scale));
}

void Step(Play& p) {
  const VideoStreamInfo& info = p.source.Info();
  const int64_t due = p.from + FramesAfter(TimeGetTime() - p.startMs, info);
  if (due >= info.length) {
    EndPlay(p.id);
    return;
  }
  // Between frames the screen already shows the right picture.
  if (due == p.shown) return;
  switch (p.source.DecodeTo(due)) {
    case AviSource::Decoded::Picture: {
      const PaletteEntries target =
          p.screen && p.screen->GetPalette() ? p.screen->GetPalette()->Entries() : p.source.StreamPalette();
      p.mapper.Map(p.source.Frame(), target, p.picture.data(), info.width, info.width, info.height);
      break;
    }
    case AviSource::Decoded::Undecodable:
      break;  // the picture before stays on show
    default:
      EndPlay(p.id);  // a video that cannot be read ends at once
      return;
  }
  p.shown = due;
  DrawPicture(p);
}

}  // namespace

std::unique_ptr<VideoFrameReader> VideoFrameReader::Open(const std::string& programPath, int maxWidth, int maxHeight) {
  auto r = std::make_unique<FrameReader>();
  if (!r->Open(programPath, maxWidth, maxHeight)) return nullptr;
  return r;
}

void SetVideoSoundSink(VideoSoundSink sink) {
  std::lock_guard<std::mutex> lock(g_soundMutex);
  g_soundSink = std::move(sink);
}

VideoStart PlayVideo(const std::string& programPath, Surface* screen, Rect where) {
  if (!g_hooked) {
    System::Get().AddPassHook([] { PumpVideo(); });
    g_hooked = true;
  }
  VideoStart result;
  result.playId = g_nextPlayId++;
  if (g_nextPlayId == 0) g_nextPlayId = 1;
  auto p = std::make_unique<Play>();
  p->id = result.playId;
  const uint32_t id = p->id;
  p->source.SetSoundOut([id](const int16_t* samples, size_t frames, int rate, int channels) {
    std::lock_guard<std::mutex> lock(g_soundMutex);
    if (g_soundSink) {
      g_soundSink(id, samples, frames, rate, channels);
    } else {
      QueueStreamSound(samples, frames, rate, channels);
    }
  });
  const VideoStreamInfo& info = p->source.Info();
  const int maxWidth = screen ? screen->Width() : kPictureWidthWithoutScreen;
  const int maxHeight = screen ? screen->Height() : kPictureHeightWithoutScreen;
  const auto readable = [&p] {
    const AviSource::Decoded first = p->source.DecodeTo(0);
    return first == AviSource::Decoded::Picture || first == AviSource::Decoded::Undecodable;
  };
  if (!p->source.Open(programPath, true, maxWidth, maxHeight) || info.rate == 0 || info.scale == 0 ||
      info.length <= 0 || !readable()) {
    PostEnd(result.playId);
    return result;
  }
  result.opened = true;
  result.width = info.width;
  result.height = info.height;
  if (where.Width() <= 0 || where.Height() <= 0) {
    where.right = where.left + info.width;
    where.bottom = where.top + info.height;
  }
  p->screen = screen;
  if (screen) p->placement = Placement(where, screen->Width(), screen->Height(), info.width, info.height);
  p->picture.assign(size_t(info.width) * size_t(info.height), 0);
  p->startMs = TimeGetTime();
  // The track plays on the sound device whether or not the program's sound
  // manager exists at the moment (it does not during the story and endings).
  if (!System::Get().Headless()) {
    OpenSound(SoundSink::Device);
    p->soundOpen = true;
  }
  Play& play = *p;
  g_plays[result.playId] = std::move(p);
  Step(play);
  return result;
}

bool PlayVideoFrom(uint32_t playId, int64_t from) {
  auto it = g_plays.find(playId);
  if (it == g_plays.end()) return false;
  Play& p = *it->second;
  p.from = std::max<int64_t>(0, from);
  p.startMs = TimeGetTime();
  p.shown = -1;
  Step(p);
  return true;
}

void CloseVideo(uint32_t playId) { EndPlay(playId); }

bool VideoPlaying(uint32_t playId) { return g_plays.count(playId) != 0; }

void PumpVideo() {
  std::vector<uint32_t> ids;
  for (auto& kv : g_plays) ids.push_back(kv.first);
  for (uint32_t id : ids) {
    auto it = g_plays.find(id);
    if (it != g_plays.end()) Step(*it->second);
  }
  // The main loop rests until the next picture of each playing video is due.
  for (auto& kv : g_plays) {
    const Play& p = *kv.second;
    const VideoStreamInfo& info = p.source.Info();
    if (info.rate == 0) continue;
    const int64_t next = std::max<int64_t>(p.shown + 1 - p.from, 0);
    const int64_t ms = (next * 1000 * int64_t(info.scale) + int64_t(info.rate) - 1) / int64_t(info.rate);
    System::Get().WakeAt(p.startMs + uint32_t(ms));
  }
}

}  // namespace plat
