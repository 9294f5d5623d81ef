/*
 * Keeps a set of static sound buffers and one stream, and mixes them into 16-bit stereo. A buffer
 * is converted once, when it is created; after that its Voice holds a position that moves on when
 * frames are mixed or, with the silent sink, when a call finds that the clock has moved. The
 * callers and the audio callback share g_service under g_mutex, and functions ending in Locked
 * expect the caller to hold it. Buffers can be created only while the service is open, and the
 * last close discards them.
 */
#include "platform/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/system.h"

namespace plat {

namespace {

// One static buffer: 16-bit samples in the file's channel count and rate,
// stepped through at the device rate in 32.32 fixed point.
struct Voice {
  std::vector<int16_t> samples;
  uint32_t channels = 1;
  uint64_t frames = 0;
  // Source frames per device frame in 32.32: a 22050 Hz sound has 0x80000000, half a frame.
  uint64_t step = 0;
  // The high 32 bits are the index of the source frame, the low 32 bits the fraction towards the
  // next one.
  uint64_t pos = 0;
  uint32_t deviceFrames = 0;
  bool playing = false;
  bool loop = false;
  int volume = 0;
  // The linear factor worked out from volume when it is set, so that mixing needs no power
  // function.
  float gain = 1.0f;

  uint64_t End() const { return frames << 32; }
  // Moves the position on by n device frames; a sound that does not loop
  // stops at its end and goes back to its start.
  void Advance(uint64_t n) {
    pos += n * step;
    if (pos < End()) return;
    if (loop) {
      // The remainder keeps the overshoot, so a loop stays in time however far one call moves it.
      pos %= End();
    } else {
      playing = false;
      pos = 0;
    }
  }
};

struct Service {
  SoundSink sink = SoundSink::None;
  int opens = 0;
  SDL_AudioDeviceID device = 0;
  std::map<SoundBufferId, Voice> voices;
  // Starts at 1 because 0 means no buffer.
  SoundBufferId nextId = 1;
  uint32_t master = kMasterVolumeFull;
  uint32_t lastMs = 0;
  uint64_t msRemainder = 0;  // thousandths of a frame not yet advanced
  std::vector<float> mix;
  std::deque<int16_t> stream;  // stereo at the device rate
  uint64_t streamPos = 0;      // 32.32 position of the resampler in the source
};

// At most this much of a stream waits to be mixed; older sound is dropped.
constexpr size_t kMaxStreamFrames = 2 * kSoundRate;

std::mutex g_mutex;
Service g_service;

// The silent sink's notion of time: every sound moves on by the frames
// that the clock says have passed since the last call.
void CatchUpLocked() {
  Service& s = g_service;
  if (s.sink != SoundSink::Silent) return;
  const uint32_t now = TimeGetTime();
  // A longer gap counts as one hour. That is 158760000 frames, so for a 44100 Hz sound the product
  // in Advance stays near 2^59 and fits in 64 bits.
  const uint64_t elapsedMs = std::min<uint64_t>(ElapsedMs(now, s.lastMs), 3600u * 1000u);
  s.lastMs = now;
  // Counted in thousandths of a frame so that short calls lose nothing: 1 ms is 44100 thousandths,
  // giving 44 frames and carrying 100, and ten such calls add up to exactly 441 frames.
  const uint64_t scaled = elapsedMs * kSoundRate + s.msRemainder;
  const uint64_t frames = scaled / 1000;
  s.msRemainder = scaled % 1000;
  if (frames == 0) return;
  for (auto& entry : s.voices) {
    if (entry.second.playing) entry.second.Advance(frames);
  }
}

// Runs `act` on the buffer under the lock, once the silent sink has caught
// up with the clock; false for an unknown buffer.
template <typename Act>
bool WithVoice(SoundBufferId id, Act act) {
  // The lock is not recursive and is held while act runs, so act must not call a function that
  // takes it again.
  std::lock_guard<std::mutex> lock(g_mutex);
  CatchUpLocked();
  auto it = g_service.voices.find(id);
  if (it == g_service.voices.end()) return false;
  act(it->second);
  return true;
}

// Adds one voice's next frames into the float mix, stereo interleaved.
void MixVoice(Voice& v, float* acc, size_t frames, float gainLeft, float gainRight) {
  const int16_t* s = v.samples.data();
  const uint32_t ch = v.channels;
  const uint64_t end = v.End();
  for (size_t i = 0; i < frames; ++i) {
    if (v.pos >= end) {
      if (!v.loop) {
        v.playing = false;
        v.pos = 0;
        return;
      }
      v.pos %= end;
    }
    const uint64_t idx = v.pos >> 32;
    const float frac = float(uint32_t(v.pos)) * (1.0f / 4294967296.0f);
    // The last frame has no successor to blend with: a loop blends into its first frame, other
    // sounds hold the last one.
    const uint64_t next = idx + 1 < v.frames ? idx + 1 : (v.loop ? 0 : idx);
    const float l0 = s[idx * ch];
    const float l1 = s[next * ch];
    const float left = l0 + (l1 - l0) * frac;
    float right = left;
    if (ch == 2) {
      const float r0 = s[idx * ch + 1];
      const float r1 = s[next * ch + 1];
      right = r0 + (r1 - r0) * frac;
    }
    acc[2 * i] += left * gainLeft;
    acc[2 * i + 1] += right * gainRight;
    v.pos += v.step;
  }
  // A sound that ends exactly with this block is stopped now; otherwise it would count as playing
  // until the next mix.
  if (!v.loop && v.pos >= end) {
    v.playing = false;
    v.pos = 0;
  }
}

void MixLocked(int16_t* out, size_t frames) {
  Service& s = g_service;
  // Sums are kept in float so that loud sounds may exceed the 16-bit range together and are
  // clamped only once, at the end.
  s.mix.assign(frames * kSoundChannels, 0.0f);
  const float masterLeft = float(s.master & 0xFFFFu) / 65535.0f;
  const float masterRight = float(s.master >> 16) / 65535.0f;
  for (auto& entry : s.voices) {
    Voice& v = entry.second;
    if (!v.playing || v.gain <= 0.0f) {
      // A silent voice is not mixed but still moves on, so it ends on time and is at the right
      // place if its volume is raised.
      if (v.playing) v.Advance(frames);
      continue;
    }
    MixVoice(v, s.mix.data(), frames, v.gain * masterLeft, v.gain * masterRight);
  }
  // If the stream holds fewer frames than asked for, the rest of the block carries the static
  // buffers alone.
  const size_t streamed = std::min(frames, s.stream.size() / kSoundChannels);
  for (size_t i = 0; i < streamed * kSoundChannels; ++i) {
    s.mix[i] += float(s.stream.front()) * (i % 2 ? masterRight : masterLeft);
    s.stream.pop_front();
  }
  for (size_t i = 0; i < frames * kSoundChannels; ++i) {
    out[i] = int16_t(std::lround(std::clamp(s.mix[i], -32768.0f, 32767.0f)));
  }
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int len) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // SDL gives the length in bytes; a stereo 16-bit frame takes 4, so 2048 bytes are 512 frames.
  MixLocked(reinterpret_cast<int16_t*>(stream), size_t(len) / (sizeof(int16_t) * kSoundChannels));
}

// The audio device: the default driver, then (as there may be no sound
// card) SDL's dummy driver, which pulls the mixer in real time.
SDL_AudioDeviceID OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = kSoundRate;
  want.format = AUDIO_S16SYS;
  want.channels = kSoundChannels;
  want.samples = kSoundDeviceFrames;
  want.callback = DeviceCallback;
  SDL_AudioSpec have{};
  // With no changes allowed (the last 0), SDL converts for the hardware itself, and the callback
  // can rely on the format asked for.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0) device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (device == 0) {
    std::fprintf(stderr, "velmora: no audio device (%s); sounds are silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

// Any 8- or 16-bit PCM becomes 16-bit samples of the same channels.
bool ConvertSamples(const PcmFormat& f, const uint8_t* data, size_t bytes, std::vector<int16_t>& out) {
  if (f.formatTag != 1 || (f.channels != 1 && f.channels != 2) || f.samplesPerSec == 0) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  const size_t frameBytes = size_t(f.channels) * (f.bitsPerSample / 8);
  // Bytes after the last whole frame are dropped. The frame size comes from channels and bits;
  // blockAlign is not consulted.
  const size_t frames = bytes / frameBytes;
  if (frames == 0) return false;
  out.resize(frames * f.channels);
  for (size_t i = 0; i < out.size(); ++i) {
    if (f.bitsPerSample == 8) {
      // 8-bit PCM is unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      out[i] = int16_t((int(data[i]) - 128) * 256);
    } else {
      // The low byte comes first in the data, whatever the byte order of the machine.
      out[i] = int16_t(uint16_t(data[2 * i] | (data[2 * i + 1] << 8)));
    }
  }
  return true;
}

}  // namespace

float GainFromHundredthsDb(int hundredthsDb) {
  // The formula would still give 0.00001 at -10000, so the lower limit is made true silence.
  if (hundredthsDb <= kVolumeMin) return 0.0f;
  if (hundredthsDb >= kVolumeMax) return 1.0f;
  // Hundredths of a decibel over 100, then over 20 for amplitude: -600 gives 10^-0.3, about 0.5.
  return float(std::pow(10.0, double(hundredthsDb) / 2000.0));
}

SoundSink OpenSound() { return OpenSound(System::Get().Headless() ? SoundSink::Silent : SoundSink::Device); }

SoundSink OpenSound(SoundSink wanted) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // A service already open keeps its sink, even if a different one is wanted now.
    if (g_service.opens > 0) {
      ++g_service.opens;
      return g_service.sink;
    }
  }
  SDL_AudioDeviceID device = 0;
  if (wanted == SoundSink::Device) {
    device = OpenDevice();
    if (device == 0) wanted = SoundSink::Silent;
  }
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_service.sink = wanted;
    g_service.opens = 1;
    g_service.device = device;
    // The silent sink counts from here, so time before the opening does not move any sound.
    g_service.lastMs = TimeGetTime();
    g_service.msRemainder = 0;
  }
  // SDL opens devices paused; the callback starts only after the service has been filled in.
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return wanted;
}

