// The panels of the hawk, bear and frog scenes: the lesson question with
// its Yes and No, the guide's Yes and No, the choice panels, the in-scene
// menu with its scene row and volume panel, the knob and the score bar;
// and the sounds they and the first stories speak.
#pragma once
#include <map>
#include <string>

class DemoTree;
struct ModelChoice;
namespace art {
struct Figure;
}

// Writes them; `written` notes each sprite path written.
void WriteScenePanels(DemoTree& tree, std::map<std::string, bool>& written);
// A scene's choice panel at `path`: each model's figure in its area, lit
// in the second frame.
void WriteSceneChoicePanel(DemoTree& tree, std::map<std::string, bool>& written, const std::string& path,
                           const ModelChoice* choices, int count, const art::Figure* const* figures);
