// Starts the system layer from the settings, then the application.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/settings.h"
#include "platform/system.h"
#include "shell/main_app.h"
#include "wiring/screens.h"

int main() {
  const plat::Settings settings = plat::Settings::FromEnvironment();
  if (!settings.dataDir.empty()) {
    const std::string bin = settings.dataDir + "/bin";
    if (::chdir(bin.c_str()) != 0) {
      std::fprintf(stderr, "velmora: cannot enter the data tree's folder %s\n", bin.c_str());
      return 1;
    }
  }
  plat::System& sys = plat::System::Get();
  if (!sys.Start(settings)) return 1;
  int code = 0;
  {
    CMainApp app(VelmoraScreens());
    code = app.Run();
  }
  sys.Stop();
  return code;
}
