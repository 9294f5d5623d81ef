// The sounds a second-series scene plays, as one small port: the scene
// plays through the main window's sound manager, a test through a fake
// that decides when each narration ends.
#pragma once
#include <string>

class CMainWnd;

class SceneSound {
 public:
  virtual ~SceneSound() = default;
  virtual void Play(const std::string& path, bool loop, bool music) = 0;
  virtual bool IsPlaying(const std::string& path) = 0;
  virtual void Stop(const std::string& path) = 0;
  // Stops the sound and lets go of it.
  virtual void Remove(const std::string& path) = 0;
};

// The main window's sound manager; does nothing while there is none.
class SoundManagerPort : public SceneSound {
 public:
  void Attach(CMainWnd* wnd) { m_pWnd = wnd; }
  void Play(const std::string& path, bool loop, bool music) override;
  bool IsPlaying(const std::string& path) override;
  void Stop(const std::string& path) override;
  void Remove(const std::string& path) override;

 private:
  CMainWnd* m_pWnd = nullptr;
};