void CloseSound() {
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // A close without a matching open does nothing, and an inner close only lowers the count.
    if (g_service.opens == 0 || --g_service.opens > 0) return;
    device = g_service.device;
    g_service.device = 0;
  }
  // Closing waits for the callback, which takes the lock.
  if (device != 0) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  // nextId and the master volume are kept, so numbering goes on after a reopening instead of
  // starting again with ids that callers may still hold.
  g_service.voices.clear();
  g_service.stream.clear();
  g_service.streamPos = 0;
  g_service.sink = SoundSink::None;
}

SoundSink CurrentSoundSink() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_service.sink;
}

SoundBufferId CreateSoundBuffer(const PcmFormat& format, const uint8_t* data, size_t bytes) {
  Voice v;
  // Conversion happens before the lock is taken, so a long sound does not hold up the audio
  // callback.
  if (!data || !ConvertSamples(format, data, bytes, v.samples)) return 0;
  v.channels = format.channels;
  v.frames = v.samples.size() / v.channels;
  v.step = (uint64_t(format.samplesPerSec) << 32) / kSoundRate;
  if (v.step == 0) return 0;
  // Rounded up, so a partly used last step counts: 100 frames at 22050 Hz make 200 device frames.
  const uint64_t deviceFrames = (v.End() + v.step - 1) / v.step;
  v.deviceFrames = uint32_t(std::min<uint64_t>(deviceFrames, UINT32_MAX));
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_service.sink == SoundSink::None) return 0;
  const SoundBufferId id = g_service.nextId++;
  g_service.voices.emplace(id, std::move(v));
  return id;
}

