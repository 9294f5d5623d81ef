// Story scene 2: the wood. The template with the bear's data: wider edge
// zones, a way back to the farmyard on the left, the avatar at its saved
// height, and the bear that is shown while the user's bear option is set.
#pragma once
#include <string>

#include "scenes1/bear_scene_layout.h"
#include "scenes1/story_scene.h"

class CBearScene : public CStoryScene {
 public:
  CBearScene();
  ~CBearScene() override;
  static std::string MusicPath() { return kBearMusicPath; }

  // The user's bear option while entered: the bear figure is shown.
  int m_bBearPresent = 0;

 protected:
  bool MiddleStopArmed() const override { return m_progress[kBearMiddleFlag] == 0; }
  int MiddleStoryId() const override { return kBearMiddleStory; }
  int MiddleStoryFlag() const override { return kBearMiddleFlag; }
  void EnterExtras() override;
  void LeaveExtras() override;
  void DrawAmbient(uint32_t now) override;
  void BeforeLeave() override;
};
