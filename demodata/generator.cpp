#include "demodata/generator.h"

#include <cstdio>

#include "demodata/tree.h"

namespace {

constexpr DemoProducerEntry kProducers[] = {
    {"shared resources", ProduceSharedResources},
    {"videos and music", ProduceVideosAndMusic},
    {"transition and tour", ProduceTourResources},
    {"start screen", ProduceUserScreen},
    {"placeholder backdrops", ProduceStandInBackdrops},
    {"lesson screen", ProduceLessonScreen},
    {"lessons", ProduceLessons},
    {"model screen", ProduceModelScreen},
    {"first-series scenes", ProduceFirstSeriesScenes},
    {"printable pictures and printer dialog", ProducePrintPictures},
    {"second-series shared sprites", ProduceSecondSeriesShared},
    {"fox scene", ProduceFoxScene},
    {"monkey game", ProduceMonkeyGame},
    {"goose game", ProduceGooseGame},
};

}  // namespace

bool GenerateDemoTree(const std::string& root) {
  DemoTree tree(root);
  if (!MakeDirectories(tree.HostPath("."))) {
    std::fprintf(stderr, "velmora-demodata: cannot make %s\n", tree.HostPath(".").c_str());
    return false;
  }
  for (const DemoProducerEntry& p : kProducers) p.produce(tree);
  return tree.Ok();
}
