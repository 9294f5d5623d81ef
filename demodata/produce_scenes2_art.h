// The pictures of the second-series scenes: the walker and the guides with
// every pose the story names, the question panels, and the fox scene's
// world and figures; drawn on the placeholder canvas.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/canvas.h"
#include "scenes2/fox_scene_layout.h"

class DemoTree;

namespace art2 {

// The ".rr" bytes of one of the fox scene's sprites.
std::vector<uint8_t> FoxSceneSprite(fox::FoxSprite sprite, int atLeast = 0);
art::Picture FoxWorld();
art::Picture Stone();
// The walker standing, its front arm raised by `pose` steps of 20 degrees.
art::Picture ChildPicture(int pose);

// The walker's and the guides' files are the first series' too: each is
// written with at least `atLeast` frames, so that every frame the other
// series draws exists (those the layout does not name stand still).
int SpriteFramesWritten(const DemoTree& tree, const std::string& programPath);  // 0: none yet

// The shared sprites the second series draws.
std::vector<uint8_t> GuideSprite(int atLeast);                        // "yw00.rr"
std::vector<uint8_t> LessonQuestionPanel();                           // "want.rr"
std::vector<uint8_t> AnswerPicture(bool yes, int width, int height);  // "wyes", "wno", "yyes", "yno"
std::vector<uint8_t> FinalChoicePanel();                              // "s4x.rr"

// Their frames, one per frame number (for the tests).
std::vector<RrFrameArt> GuideFrames();
std::vector<RrFrameArt> WalkerStandingFrames();
std::vector<RrFrameArt> WalkerWalkingFrames();

// The sprites both second-series scenes load.
std::vector<uint8_t> WalkerStandingSprite(int atLeast);  // "morph01.rr"
std::vector<uint8_t> WalkerWalkingSprite(int atLeast);   // "morph02.rr"
std::vector<uint8_t> SecondGuideSprite(int atLeast);     // "yw02.rr"
std::vector<uint8_t> QuestionPanelSprite(int atLeast);   // "yw01.rr"
std::vector<uint8_t> SparkleSprite();                    // "flash.rr"
// The little monkey with the bananas it caught ("hk.rr").
std::vector<uint8_t> BananaMonkey(int frames);

}  // namespace art2
