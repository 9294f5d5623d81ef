/*
 * Keeps one entry, with its own sound buffer, for each path played, and converts between slider
 * pixels and volumes. Init must open the sound service before PlayWave, which finds or loads an
 * entry and starts it; the entry stays listed until it is removed or the manager stops everything.
 * The music functions act on the first entry flagged as music, while the master functions set the
 * mixer's volume and remember the earlier one for Shutdown to restore.
 */
#include "engine/sound_manager.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/trace.h"

namespace {

// All three lie slightly below the exact fractions, so a product that would be whole falls just
// short and the integer cast takes it one lower.
constexpr double kOneOver67 = 0.014925372786819935;
constexpr double kOneOver3000 = 0.00033333332976326346;
constexpr double kOneOver65535 = 1.5259021893143654e-05;

constexpr const char* kErrorCaption = "Direct Sound Error";

// The knob's distance from the slider's left end, on the 16-bit values the
// window messages carry, kept on the track.
int SliderOffset(int sliderX, int sliderLeft) {
  // Both positions are cut to 16 bits before the subtraction. With the left end at 100, a knob at
  // 110 gives 10 and one at 90 is held at 0.
  const int d = int(uint16_t(sliderX)) - int(uint16_t(sliderLeft));
  return std::clamp(d, 0, kVolumeSliderPixels);
}

void ErrorBox(const char* text) { plat::ShowMessageBox(kErrorCaption, text); }

}  // namespace

int AttenuationFromSliderPos(int sliderX, int sliderLeft) {
  // At the right end, 67 pixels give 2999.9999, cut to 2999, so the attenuation is 1 and not 0.
  // The left end gives the full 3000.
  const int t = int(double(SliderOffset(sliderX, sliderLeft)) * kOneOver67 * double(kMusicAttenuationMax));
  return kMusicAttenuationMax - t;
}

int SliderPosFromAttenuation(int attenuation, int sliderLeft) {
  const uint32_t span = uint32_t(kMusicAttenuationMax - attenuation);
  // A left end of -1 asks for the bare span on the 3000 scale instead of a pixel position.
  if (sliderLeft == -1) return int(span);
  // Attenuation 1 leaves a span of 2999, which gives 66.98 and is cut to 66, one pixel left of the
  // knob that produced it.
  const int64_t t = int64_t(double(span) * kOneOver3000 * double(kVolumeSliderPixels));
  return int(uint16_t(int64_t(sliderLeft) + t));
}

uint16_t MasterVolumeFromSliderPos(int sliderX, int sliderLeft) {
  // The right end gives 65534 by the same rounding, which reads back as pixel 66.
  return uint16_t(int64_t(double(SliderOffset(sliderX, sliderLeft)) * kOneOver67 * 65535.0));
}

int SliderPosFromMasterVolume(uint16_t volume, int sliderLeft) {
  const int64_t t = int64_t(double(volume) * kOneOver65535 * double(kVolumeSliderPixels));
  return int(uint16_t(int64_t(sliderLeft) + t));
}

uint32_t GetWaveOutVolume() { return plat::MasterVolume(); }

CSoundManager::~CSoundManager() {
  if (m_bSoundOpen) Shutdown();
}

int CSoundManager::Init(const void* window) {
  // A repeated Init first releases the old sounds and restores the volume; clearing the fields
  // below without that would lose both.
  if (m_bSoundOpen) Shutdown();
  m_hWnd = window;
  m_dwSavedVolume = 0;
  m_entries.clear();
  if (plat::OpenSound() == plat::SoundSink::None) {
    plat::ShowMessageBox("DirectSound Demo", "Failed to create DirectSound COM object", plat::MessageButtons::Ok,
                         plat::MessageIcon::Error);
    return -1;
  }
  m_bSoundOpen = true;
  return 0;
}

int CSoundManager::Shutdown() {
  // The entries' buffers are released while the service is still open. StopAll already empties the
  // list, so FreeAll then finds nothing left.
  StopAll();
  FreeAll();
  if (m_dwSavedVolume != 0) plat::SetMasterVolume(m_dwSavedVolume);
  m_dwSavedVolume = 0;
  if (m_bSoundOpen) plat::CloseSound();
  m_bSoundOpen = false;
  return 0;
}

