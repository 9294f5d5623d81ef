// Starts the system layer from the settings, then the application.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "shell/main_app.h"
#include "shell/strings_file.h"
#include "wiring/screens.h"

namespace {

// Reads the settings from the environment, moves into the data tree's bin folder and runs the
// application between the system's Start and Stop. The exit code is 2 for a refused setting, 1
// when the folder or the system fails, otherwise what Run returns.
constexpr int kBadSettings = 2;

void SayHowToGenerate(const std::string& tree) {
  std::fprintf(stderr,
               "velmora: %s holds no Velmora data (no bin/%s); write a placeholder tree there with: "
               "velmora-demodata %s\n",
               tree.c_str(), kStringsFileName, tree.c_str());
}

}  // namespace

int main() {
  std::vector<std::string> errors;
  const plat::Settings settings = plat::Settings::FromEnvironment(&errors);
  for (const std::string& e : errors) std::fprintf(stderr, "velmora: %s\n", e.c_str());
  if (!errors.empty()) return kBadSettings;
  if (!settings.dataDir.empty()) {
    const std::string bin = settings.dataDir + "/bin";
    if (::chdir(bin.c_str()) != 0) {
      SayHowToGenerate(settings.dataDir);
      return 1;
    }
  }
  // Looked up relative to the working folder, so it must follow the chdir. A missing file only
  // prints the hint; the start goes on.
  if (!plat::FileExists(kStringsFileName)) {
    SayHowToGenerate(settings.dataDir.empty() ? settings.startDir : settings.dataDir);
  }
  plat::System& sys = plat::System::Get();
  if (!sys.Start(settings)) return sys.RefusedASetting() ? kBadSettings : 1;
  int code = 0;
  {
    // The inner block destroys the application before Stop, so its destructor still runs with the
    // system up.
    CMainApp app(VelmoraScreens());
    code = app.Run();
  }
  sys.Stop();
  return code;
}
