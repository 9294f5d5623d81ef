/*
 * Builds the demo tree by passing one DemoTree through a fixed table of producers. Producers
 * return nothing, so success is read from the tree once the last has run.
 */
#include "demodata/generator.h"

#include <cstdio>

#include "demodata/tree.h"

namespace {

constexpr DemoProducerEntry kProducers[] = {
    {"shared resources", ProduceSharedResources},
    {"videos and music", ProduceVideosAndMusic},
    {"transition and tour", ProduceTourResources},
    {"start screen", ProduceUserScreen},
    {"lesson screen", ProduceLessonScreen},
    {"lessons", ProduceLessons},
    {"model screen", ProduceModelScreen},
    {"first-series scenes", ProduceFirstSeriesScenes},
    {"hawk scene", ProduceHawkScene},
    {"frog scene", ProduceFrogScene},
    {"printable pictures and printer dialog", ProducePrintPictures},
    {"second-series shared sprites", ProduceSecondSeriesShared},
    {"fox scene", ProduceFoxScene},
    {"goose scene", ProduceGooseScene},
    {"monkey game", ProduceMonkeyGame},
    {"goose game", ProduceGooseGame},
};

}  // namespace

bool GenerateDemoTree(const std::string& root) {
  DemoTree tree(root);
  // The root directory has to exist before anything is written; if it cannot be made, no producer
  // runs.
  if (!MakeDirectories(tree.HostPath("."))) {
    std::fprintf(stderr, "velmora-demodata: cannot make %s\n", tree.HostPath(".").c_str());
    return false;
  }
  // The loop does not stop early, so a failure in one producer does not keep the later ones from
  // running.
  for (const DemoProducerEntry& p : kProducers) p.produce(tree);
  return tree.Ok();
}
