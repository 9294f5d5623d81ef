/*
 * Shows text in the platform's message box under one shared caption; any answer but OK counts as
 * false.
 */
#include "shell/app_message.h"

#include "platform/dialogs.h"

void ShowAppMessage(const std::string& text) {
  plat::ShowMessageBox(kAppMessageCaption, text, plat::MessageButtons::Ok);
}

bool AskAppMessage(const std::string& text) {
  return plat::ShowMessageBox(kAppMessageCaption, text, plat::MessageButtons::OkCancel) == plat::MessageAnswer::Ok;
}
