// The printer list and the printing of fitted pictures, over the
// platform's printing service (in place of the spooler and printer DCs).
#include "lessons/printing.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "lessons/print_fit.h"
#include "lessons/print_source.h"
#include "platform/printing.h"
#include "platform/trace.h"

namespace {

constexpr char kDocumentName[] = "~PKX0003";

int PlatformFromVersion(uint32_t version) {
  // A clear top bit means NT; otherwise the low byte is the major version, so 0x80000004 gives
  // PlatformWin9x and 0x80000003 gives PlatformWin32s.
  if ((version & 0x80000000u) == 0) return PlatformNT;
  return (version & 0xFFu) >= 4 ? PlatformWin9x : PlatformWin32s;
}

// The cast to unsigned char matters: isspace is undefined for negative char values, which accented
// letters in a path can have.
std::string WithoutLeadingBlanks(const std::string& path) {
  size_t i = 0;
  while (i < path.size() && std::isspace(static_cast<unsigned char>(path[i]))) ++i;
  return path.substr(i);
}

// Both neighbours of a sample: the next one, or for the last the one before
// it; a picture one sample wide is its own neighbour.
void Neighbours(double f, int size, int& i0, int& i1, double& d) {
  i0 = int(f);
  if (i0 < size - 1) {
    i1 = i0 + 1;
  } else {
    i0 = size - 1;
    i1 = size > 1 ? size - 2 : 0;
  }
  d = f - i0;
}

// Bilinear mix of a (upper left), b (upper right), c (lower left) and d (lower right). With 0,
// 100, 100, 200 and both fractions 0.5 the result is 100.
uint8_t Blend(int a, int b, int c, int d, double dx, double dy) {
  const double v = ((d - b - c + a) * dx + (c - a)) * dy + (b - a) * dx + a;
  return uint8_t(std::clamp(int(v), 0, 255));
}

// One copy of one picture as its own one-page document; the picture is read
// two source rows at a time and printed one scan line per call.
bool PrintOnePage(plat::PrinterDevice& device, PrintSource& picture, int scalePercent) {
  const int width = picture.Width();
  const int height = picture.Height();
  const PrintFit fit = FitToPage(width, height, device.PageWidth(), device.PageHeight(), scalePercent);
  if (!device.StartDocument(kDocumentName)) return false;
  if (!device.StartPage()) {
    // A started document is ended even when its page cannot start.
    device.EndDocument();
    return false;
  }
  // Source samples per printed pixel. A picture 100 wide printed 200 wide gives 0.5, so x = 3
  // falls at 1.5, halfway between samples 1 and 2.
  const double sx = double(width) / fit.outW;
  const double sy = double(height) / fit.outH;
  const size_t sourceRowSize = size_t(picture.RowSize());
  // Three bytes per pixel, rounded up to a multiple of 4: 5 pixels need 15 bytes and get 16.
  std::vector<uint8_t> out((size_t(fit.outW) * 3 + 3) & ~size_t(3));
  std::vector<uint8_t> rowA(sourceRowSize);
  std::vector<uint8_t> rowB(sourceRowSize);
  bool held = false;
  int h0 = 0;
  int h1 = 0;
  for (int y = 0; y < fit.outH; ++y) {
    int y0 = 0;
    int y1 = 0;
    double dy = 0;
    Neighbours(y * sy, height, y0, y1, dy);
    if (!held) {
      picture.FetchBoth(y0, y1, rowA.data(), rowB.data());
      held = true;
      h0 = y0;
      h1 = y1;
    } else if (y0 > h0 && y1 > h1) {
      // Moving down by one source row makes the old lower row the new upper one, so the buffers
      // trade places and only one row is read. The swap must come first, or the fetch would
      // overwrite the row still needed. Larger steps, as when shrinking, read both rows.
      if (y0 == h1) {
        rowA.swap(rowB);
        picture.FetchNext(y1, rowB.data());
      } else {
        picture.FetchBoth(y0, y1, rowA.data(), rowB.data());
      }
      h0 = y0;
      h1 = y1;
    }
    for (int x = 0; x < fit.outW; ++x) {
      int x0 = 0;
      int x1 = 0;
      double dx = 0;
      Neighbours(x * sx, width, x0, x1, dx);
      for (int k = 0; k < 3; ++k) {
        out[size_t(x) * 3 + k] = Blend(rowA[size_t(x0) * 3 + k], rowA[size_t(x1) * 3 + k], rowB[size_t(x0) * 3 + k],
                                       rowB[size_t(x1) * 3 + k], dx, dy);
      }
    }
    device.DrawRow(y, out.data(), fit.outW);
  }
  // The page result is kept until after EndDocument, so the document is closed even when the page
  // failed.
  const bool pageEnded = device.EndPage();
  return device.EndDocument() && pageEnded;
}

}  // namespace

