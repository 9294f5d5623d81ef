// Stands in for modal message boxes. A headless run answers them from the
// VELMORA_ANSWERS setting; every box shown goes to the trace with its answer.
#pragma once
#include <string>

namespace plat {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Error, Warning, Information };
enum class MessageAnswer { Ok, Cancel };

MessageAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                             MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

}  // namespace plat
