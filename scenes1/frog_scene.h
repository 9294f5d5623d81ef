// Story scene 3: the pond. The template with the frog's data: a visit
// offers one of two mini games, drawn when the visit begins, and the
// middle story and its camera stop belong to that game.
#pragma once
#include <string>

#include "scenes1/frog_scene_layout.h"
#include "scenes1/story_scene.h"

class CFrogScene : public CStoryScene {
 public:
  CFrogScene();
  ~CFrogScene() override;
  static std::string MusicPath() { return kFrogMusicPath; }

  // The game of this visit: 1 the flies, 2 the hares.
  int GameKind() const { return m_nGameKindBit ? 1 : 2; }

  int m_nGameKindBit = 0;
  // The next visit draws its game anew; a lesson or the models keep it.
  int m_bRepickGame = 1;

 protected:
  bool MiddleStopArmed() const override { return m_progress[size_t(MiddleStoryFlag())] == 0; }
  int MiddleStoryId() const override { return GameKind() == 1 ? kFrogMiddleStoryGame1 : kFrogMiddleStoryGame2; }
  int MiddleStoryFlag() const override { return GameKind() == 1 ? kFrogGame1Flag : kFrogGame2Flag; }
  void EnterExtras() override;
  void DrawFigures(uint32_t now) override;
  void BeforeLeave() override;
};
