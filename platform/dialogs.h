// Stands in for modal message boxes. In a window the box is drawn in the
// program's own window (opened for it when the message comes before the
// program's window); a headless run, or one whose box cannot be shown,
// answers by the rule of `MessageAnswers`. Every box goes to the trace with
// its answer.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace plat {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Error, Warning, Information };
enum class MessageAnswer { Ok, Cancel };

MessageAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                             MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// The answers of a run without a person at the screen: the setting's
// answers in turn ("ok", "cancel"); when they have run out, OK, except that
// a question asked before with the same caption and text is answered
// Cancel, so that no prompt repeats for ever. A box with only OK is
// answered OK.
class MessageAnswers {
 public:
  explicit MessageAnswers(const std::string& setting = std::string());
  MessageAnswer Next(const std::string& caption, const std::string& text, MessageButtons buttons);

 private:
  std::vector<MessageAnswer> given_;
  size_t next_ = 0;
  std::set<std::string> asked_;
};

}  // namespace plat
