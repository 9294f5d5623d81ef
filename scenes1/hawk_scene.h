// Story scene 1: the farmyard. The template with the hawk's data; its
// figures, stories and mini game slot into the hooks.
#pragma once
#include <string>

#include "scenes1/hawk_scene_layout.h"
#include "scenes1/story_scene.h"

class CHawkScene : public CStoryScene {
 public:
  CHawkScene();
  ~CHawkScene() override;
  static std::string MusicPath() { return kHawkMusicPath; }

  // The camera stop and the marker of the middle story are armed.
  int m_bMiddleArmed = 0;

 protected:
  bool MiddleStopArmed() const override { return m_bMiddleArmed != 0; }
  int MiddleStoryId() const override { return kHawkMiddleStory; }
  int MiddleStoryFlag() const override { return kHawkMiddleFlag; }
  void ArmMiddleStory() override { m_bMiddleArmed = m_progress[kHawkMiddleFlag] == 0; }
  void DrawAmbient(uint32_t now) override;
  int RunStoryStep(int storyId, uint32_t now) override;
};
