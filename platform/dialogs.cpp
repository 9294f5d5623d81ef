/*
 * Answers message boxes either through the window or, when headless or when no box could be shown,
 * from a prepared list of answers followed by a fallback rule. Either way the outcome is traced.
 */
#include "platform/dialogs.h"

#include <cstdio>
#include <sstream>

#include "platform/system.h"
#include "platform/trace.h"

namespace plat {

MessageAnswers::MessageAnswers(const std::string& setting) {
  std::stringstream in(setting);
  std::string item;
  while (std::getline(in, item, ',')) {
    item.erase(0, item.find_first_not_of(" \t"));
    // For a blank item the search gives npos, and npos + 1 wraps to 0, so the item ends up empty
    // and is skipped.
    item.erase(item.find_last_not_of(" \t") + 1);
    if (item.empty()) continue;
    given_.push_back(item == "cancel" || item == "Cancel" ? MessageAnswer::Cancel : MessageAnswer::Ok);
  }
}

MessageAnswer MessageAnswers::Next(const std::string& caption, const std::string& text, MessageButtons buttons) {
  const bool fromSetting = next_ < given_.size();
  // A box with only OK also uses up an answer from the setting.
  const MessageAnswer given = fromSetting ? given_[next_++] : MessageAnswer::Ok;
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  // Recorded even when the setting answers: with "cancel" as the setting, a repeated question gets
  // Cancel from the list, then Cancel as a repeat.
  const bool askedBefore = !asked_.insert(caption + '\n' + text).second;
  if (fromSetting) return given;
  return askedBefore ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

MessageAnswer ShowMessageBox(const std::string& caption, const std::string& text, MessageButtons buttons, MessageIcon) {
  System& sys = System::Get();
  MessageAnswer answer = MessageAnswer::Ok;
  if (sys.Headless()) {
    answer = sys.Answers().Next(caption, text, buttons);
  } else if (auto shown = sys.RunMessageBox(caption, text, buttons)) {
    answer = *shown;
  } else {
    // Nobody can see it: said once on stderr, answered as a headless run is.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    answer = sys.Answers().Next(caption, text, buttons);
  }
  TraceLine("message " + caption + " | " + text + (answer == MessageAnswer::Ok ? " -> ok" : " -> cancel"));
  return answer;
}

}  // namespace plat
