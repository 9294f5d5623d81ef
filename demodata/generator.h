// The generator of the placeholder data tree. Each part of the program that
// opens files has a producer here that writes them from the program's own
// path tables.
#pragma once
#include <string>

class DemoTree;

using DemoProducer = void (*)(DemoTree&);

struct DemoProducerEntry {
  const char* name;
  DemoProducer produce;
};

// Writes the whole tree into `root`; false when any file could not be written.
bool GenerateDemoTree(const std::string& root);

// The producers, in the order they run.
void ProduceSharedResources(DemoTree& tree);
void ProduceVideosAndMusic(DemoTree& tree);
void ProduceTourResources(DemoTree& tree);
void ProduceUserScreen(DemoTree& tree);
void ProduceLessonScreen(DemoTree& tree);
void ProduceLessons(DemoTree& tree);
void ProduceModelScreen(DemoTree& tree);
void ProduceFirstSeriesScenes(DemoTree& tree);
void ProduceHawkScene(DemoTree& tree);
// The pond's figures, both of its games, its narrations and effects.
void ProduceFrogScene(DemoTree& tree);
void ProducePrintPictures(DemoTree& tree);
void ProduceSecondSeriesShared(DemoTree& tree);
void ProduceFoxScene(DemoTree& tree);
void ProduceGooseScene(DemoTree& tree);
void ProduceMonkeyGame(DemoTree& tree);
void ProduceGooseGame(DemoTree& tree);
