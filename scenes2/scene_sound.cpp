/*
 * Passes a scene's sound calls on to the main window's sound manager. The manager is looked up on
 * each call; without a window or manager, IsPlaying answers false and the other calls do nothing.
 */
#include "scenes2/scene_sound.h"

#include "engine/sound_manager.h"
#include "shell/main_wnd.h"

void SoundManagerPort::Play(const std::string& path, bool loop, bool music) {
  if (m_pWnd && m_pWnd->m_pSoundManager) m_pWnd->m_pSoundManager->PlayWave(path, loop, music);
}

bool SoundManagerPort::IsPlaying(const std::string& path) {
  return m_pWnd && m_pWnd->m_pSoundManager && m_pWnd->m_pSoundManager->IsPlaying(path);
}

void SoundManagerPort::Stop(const std::string& path) {
  if (m_pWnd && m_pWnd->m_pSoundManager) m_pWnd->m_pSoundManager->StopWave(path);
}

void SoundManagerPort::Remove(const std::string& path) {
  if (m_pWnd && m_pWnd->m_pSoundManager) m_pWnd->m_pSoundManager->RemoveWave(path);
}
