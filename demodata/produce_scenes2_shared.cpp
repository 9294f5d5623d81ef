// The shared sprites the second-series scenes draw: the guide, the
// sparkles and the pictures of the questions.
#include <fstream>
#include <iterator>
#include <vector>

#include "demodata/generator.h"
#include "demodata/produce_scenes2_art.h"
#include "demodata/tree.h"
#include "engine/sprite.h"
#include "scenes2/second_series_layout.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

using namespace scene2;

namespace {

// Writes the shared sprites of the second-series scenes to the paths ProduceSharedResources also
// uses. The guide depends on what is already in the tree: its old frame count is read back and
// handed to the new drawing, so an earlier guide must exist first.
std::string SharedPath(SharedSprite s) { return kResourcePaths[kFirstSharedSpritePath + size_t(s)].Path(); }

int W(const plat::Rect& r) { return r.Width(); }
int H(const plat::Rect& r) { return r.Height(); }

}  // namespace

namespace art2 {

int SpriteFramesWritten(const DemoTree& tree, const std::string& path) {
  std::ifstream in(tree.HostPath(path), std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The count is two bytes, low byte first: 0x2C then 0x01 gives 44 + 256 = 300. A missing or too
  // short file gives 0.
  const size_t at = kRrHeaderSize + rr::kFrameCount;
  return bytes.size() >= at + 2 ? bytes[at] | (bytes[at + 1] << 8) : 0;
}

}  // namespace art2

void ProduceSecondSeriesShared(DemoTree& tree) {
  // The argument is evaluated before Write runs, so the count comes from the previous guide file.
  tree.Write(SharedPath(SpriteGuide), art2::GuideSprite(art2::SpriteFramesWritten(tree, SharedPath(SpriteGuide))));
  tree.Write(SharedPath(SpriteFlash), art2::SparkleSprite());
  tree.Write(SharedPath(SpriteWant), art2::LessonQuestionPanel());
  tree.Write(SharedPath(SpriteS4x), art2::FinalChoicePanel());
  const YesNoQuestion& lesson = kYesNoQuestions[QuestionLesson];
  const YesNoQuestion& game = kYesNoQuestions[QuestionGame];
  // Answer pictures take their size from the question's own rectangles, so a layout change carries
  // over.
  tree.Write(SharedPath(SpriteWYes), art2::AnswerPicture(true, W(lesson.yes), H(lesson.yes)));
  tree.Write(SharedPath(SpriteWNo), art2::AnswerPicture(false, W(lesson.no), H(lesson.no)));
  tree.Write(SharedPath(SpriteYYes), art2::AnswerPicture(true, W(game.yes), H(game.yes)));
  tree.Write(SharedPath(SpriteYNo), art2::AnswerPicture(false, W(game.no), H(game.no)));
}