bool ReleaseSoundBuffer(SoundBufferId id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_service.voices.erase(id) != 0;
}

bool PlaySoundBuffer(SoundBufferId id, bool loop) {
  // The position is left alone, so a sound already playing only takes the new loop flag; starting
  // over needs a rewind.
  return WithVoice(id, [loop](Voice& v) {
    v.loop = loop;
    v.playing = true;
  });
}

bool StopSoundBuffer(SoundBufferId id) {
  return WithVoice(id, [](Voice& v) { v.playing = false; });
}

bool RewindSoundBuffer(SoundBufferId id) {
  return WithVoice(id, [](Voice& v) { v.pos = 0; });
}

bool SoundBufferPlaying(SoundBufferId id) {
  bool playing = false;
  WithVoice(id, [&playing](Voice& v) { playing = v.playing; });
  return playing;
}

bool SetSoundBufferVolume(SoundBufferId id, int hundredthsDb) {
  if (hundredthsDb < kVolumeMin || hundredthsDb > kVolumeMax) return false;
  return WithVoice(id, [hundredthsDb](Voice& v) {
    v.volume = hundredthsDb;
    v.gain = GainFromHundredthsDb(hundredthsDb);
  });
}

int SoundBufferVolume(SoundBufferId id) {
  int volume = kVolumeMin;
  WithVoice(id, [&volume](Voice& v) { volume = v.volume; });
  return volume;
}

