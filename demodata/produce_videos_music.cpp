// The full-screen videos of the media root and the music the placeholder
// screens play.
#include <string>

#include "demodata/story_videos.h"
#include "demodata/generator.h"
#include "demodata/tree.h"
#include "demodata/wav_writer.h"
#include "lessons/model_screen_layout.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "scenes2/fox_scene_layout.h"
#include "scenes2/goose_scene_layout.h"
#include "shell/resource_paths.h"
#include "shell/user_screen_layout.h"

namespace {

struct VideoArt {
  int mode;
  int width;
  int height;
  double seconds;
  StoryVideo art;
};

constexpr VideoArt kVideos[] = {
    {-2, 640, 480, 3.0, StoryVideo::Logo},        {-1, 512, 384, 3.0, StoryVideo::Intro},
    {0, 320, 240, 3.0, StoryVideo::Start},        {2, 320, 240, 4.0, StoryVideo::Story},
    {25, 320, 240, 3.0, StoryVideo::EndingHigh},  {26, 320, 240, 3.0, StoryVideo::EndingMiddle},
    {27, 320, 240, 3.0, StoryVideo::EndingLow},
};

// A short tune that loops: a few notes of a major scale.
std::vector<uint8_t> Tune(double base) {
  const double steps[] = {1.0, 1.125, 1.25, 1.5, 1.25, 1.125};
  std::vector<int16_t> samples;
  for (double s : steps) {
    auto note = ToneSamples(base * s, 300, 22050, 0.25);
    samples.insert(samples.end(), note.begin(), note.end());
  }
  return EncodeWav16(samples, 22050);
}

}  // namespace

void ProduceVideosAndMusic(DemoTree& tree) {
  // The media root of the tree is "..\", so the videos lie in <tree>/avi.
  for (const VideoArt& v : kVideos) {
    WriteStoryVideo(tree, kResourcePaths[VideoPathIndexForMode(v.mode)].Path("..\\"), v.art, v.width, v.height,
                    v.seconds);
  }
  const std::string music[] = {kHawkMusicPath, kBearMusicPath,  kFrogMusicPath,
                               kFoxMusicPath,  kGooseMusicPath, kTeachMusicPath,
                               std::string(kUserScreenSoundFolder) + kUserScreenMusicFile};
  double base = 262.0;
  for (const std::string& path : music) {
    tree.Write(path, Tune(base));
    base *= 1.12;
  }
}
