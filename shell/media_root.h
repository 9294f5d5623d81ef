// The media root: the folder of the disc, named by "InsPath.dat", and the
// prompt that waits for the disc.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mfc/object.h"
#include "shell/main_wnd_layout.h"

// Under the media root: present only when the disc is.
constexpr const char kMediumProbe[] = "paperres\\teach\\InsPath.dat";
constexpr size_t kMediaRootMax = 255;

// The root named by the file's bytes: its first whitespace-delimited word
// (at most 255 characters) with a backslash after it; "..\" for a file
// with no word in it.
std::string ParseMediaRoot(const std::vector<uint8_t>& bytes);

// FALSE with an empty root when the file is missing.
BOOL GetMediaRoot(std::string& root);

// Shows the prompt (OK and Cancel) until root + kMediumProbe can be
// opened; false when the user answers anything but OK.
bool WaitForMedium(const std::string& root, const std::string& promptText);
