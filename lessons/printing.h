// The print job both the lesson screen and the model screen fill, and the
// two calls that turn it into printed pages (in place of the Windows print
// spooler: the printers come from the platform's printing service).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum PrintPlatform { PlatformNT = 0, PlatformWin9x = 1, PlatformWin32s = 2 };

struct PrintJob {
  uint32_t nPrinterCount = 0;
  int nSelected = 0;
  int nCopies = 1;
  std::vector<std::string> pPrinterNames;  // freed by the next BuildPrinterList
  int nFileCount = 0;
  const std::string* pFiles = nullptr;  // nFileCount consecutive paths owned by the screen
  int nScalePercent = 100;              // 100, 85, 65 or 50
  int nPlatform = PlatformNT;
};

// 1 when a list was built, 0 on failure (no printer).
int BuildPrinterList(PrintJob* job);
// 1 when every picture was printed, 0 when the printer or a picture cannot
// be opened. Blocks while it prints.
int PrintPictures(PrintJob* job);
