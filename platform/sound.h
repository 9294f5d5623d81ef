// Stands in for DirectSound and the wave output volume: one audio device
// fed by a mixer of our own. Sounds are static buffers with a volume in
// hundredths of a decibel (0 loudest, -10000 silent), looping, play, stop,
// rewind and status. The master volume is the mixer's own gain; the
// desktop's volume is never touched. Without an audio device (and always
// in headless runs) a silent sink keeps time on the program's clock, so
// every call behaves as on a machine with a sound card.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

enum class SoundSink {
  None,    // not open
  Device,  // an SDL audio device pulls the mixer
  Silent,  // no device: sounds advance with TimeGetTime
  Pulled,  // nothing advances except MixSound (tests, benchmarks)
};

// The device format every sound is converted to.
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
// Small enough that a click is heard at once (about 12 ms).
constexpr int kSoundDeviceFrames = 512;

constexpr int kVolumeMax = 0;       // hundredths of a decibel
constexpr int kVolumeMin = -10000;  // silence
constexpr uint32_t kMasterVolumeFull = 0xFFFFFFFFu;  // low word left, high word right

// Opens the audio device (falling back to the silent sink; always the
// sink in headless runs), or the sink asked for. Opens are counted: an
// open service stays as it is and the last CloseSound closes it, releasing
// every buffer. Never gives None.
SoundSink OpenSound();
SoundSink OpenSound(SoundSink wanted);
void CloseSound();
SoundSink CurrentSoundSink();

// A wave format as a WAV file states it.
struct PcmFormat {
  uint16_t formatTag = 1;  // 1 = PCM, the only tag the mixer plays
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint16_t blockAlign = 2;
  uint16_t bitsPerSample = 16;
};

using SoundBufferId = uint32_t;  // 0: no buffer

// A static buffer holding the samples converted for the mixer; 0 when the
// service is closed or the format cannot be played (not 8- or 16-bit PCM,
// one or two channels).
SoundBufferId CreateSoundBuffer(const PcmFormat& format, const uint8_t* data, size_t bytes);
bool ReleaseSoundBuffer(SoundBufferId id);

// Play starts at the current position; false for an unknown buffer.
bool PlaySoundBuffer(SoundBufferId id, bool loop);
bool StopSoundBuffer(SoundBufferId id);
bool RewindSoundBuffer(SoundBufferId id);
// True while the buffer plays: from a successful play until Stop or, for
// a sound that does not loop, until its end has been mixed (or its length
// has passed on the clock with the silent sink).
bool SoundBufferPlaying(SoundBufferId id);
// -10000..0; false outside that range or for an unknown buffer.
bool SetSoundBufferVolume(SoundBufferId id, int hundredthsDb);
int SoundBufferVolume(SoundBufferId id);
// The buffer's length at the device rate.
uint32_t SoundBufferFrames(SoundBufferId id);

// The process-wide master gain, 0..65535 for each channel.
uint32_t MasterVolume();
void SetMasterVolume(uint32_t leftRight);

// Mixes the next `frames` frames (interleaved stereo, 16-bit) into `out`
// and advances every playing sound. The device calls it; tests pull it.
void MixSound(int16_t* out, size_t frames);

// A stream of samples fed as it is decoded (a full-screen video's sound),
// mixed after the static buffers at full volume through the master volume.
// Interleaved signed 16-bit at any rate, one or two channels.
void QueueStreamSound(const int16_t* samples, size_t frames, int rate, int channels);
void ClearStreamSound();
size_t QueuedStreamFrames();

// The linear gain of a volume in hundredths of a decibel.
float GainFromHundredthsDb(int hundredthsDb);

}  // namespace plat