// Fits the picture to whichever page side limits it and derives the other side from its
// proportions. A 400 x 300 picture on an 800 x 1000 page at 50 percent is limited by the width:
// outW is 400 and outH 300.
PrintFit FitToPage(int width, int height, int pageW, int pageH, int scalePercent) {
  PrintFit fit;
  if (width <= 0 || height <= 0) return {1, 1};
  const double rW = double(pageW) / width;
  const double rH = double(pageH) / height;
  if (rH > rW) {
    fit.outW = (scalePercent * pageW) / 100;
    fit.outH = int(double(height) / width * fit.outW + 0.5);
  } else {
    fit.outH = (scalePercent * pageH) / 100;
    fit.outW = int(double(width) / height * fit.outH + 0.5);
  }
  // A very thin picture can round to 0, and PrintOnePage divides by both sizes.
  fit.outW = std::max(fit.outW, 1);
  fit.outH = std::max(fit.outH, 1);
  return fit;
}

int BuildPrinterList(PrintJob* job) {
  if (!job) return 0;
  job->nCopies = 1;
  job->nPrinterCount = 0;
  job->nSelected = 0;
  job->pPrinterNames.clear();
  plat::PrintService& service = plat::Printing();
  job->pPrinterNames = service.ListPrinters();
  if (job->pPrinterNames.empty()) return 0;
  job->nPrinterCount = uint32_t(job->pPrinterNames.size());
  job->nPlatform = PlatformFromVersion(service.VersionWord());
  if (job->nPlatform == PlatformWin9x) {
    // The default printer trades places with the first one, so A, B, C with default C becomes C,
    // B, A. As nSelected is 0, the default is then also the selected printer.
    const std::string def = service.DefaultPrinter();
    if (!def.empty()) {
      auto it = std::find(job->pPrinterNames.begin(), job->pPrinterNames.end(), def);
      if (it != job->pPrinterNames.end() && it != job->pPrinterNames.begin())
        std::iter_swap(it, job->pPrinterNames.begin());
    }
  }
  return 1;
}

// Prints all copies of one file before the next, each as its own document: 2 files with 3 copies
// make 6 documents. A job without files returns 1.
int PrintPictures(PrintJob* job) {
  if (!job || job->nPlatform == PlatformWin32s) return 0;
  if (job->nSelected < 0 || size_t(job->nSelected) >= job->pPrinterNames.size() ||
      job->nSelected >= int(job->nPrinterCount)) {
    return 0;
  }
  // A reference into the job's list, so the list must not be rebuilt while this runs.
  const std::string& printer = job->pPrinterNames[size_t(job->nSelected)];
  std::unique_ptr<plat::PrinterDevice> device = plat::Printing().OpenPrinter(printer);
  if (!device || device->PageWidth() <= 0 || device->PageHeight() <= 0) return 0;
  const int scale = job->nScalePercent;
  bool allPrinted = true;
  for (int f = 0; f < job->nFileCount && job->pFiles; ++f) {
    const std::string path = WithoutLeadingBlanks(job->pFiles[f]);
    for (int copy = 1; copy <= job->nCopies; ++copy) {
      // Opened anew for each copy, because PrintOnePage moves forward through the source's rows.
      std::unique_ptr<PrintSource> picture = OpenPrintSource(path);
      if (!picture) return 0;  // documents already printed stay printed
      if (PrintOnePage(*device, *picture, scale)) {
        plat::TraceLine("print " + printer + " " + kDocumentName + " " + path);
      } else {
        // A failed page only lowers the result; the remaining copies and files are still tried.
        allPrinted = false;
      }
    }
  }
  return allPrinted ? 1 : 0;
}