uint32_t SoundBufferFrames(SoundBufferId id) {
  uint32_t frames = 0;
  WithVoice(id, [&frames](Voice& v) { frames = v.deviceFrames; });
  return frames;
}

uint32_t MasterVolume() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_service.master;
}

void SetMasterVolume(uint32_t leftRight) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_service.master = leftRight;
}

void QueueStreamSound(const int16_t* samples, size_t frames, int rate, int channels) {
  if (!samples || frames == 0 || rate <= 0 || (channels != 1 && channels != 2)) return;
  std::lock_guard<std::mutex> lock(g_mutex);
  Service& s = g_service;
  // Nothing takes stream samples out with the silent sink, so they are not queued.
  if (s.sink == SoundSink::None || s.sink == SoundSink::Silent) return;
  // Nearest-sample resampling to the device rate; enough for a video's track.
  const uint64_t step = (uint64_t(rate) << 32) / kSoundRate;
  const uint64_t end = uint64_t(frames) << 32;
  // The position carries over between calls to keep chunks joined without a jump. At 88200 Hz the
  // step is 2: a chunk of 3 frames gives frames 0 and 2, the position ends at 4, and taking off 3
  // makes the next chunk start at its frame 1.
  for (; s.streamPos < end; s.streamPos += step) {
    const size_t i = size_t(s.streamPos >> 32);
    const int16_t left = samples[i * size_t(channels)];
    const int16_t right = channels == 2 ? samples[i * 2 + 1] : left;
    s.stream.push_back(left);
    s.stream.push_back(right);
  }
  s.streamPos -= end;
  while (s.stream.size() > kMaxStreamFrames * kSoundChannels) s.stream.pop_front();
}

void ClearStreamSound() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_service.stream.clear();
  // Cleared with the queue so that a new stream starts at its own first frame.
  g_service.streamPos = 0;
}

size_t QueuedStreamFrames() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_service.stream.size() / kSoundChannels;
}

void MixSound(int16_t* out, size_t frames) {
  if (!out) return;
  std::lock_guard<std::mutex> lock(g_mutex);
  MixLocked(out, frames);
}

}  // namespace plat
