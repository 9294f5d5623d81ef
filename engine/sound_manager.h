// Plays every sound of the program by its file path: the first play of a
// path loads the whole WAV file into a static buffer of the sound service
// and keeps it; later plays replay it. One sound is the music, whose volume
// follows the music slider; the master slider sets the mixer's own gain.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/mfc/object.h"
#include "engine/wav_reader.h"
#include "platform/sound.h"

// One loaded sound.
struct WaveEntry {
  std::vector<uint8_t> pData;
  uint32_t cbData = 0;
  WaveFormatEx pFormat;
  int nAttenuation = 0;  // music attenuation, hundredths of a decibel, 0 loudest
  int bLoop = 0;
  int bMusic = 0;
  int bPlaying = 0;
  int bInHardware = 0;
  plat::SoundBufferId pBuffer = 0;
  std::string szName;  // the path as the caller gave it
};

constexpr size_t kMaxWaveName = 259;
constexpr int kMusicAttenuationMax = 3000;  // the slider's left end
constexpr int kNewMusicAttenuation = -10000;
constexpr int kVolumeSliderPixels = 67;

// The slider arithmetic: 1/67, 1/3000 and 1/65535 rounded to float and
// multiplied in double, so a position written reads back one pixel left.
int AttenuationFromSliderPos(int sliderX, int sliderLeft);
int SliderPosFromAttenuation(int attenuation, int sliderLeft);
uint16_t MasterVolumeFromSliderPos(int sliderX, int sliderLeft);
int SliderPosFromMasterVolume(uint16_t volume, int sliderLeft);

// The master volume, low word left and high word right.
uint32_t GetWaveOutVolume();

class CSoundManager {
 public:
  CSoundManager() = default;
  virtual ~CSoundManager();
  CSoundManager(const CSoundManager&) = delete;
  CSoundManager& operator=(const CSoundManager&) = delete;

  int Init(const void* window);
  int Shutdown();

  int PlayWave(const std::string& file, BOOL loop, BOOL music);
  BOOL StopWave(const std::string& file);
  BOOL RemoveWave(const std::string& file);
  int StopAll();
  BOOL IsPlaying(const std::string& file);

  int GetMusicVolumePos(int sliderLeft);
  int SetMusicVolumePos(int sliderX, int sliderLeft);
  int SetMusicAttenuation(int hundredthsDb);
  int GetMasterVolumePos(int sliderLeft);
  int SetMasterVolumePos(int sliderX, int sliderLeft);

  WaveEntry* FindWave(const std::string& file);
  WaveEntry* FindMusic();
  size_t WaveCount() const { return m_entries.size(); }
  // Whether the manager holds the sound service (DirectSound, once).
  bool HasSoundDevice() const { return m_bSoundOpen; }

 private:
  int CreateBuffer(WaveEntry& entry);
  void ReleaseBuffer(WaveEntry& entry);
  void AppendEntry(std::unique_ptr<WaveEntry> entry);
  int StartEntry(WaveEntry& entry);
  int StopEntry(WaveEntry& entry);
  void FreeAll();
  void RemoveEntry(WaveEntry* entry);
  int ApplyAttenuation(WaveEntry& entry, int volume);
  int SetWaveOutVolume(uint32_t volume);

  const void* m_hWnd = nullptr;
  bool m_bSoundOpen = false;  // the sound service is open for this manager
  std::list<std::unique_ptr<WaveEntry>> m_entries;
  uint32_t m_dwSavedVolume = 0;  // 0: nothing saved
};
