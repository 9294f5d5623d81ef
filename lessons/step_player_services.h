// The step player's seams on the main window's video player and sound
// manager (both fetched anew on each use: the sound manager is remade
// around full-screen videos).
#pragma once
#include <string>

#include "lessons/step_player.h"

class CMainWnd;
class CSoundManager;

class AviStepVideo : public StepVideo {
 public:
  void Attach(CMainWnd* wnd) { m_pWnd = wnd; }
  void Open(const std::string& path) override;
  void Close() override;
  int DrawFrame(long frame) override;
  long CurrentFrame() const override;

 private:
  CMainWnd* m_pWnd = nullptr;
};

class ManagerStepSounds : public StepSounds {
 public:
  void Attach(CMainWnd* wnd) { m_pWnd = wnd; }
  void Play(const std::string& wav) override;
  bool IsPlaying(const std::string& wav) override;
  void Remove(const std::string& wav) override;

 private:
  CSoundManager* Manager() const;
  CMainWnd* m_pWnd = nullptr;
};
