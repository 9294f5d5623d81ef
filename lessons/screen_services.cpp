/*
 * Prepares a visit to the lesson or model screen, keeps its music going and speaks a button's
 * narration once the pointer has rested on it. The functions keep no state of their own: the hover
 * state and clock belong to the caller.
 */
#include "lessons/screen_services.h"

#include "engine/sound_manager.h"
#include "lessons/printing.h"
#include "lessons/teach_screen_layout.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

void BeginLessonsVisit(CMainWnd* wnd, const std::string& paletteBitmap, PrintJob& job, const std::string& music) {
  wnd->SetPaletteFromBitmap(paletteBitmap, InterfacePalette);
  wnd->m_cursor.Freeze(TRUE);
  wnd->ShowLoading(TRUE);
  wnd->m_cursor.SelectImage(TRUE);
  wnd->m_cursor.Show(FALSE);
  job.pPrinterNames.clear();
  job.nPrinterCount = 0;
  StartLessonsMusic(wnd, music);
}

void StartLessonsMusic(CMainWnd* wnd, const std::string& music) {
  CSoundManager* sound = wnd ? wnd->m_pSoundManager.get() : nullptr;
  // Lets the screen call this repeatedly without restarting the music.
  if (!sound || sound->IsPlaying(music)) return;
  sound->StopAll();
  sound->PlayWave(music, TRUE, TRUE);
  const CurrentUser& user = wnd->m_currentUser;
  if (user.musicSliderX > 0) {
    sound->SetMusicVolumePos(int(user.musicSliderX), int(user.musicSliderLeft));
  } else {
    sound->SetMusicAttenuation(kQuietMusicAttenuation);
  }
}

bool RestNarration(CMainWnd* wnd, bool inside, int& state, uint32_t& clock, const std::string& narration) {
  if (!inside) {
    state = 0;
    return false;
  }
  const uint32_t now = plat::TimeGetTime();
  if (state == 0) {
    state = 1;
    clock = now;
  }
  CSoundManager* sound = wnd ? wnd->m_pSoundManager.get() : nullptr;
  // While the same narration still plays, state stays 1 and later calls try again. State 2
  // prevents a repeat until the pointer leaves.
  if (state == 1 && plat::ElapsedMs(now, clock) > kHoverRestMs && sound && !sound->IsPlaying(narration)) {
    sound->PlayWave(narration, FALSE, FALSE);
    state = 2;
  }
  return true;
}
