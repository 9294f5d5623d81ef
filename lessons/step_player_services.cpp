/*
 * Passes the step player's video and sound requests on to the main window's video player and sound
 * manager. Both are looked up on each call, so no pointer to them is kept between calls. When
 * either is absent, opening and playing do nothing and a sound counts as not playing.
 */
#include "lessons/step_player_services.h"

#include "engine/avi_player.h"
#include "engine/sound_manager.h"
#include "lessons/teach_screen_layout.h"
#include "platform/trace.h"
#include "shell/main_wnd.h"

namespace {
CAviPlayer* Player(CMainWnd* wnd) { return wnd ? wnd->m_pAviPlayer.get() : nullptr; }
}  // namespace

void AviStepVideo::Open(const std::string& path) {
  CAviPlayer* player = Player(m_pWnd);
  if (!player || path.empty()) return;
  if (player->Open(path, kVideoX, kVideoY, kVideoWidth, kVideoHeight, FALSE)) plat::TraceLine("video " + path);
}

void AviStepVideo::Close() {
  if (CAviPlayer* player = Player(m_pWnd)) player->Close();
}

int AviStepVideo::DrawFrame(long frame) {
  CAviPlayer* player = Player(m_pWnd);
  // CStepPlayer takes -1 as the end of the video, so playback stops when there is no player.
  return player ? player->DrawFrame(frame) : -1;
}

long AviStepVideo::CurrentFrame() const {
  const CAviPlayer* player = Player(m_pWnd);
  return player ? player->m_nFrame : 0;
}

CSoundManager* ManagerStepSounds::Manager() const { return m_pWnd ? m_pWnd->m_pSoundManager.get() : nullptr; }

void ManagerStepSounds::Play(const std::string& wav) {
  if (CSoundManager* sound = Manager()) sound->PlayWave(wav, FALSE, FALSE);
}

bool ManagerStepSounds::IsPlaying(const std::string& wav) {
  CSoundManager* sound = Manager();
  return sound && sound->IsPlaying(wav);
}

void ManagerStepSounds::Remove(const std::string& wav) {
  if (CSoundManager* sound = Manager()) sound->RemoveWave(wav);
}
