#include "platform/dialogs.h"

#include <cstdio>

#include "platform/system.h"
#include "platform/trace.h"

namespace plat {

MessageAnswer ShowMessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                             MessageIcon icon) {
  System& sys = System::Get();
  MessageAnswer answer = MessageAnswer::Ok;
  if (sys.Headless()) {
    answer = sys.NextScriptedAnswer();
    if (buttons == MessageButtons::Ok) answer = MessageAnswer::Ok;
  } else if (auto shown = sys.ShowDesktopMessageBox(caption, text, buttons, icon)) {
    answer = *shown;
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  TraceLine("message " + caption + " | " + text + (answer == MessageAnswer::Ok ? " -> ok" : " -> cancel"));
  return answer;
}

}  // namespace plat