int CSoundManager::PlayWave(const std::string& file, BOOL loop, BOOL music) {
  if (!m_bSoundOpen) {
    plat::ShowMessageBox("Not Initialized", "Please Init DSnd at first", plat::MessageButtons::Ok,
                         plat::MessageIcon::Error);
    return 0;
  }
  // A loaded sound keeps the flags of its first play.
  if (WaveEntry* found = FindWave(file)) return StartEntry(*found) == 0 ? 1 : 0;
  // Nothing is listed until the file is loaded and its buffer exists, so the failures from here to
  // AppendEntry leave the list as it was.
  if (file.size() > kMaxWaveName) return 0;
  auto entry = std::make_unique<WaveEntry>();
  entry->szName = file;
  entry->bLoop = loop != 0;
  entry->bMusic = music != 0;
  WaveFile wave;
  if (LoadWaveFile(file, wave) != kWaveOk) return 0;
  entry->pData = std::move(wave.data);
  // Taken from the entry because the move above has handed over the wave's own data.
  entry->cbData = uint32_t(entry->pData.size());
  entry->pFormat = std::move(wave.format);
  if (CreateBuffer(*entry) != 0) {
    plat::ShowMessageBox(kErrorCaption, "Cannot create new buffer", plat::MessageButtons::Ok, plat::MessageIcon::Error);
    return 0;
  }
  // The reference outlives the move below: the list takes over the pointer, and the entry itself
  // stays where it is.
  WaveEntry& e = *entry;
  AppendEntry(std::move(entry));
  // New music is silent until the music volume is set.
  if (e.bMusic) {
    e.nAttenuation = kNewMusicAttenuation;
    ApplyAttenuation(e, plat::kVolumeMin);
  }
  // A new sound that cannot start is dropped, so the next play loads the file again. A sound found
  // in the list stays there after the same failure.
  if (StartEntry(e) != 0) {
    RemoveEntry(&e);
    return 0;
  }
  return 1;
}

int CSoundManager::CreateBuffer(WaveEntry& entry) {
  const WaveFormatEx& f = entry.pFormat;
  const plat::PcmFormat format{f.wFormatTag, f.nChannels, f.nSamplesPerSec, f.nBlockAlign, f.wBitsPerSample};
  entry.pBuffer = plat::CreateSoundBuffer(format, entry.pData.data(), entry.pData.size());
  if (entry.pBuffer == 0) return -1;
  plat::SetSoundBufferVolume(entry.pBuffer, plat::kVolumeMax);
  entry.bInHardware = 0;  // the mixer is software
  return 0;
}

void CSoundManager::ReleaseBuffer(WaveEntry& entry) {
  if (entry.pBuffer) plat::ReleaseSoundBuffer(entry.pBuffer);
  entry.pBuffer = 0;
}

void CSoundManager::AppendEntry(std::unique_ptr<WaveEntry> entry) { m_entries.push_back(std::move(entry)); }

int CSoundManager::StartEntry(WaveEntry& entry) {
  // Always from the start: a sound stopped half way and played again
  // begins again, as one still playing does.
  if (!plat::RewindSoundBuffer(entry.pBuffer)) ErrorBox("Cannot set current position");
  // A failed rewind is only reported and playing is still tried; a failed start makes the call
  // fail.
  if (!plat::PlaySoundBuffer(entry.pBuffer, entry.bLoop != 0)) {
    ErrorBox("Cannot start playing");
    return -1;
  }
  entry.bPlaying = 1;
  plat::TraceLine("sound " + entry.szName + " loop=" + std::to_string(entry.bLoop) +
                  " music=" + std::to_string(entry.bMusic));
  return 0;
}

int CSoundManager::StopEntry(WaveEntry& entry) {
  // bPlaying records that a start succeeded and is not cleared when a sound runs out by itself.
  // That is why IsPlaying asks the service instead.
  if (!entry.bPlaying) return 0;
  if (!plat::StopSoundBuffer(entry.pBuffer)) {
    ErrorBox("Cannot stop sound");
    return -1;
  }
  entry.bPlaying = 0;
  plat::TraceLine("stop " + entry.szName);
  return 0;
}

