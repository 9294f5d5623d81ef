// The printer dialog and the printing panel of the lesson and model
// screens: their pictures and where the controls lie in the 640 x 480
// picture. The data generator paints the pictures from these same tables.
#pragma once
#include "platform/types.h"

namespace printer_dialog {

constexpr const char kPictureFolder[] = "..\\paperres\\interface2\\";

enum Picture { PictureDialog, PicturePrinting, PictureSelection, kPictureCount };
inline constexpr const char* kPictureFiles[kPictureCount] = {"PrintDlg.bmp", "Printing.bmp", "PrinterSel.bmp"};
struct Size {
  int width;
  int height;
};
inline constexpr Size kPictureSizes[kPictureCount] = {{187, 217}, {250, 150}, {130, 20}};

inline constexpr plat::Rect kDialogPanel{226, 125, 413, 342};
inline constexpr plat::Rect kPrintingPanel{194, 151, 444, 301};

constexpr int kVisibleRows = 4;
constexpr int kRowTop = 147;
constexpr int kRowHeight = 20;
inline constexpr plat::Rect PrinterRow(int k) {
  return {246, kRowTop + kRowHeight * k, 376, kRowTop + kRowHeight * (k + 1)};
}

inline constexpr plat::Rect kPrinterUp{384, 147, 399, 160};
inline constexpr plat::Rect kPrinterDown{384, 210, 399, 223};
inline constexpr plat::Rect kCopies{328, 252, 374, 270};
inline constexpr plat::Rect kCopiesPlus{383, 246, 399, 259};
inline constexpr plat::Rect kCopiesMinus{383, 264, 399, 277};
inline constexpr plat::Rect kOk{256, 303, 302, 329};
inline constexpr plat::Rect kCancel{322, 303, 389, 329};

// The name of the default printer on the systems that mark it.
inline constexpr plat::Color kDefaultPrinterColor{255, 0, 0};
inline constexpr plat::Color kTextColor{0, 0, 0};

}  // namespace printer_dialog
