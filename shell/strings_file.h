// "VelStr.txt": the two message texts of the program, the warning shown on
// a display that is not 8-bit ("Mode") and the disc prompt ("InsertCD").
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/main_wnd_layout.h"

constexpr size_t kStringsFileExamined = 1000;  // characters of the file looked at
constexpr size_t kStringsValueMax = 255;       // characters kept of each value

constexpr const char kStringsFileMissing[] = "Can't find file VelStr.txt!";
constexpr const char kStringsModeMissing[] = "Can't find \"mode\" in file VelStr.txt!";
constexpr const char kStringsEqualsMissing[] = "Can't find \"=\"in VelStr.txt!";
constexpr const char kStringsInsertCdMissing[] = "Can't find \"insertCD\" in file VelStr.txt!";

// The disc prompt when "VelStr.txt" does not give one, so that the prompt
// never comes up empty.
constexpr const char kInsertDiscFallback[] =
    "Please insert the Velmora disc, then choose OK.\r\rChoose Cancel to end the program.";

struct StringsFileTexts {
  std::string modeText;        // a "\n" written in the file is two carriage returns here
  std::string insertDiscText;  // the rest of the file after "InsertCD ="
  std::string message;         // the message to show; empty when both keys were found
};

// Parses the file's bytes as read in text mode (CR LF reads as LF).
StringsFileTexts ParseStringsFile(const std::vector<uint8_t>& bytes);

// Reads the file from the working folder and shows the message, if any,
// with an OK button. The texts not found stay empty.
StringsFileTexts ReadStringsFile();
