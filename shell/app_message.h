// The program's message boxes: every one carries the program's name as its
// caption, as the framework's own message box did.
#pragma once
#include <string>

constexpr const char kAppMessageCaption[] = "Velmora";

// A box with an OK button; the program goes on afterwards.
void ShowAppMessage(const std::string& text);
// A box with OK and Cancel; true for OK.
bool AskAppMessage(const std::string& text);