BOOL CSoundManager::StopWave(const std::string& file) {
  WaveEntry* entry = FindWave(file);
  if (!entry) return FALSE;
  // The result is ignored: TRUE means the path is loaded, even if it was not playing or could not
  // be stopped.
  StopEntry(*entry);
  return TRUE;
}

BOOL CSoundManager::RemoveWave(const std::string& file) {
  StopWave(file);
  WaveEntry* entry = FindWave(file);
  if (!entry) return FALSE;
  RemoveEntry(entry);
  return TRUE;
}

void CSoundManager::RemoveEntry(WaveEntry* entry) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->get() != entry) continue;
    ReleaseBuffer(**it);
    m_entries.erase(it);
    // The erase has destroyed the entry and ended the iterator's validity, so the loop must not go
    // on.
    return;
  }
}

int CSoundManager::StopAll() {
  while (!m_entries.empty()) {
    WaveEntry* first = m_entries.front().get();
    StopEntry(*first);
    // Removed even when the stop failed; otherwise the loop would meet the same entry again
    // without end.
    RemoveEntry(first);
  }
  return 0;
}

void CSoundManager::FreeAll() {
  for (auto& entry : m_entries) ReleaseBuffer(*entry);
  m_entries.clear();
}

BOOL CSoundManager::IsPlaying(const std::string& file) {
  if (file.empty()) return FALSE;
  const WaveEntry* entry = FindWave(file);
  return entry && plat::SoundBufferPlaying(entry->pBuffer) ? TRUE : FALSE;
}

WaveEntry* CSoundManager::FindWave(const std::string& file) {
  for (auto& entry : m_entries) {
    if (entry->szName == file) return entry.get();
  }
  return nullptr;
}

WaveEntry* CSoundManager::FindMusic() {
  for (auto& entry : m_entries) {
    if (entry->bMusic) return entry.get();
  }
  return nullptr;
}

int CSoundManager::ApplyAttenuation(WaveEntry& entry, int volume) {
  return plat::SetSoundBufferVolume(entry.pBuffer, std::clamp(volume, plat::kVolumeMin, plat::kVolumeMax)) ? 0 : -1;
}

// Attenuation counts downwards from full volume, so 1500 is applied as -1500. Without loaded music
// nothing is remembered and the result is -1.
int CSoundManager::SetMusicAttenuation(int hundredthsDb) {
  WaveEntry* music = FindMusic();
  if (!music) return -1;
  music->nAttenuation = hundredthsDb;
  return ApplyAttenuation(*music, -hundredthsDb);
}

int CSoundManager::GetMusicVolumePos(int sliderLeft) {
  const WaveEntry* music = FindMusic();
  if (!music) return -1;
  return SliderPosFromAttenuation(music->nAttenuation, sliderLeft);
}

int CSoundManager::SetMusicVolumePos(int sliderX, int sliderLeft) {
  return SetMusicAttenuation(AttenuationFromSliderPos(sliderX, sliderLeft));
}

int CSoundManager::GetMasterVolumePos(int sliderLeft) {
  // The low word, the left channel, stands for both.
  return SliderPosFromMasterVolume(uint16_t(GetWaveOutVolume() & 0xFFFFu), sliderLeft);
}

int CSoundManager::SetMasterVolumePos(int sliderX, int sliderLeft) {
  const uint32_t v = MasterVolumeFromSliderPos(sliderX, sliderLeft);
  // Multiplying by 65537 copies the 16-bit volume into both words: 0x8000 becomes 0x80008000.
  return SetWaveOutVolume(v * 65537u);
}

// Only a zero saved volume is replaced, so later slider moves do not overwrite the volume found
// before the first change.
int CSoundManager::SetWaveOutVolume(uint32_t volume) {
  // The mixer has a volume for each channel, so the device always takes it.
  if (m_dwSavedVolume == 0) m_dwSavedVolume = GetWaveOutVolume();
  plat::SetMasterVolume(volume);
  return 0;
}
